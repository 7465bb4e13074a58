#include <QApplication>
#include <QMessageBox>

#include "app/applocations.h"
#include "app/appresources.h"
#include "app/constants.h"
#include "app/screenfit.h"
#include "platform/platform.h"
#include "shell/corvane.h"

int main(int argc, char* argv[]) {
    platform::shareOneHeap();
    initAppResources();
    QApplication app(argc, argv);
    installAppFonts();
    keepWindowsOnScreen();
    // Before any window reads a file of its own: portable or installed. The
    // saved language lives in the settings file, so it is applied after.
    useAppLocations(decideLocations(currentLocationFacts()));
    applySavedLanguage();
    QString problem;
    if (!prepareDataFolders(&problem)) QMessageBox::warning(nullptr, appTitle, problem);
    Corvane window;
    window.show();
    return app.exec();
}
