/*
 * Sets up resources, fonts and folders, then runs the main window's event loop.
 */
#include <QApplication>

#include "app/appresources.h"
#include "shell/corvane.h"

int main(int argc, char* argv[]) {
    initAppResources();
    QApplication app(argc, argv);
    installAppFonts();
    prepareDataFolders();
    Corvane window;
    window.show();
    return app.exec();
}
