#include <QApplication>

#include "app/appresources.h"
#include "app/screenfit.h"
#include "platform/platform.h"
#include "shell/corvane.h"

int main(int argc, char* argv[]) {
    platform::shareOneHeap();
    initAppResources();
    QApplication app(argc, argv);
    installAppFonts();
    keepWindowsOnScreen();
    prepareDataFolders();
    Corvane window;
    window.show();
    return app.exec();
}
