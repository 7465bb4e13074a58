#include <QApplication>

#include "app/appresources.h"
#include "platform/platform.h"
#include "shell/corvane.h"

int main(int argc, char* argv[]) {
    platform::shareOneHeap();
    initAppResources();
    QApplication app(argc, argv);
    installAppFonts();
    applySavedLanguage();

    prepareDataFolders();
    Corvane window;
    window.show();
    return app.exec();
}
