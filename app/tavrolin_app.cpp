#include "app/tavrolin_app.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/platform.h"
#include "app/view_commands.h"
#include "view/board_painter.h"
#include "view/tavrolin_view.h"

namespace {

const char* const USAGE =
    "usage: tavrolin [FILE.tvr]\n"
    "Composes and solves ship-placement logic puzzles; opens FILE.tvr at start.\n"
    "Qt's own options, such as -platform NAME, are taken too.\n";

}  // namespace

// With unsaved changes the question whether to save them, which closing
// the window asks, stands for the exit confirmation.
void onExit(CMainFrame& mainWindow)
{
    if (!mainWindow.session().hasUnsavedWork()) {
        CExitConfirmDialog dialog(&mainWindow);
        if (runModal(dialog) != ID_OK) return;
    }
    mainWindow.close();
}

CTavrolinApp::CTavrolinApp() = default;

CTavrolinApp::~CTavrolinApp() = default;

int CTavrolinApp::run(int argc, char** argv)
{
    // The usage is printed before the window system starts: it needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(USAGE, stdout);
            return 0;
        }
    }
    QApplication application(argc, argv);  // takes Qt's own options out of the arguments
    const QStringList arguments = application.arguments().mid(1);
    const bool option = std::any_of(arguments.begin(), arguments.end(), [](const QString& a) { return a.startsWith('-'); });
    if (arguments.size() > 1 || option) {
        std::fprintf(stderr, "tavrolin: one puzzle file at most, and no option but Qt's\n%s", USAGE);
        return 2;
    }
    application.setApplicationName(APPLICATION_TITLE);
    useJapaneseInQtDialogs();
    application.setWindowIcon(QIcon(QPixmap::fromImage(loadArt("icon"))));
    // The installed desktop entry: its name and icon stand for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrolin"));

    showMainWindow(arguments.value(0));
    const int status = application.exec();
    frame_.reset();  // the window goes before the application object
    return status;
}

CMainFrame& CTavrolinApp::showMainWindow(const QString& startupFile)
{
    // With a file to open, the start-up puzzle is made now instead of at the
    // first paint, so that a failed load leaves it in place, showing the
    // read error.
    if (!startupFile.isEmpty()) session_.resetNow();
    frame_ = std::make_unique<CMainFrame>(session_, *this);
    frame_->show();
    if (!startupFile.isEmpty()) openPuzzleFile(session_, *frame_->view(), startupFile);
    return *frame_;
}

PagePrinter& CTavrolinApp::printer()
{
    if (!printer_) printer_.emplace();
    return *printer_;
}
