#include "app/tavrolin_app.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/commands.h"
#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/platform.h"
#include "app/view_commands.h"
#include "view/board_painter.h"

namespace {

void onExit(QWidget* mainWindow)
{
    CExitConfirmDialog dialog(mainWindow);
    if (runModal(dialog) == ID_OK) mainWindow->close();
}

template <typename Dialog>
void showDialog(QWidget* mainWindow)
{
    Dialog dialog(mainWindow);
    runModal(dialog);
}

}  // namespace

int CTavrolinApp::run(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(APPLICATION_TITLE);
    application.setWindowIcon(QIcon(QPixmap::fromImage(loadArt("icon"))));
    CMainFrame frame(puzzle_, *this);
    frame.show();
    return application.exec();
}

PagePrinter& CTavrolinApp::printer()
{
    if (!printer_) printer_.emplace();
    return *printer_;
}

bool CTavrolinApp::handleCommand(int command, QWidget* mainWindow)
{
    switch (command) {
    case CMD_ABOUT: showDialog<CAboutDialog>(mainWindow); return true;
    case CMD_EXIT: onExit(mainWindow); return true;
    case CMD_HELP_CREATE: showDialog<CCreateHelpDialog>(mainWindow); return true;
    case CMD_HELP_SOLVE: showDialog<CSolveHelpDialog>(mainWindow); return true;
    case CMD_RULES: showDialog<CRulesDialog>(mainWindow); return true;
    case CMD_PRINT_SETUP: printer().setup(mainWindow); return true;
    default: return false;
    }
}
