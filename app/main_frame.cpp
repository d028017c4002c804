#include "app/main_frame.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "app/display_settings.h"
#include "app/platform.h"
#include "app/recent_files.h"
#include "app/tavrolin_app.h"
#include "app/view_commands.h"
#include "app/window_commands.h"
#include "view/board_painter.h"
#include "view/tavrolin_view.h"

namespace {
// Before the first paint fits it to the board.
const QRect INITIAL_GEOMETRY(10, 10, 600, 400);

// The one local file a drag carries, or an empty string.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile()) return {};
    return data->urls().constFirst().toLocalFile();
}
}  // namespace

CMainFrame::CMainFrame(PuzzleSession& session, CTavrolinApp& app, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      app_(app),
      view_(new CTavrolinView(session, this)),
      scroller_(new QScrollArea(this))
{
    setWindowTitle(QStringLiteral("簡易タヴロリン"));
    // The picture keeps its size: a larger window shows it in the middle on
    // teal, a screen too small for it scrolls.
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setAlignment(Qt::AlignCenter);
    QPalette teal = scroller_->viewport()->palette();
    teal.setColor(QPalette::Window, toQColor(TEAL));
    scroller_->viewport()->setPalette(teal);
    // Until the first paint fits it, the view takes the size the board
    // would have in the classic window, so that there is a first paint.
    const ScreenSize first = fittedClientSize(session.puzzle(), CLASSIC_DECORATION);
    view_->setFixedSize(first.width, first.height);
    scroller_->setWidget(view_);
    setCentralWidget(scroller_);
    view_->setFocus();
    connect(view_, &CTavrolinView::fitRequested, this, &CMainFrame::fitToBoard);

    view_->setDisplayOptions(savedDisplayOptions());
    buildMenuBar();
    updateCommandStates();

    // While the solver works, the menus and their shortcuts rest.
    connect(view_, &CTavrolinView::solvingChanged, menuBar(), [this](bool solving) {
        menuBar()->setEnabled(!solving);
        updateCommandStates();
    });
    connect(view_, &CTavrolinView::sessionChanged, this, &CMainFrame::updateCommandStates);

    connect(view_, &CTavrolinView::playerSolved, this,
            [this] { showMessage(this, QStringLiteral("正解です！"), MessageKind::Information); });

    setAcceptDrops(true);

    // The position is the frame's; the view fits the size at its first paint.
    move(INITIAL_GEOMETRY.topLeft());
    resize(INITIAL_GEOMETRY.size());
}

void CMainFrame::buildMenuBar()
{
    for (const MenuTitle& place : menuBarMenus()) {
        QMenu* menu = place.title ? menuBar()->addMenu(QString::fromUtf8(place.title)) : nullptr;
        for (const WindowCommand& command : windowCommands()) {
            if (command.menu != place.menu) continue;
            if (!menu) {
                addCommand(menuBar(), command);
                continue;
            }
            if (command.separator == Separator::Before) menu->addSeparator();
            addCommand(menu, command);
        }
        if (place.recentFiles) {
            menu->addSeparator();
            QMenu* recent = menu->addMenu(QString::fromUtf8(place.recentFiles));
            connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentFilesMenu(recent); });
        }
    }
}

void CMainFrame::addCommand(QWidget* menu, const WindowCommand& command)
{
    auto* action = new QAction(menuItemText(command), menu);
    action->setData(command.id);
    action->setShortcut(command.shortcut);
    action->setCheckable(command.checked != nullptr);
    connect(action, &QAction::triggered, this, [this, id = command.id] { routeCommand(id); });
    menu->addAction(action);
    commandActions_.push_back(action);
}

void CMainFrame::updateCommandStates()
{
    for (QAction* action : commandActions_) {
        const WindowCommand* command = findWindowCommand(action->data().toInt());
        action->setEnabled(!command->enabled || command->enabled(*this));
        if (command->checked) action->setChecked(command->checked(*this));
    }
}

void CMainFrame::routeCommand(int command)
{
    if (view_->solving()) return;
    if (const WindowCommand* found = findWindowCommand(command)) found->run(*this);
    updateCommandStates();
}

void CMainFrame::toggleDisplayOption(bool DisplayOptions::*option)
{
    DisplayOptions options = view_->displayOptions();
    options.*option = !(options.*option);
    view_->setDisplayOptions(options);
    rememberDisplayOptions(options);
}

void CMainFrame::fitToBoard()
{
    // The menu bar inside the window, and the window manager's frame and
    // title bar outside it.
    const QSize inner = size() - scroller_->size();
    const QSize outer = frameGeometry().size() - geometry().size();
    const QSize decoration = inner + outer;
    const ScreenSize client = fittedClientSize(session_.puzzle(), {decoration.width(), decoration.height()});
    view_->setFixedSize(client.width, client.height);

    QSize wanted = QSize(client.width, client.height) + inner;
    const QScreen* shown = screen();
    if (!shown) {
        resize(wanted);
        return;
    }
    const QRect room = shown->availableGeometry();
    wanted = wanted.boundedTo(room.size() - outer);
    setMinimumSize(wanted);
    resize(wanted);
    // The window keeps its place, unless it would then reach past the screen.
    const QSize frameSize = wanted + outer;
    const QPoint place = frameGeometry().topLeft();
    const QPoint kept(std::clamp(place.x(), room.left(), room.right() + 1 - frameSize.width()),
                      std::clamp(place.y(), room.top(), room.bottom() + 1 - frameSize.height()));
    if (kept != place) move(kept);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!offerToSaveChanges(session_, *view_)) {
        event->ignore();
        return;
    }
    view_->abandonSolve();
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!view_->solving() && !droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (view_->solving() || path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, path] { openFile(path); });
}

void CMainFrame::fillRecentFilesMenu(QMenu* menu)
{
    menu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // "&&" shows an ampersand of the path instead of making a mnemonic.
        const QString shown = QDir::toNativeSeparators(files[i]).replace('&', QStringLiteral("&&"));
        const QString path = files[i];
        menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this, [this, path] { openFile(path); });
    }
    if (files.isEmpty()) menu->addAction(QStringLiteral("（なし）"))->setEnabled(false);
    menu->addSeparator();
    menu->addAction(QStringLiteral("履歴を消去(&C)"), this, &clearRecentFiles)->setEnabled(!files.isEmpty());
}

void CMainFrame::openFile(const QString& path)
{
    if (!view_->solving() && offerToSaveChanges(session_, *view_)) openPuzzleFile(session_, *view_, path);
    updateCommandStates();
}
