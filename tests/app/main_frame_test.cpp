// The main window: its menu bar and shortcuts, the commands they run, its
// fitting to the board, the size dialog's checks and the key-help dialog.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "app/commands.h"
#include "app/dialogs.h"
#include "app/display_settings.h"
#include "app/main_frame.h"
#include "app/platform.h"
#include "app/tavrolin_app.h"
#include "tests/app/message_box_catcher.h"
#include "tests/support/test_puzzles.h"
#include "view/tavrolin_view.h"

namespace {

// One entry of the menu bar as a depth-first walk meets it: a pop-up menu
// (its items follow one level deeper), a command's item or a separator.
struct MenuEntry {
    int depth;             // 0 on the bar itself
    const char* text;      // "-" for a separator
    // Separators carry 0, as walkMenus writes for them.
    int command;           // POPUP for a pop-up menu
    // The shortcut really bound to the action. The text after the tab in `text` is only what the
    // menu displays, so the two are checked separately.
    const char* shortcut;  // as Qt writes it; "" for none
    bool enabled = true;
};

// Stands in for the command number, since a pop-up menu only opens its items; negative, so it
// differs from the separators' 0.
constexpr int POPUP = -1;

// Turns an entry into one line, so that the table and the real menus can be compared as string
// lists and a mismatch is readable. A separator at depth 1 gives "  - #0 []"; a greyed item ends
// in "] disabled".
QString describe(int depth, const QString& text, int command, const QString& shortcut, bool enabled)
{
    return QStringLiteral("%1%2 #%3 [%4]%5")
        .arg(QString(2 * depth, ' '), text)
        .arg(command)
        .arg(shortcut, enabled ? QString() : QStringLiteral(" disabled"));
}

// Appends to `entries` in the order of the table: an action first, then the items of its menu,
// then the next action.
void walkMenus(const QList<QAction*>& actions, int depth, QStringList& entries)
{
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            // Written with fixed values, so a separator's own text, data or enabled state cannot
            // cause a mismatch.
            entries << describe(depth, QStringLiteral("-"), 0, {}, true);
            continue;
        }
        // An action without data reads as command 0 and so fails against a table row that names a
        // command. PortableText keeps "Ctrl+O" the same on each platform and in each language.
        entries << describe(depth, action->text(), action->menu() ? POPUP : action->data().toInt(),
                            action->shortcut().toString(QKeySequence::PortableText), action->isEnabled());
        // A menu that is filled only as it opens is still empty here and adds nothing below its
        // own entry.
        if (action->menu()) walkMenus(action->menu()->actions(), depth + 1, entries);
    }
}

// Cancels each modal dialog as it opens, and keeps the caption of the last.
class ModalDialogCatcher {
public:
    // A command that opens a modal dialog does not return until the dialog closes, so the test
    // cannot close it itself. The timer keeps firing in the dialog's own event loop and does it
    // from there. The catcher must therefore exist before the command is run.
    ModalDialogCatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // No modal dialog is open yet, or the modal widget is of another kind; the next tick
            // looks again.
            if (!dialog) return;
            // Taken before reject(), after which the dialog may be gone.
            caption_ = dialog->windowTitle();
            dialog->reject();
        });
        timer_.start();
    }

    // Empty until a dialog has been caught, so a command that opens none fails the comparison with
    // its caption.
    const QString& caption() const { return caption_; }

private:
    QTimer timer_;
    QString caption_;
};

// Presses OK in the dialog and returns the text of the message box it
// shows, if any (the box is closed at once).
QString pressOkAndReadMessage(CSizeDialog& dialog)
{
    // Must be set up before the click, which does not return while a message box is open.
    const MessageBoxCatcher catcher;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK")) button->click();
    }
    // Empty when no box appeared, which is what the accepted rows expect.
    return catcher.message();
}

}  // namespace

// Qt Test runs the private slots one by one; a slot whose name ends in _data supplies the rows for
// the slot named before the suffix. Tests of the window build the state, then the session on it,
// then the frame on the session, so that they are destroyed in the reverse order. The state stays
// in the test's hands: it is read to see what the window did, and changed to prepare a case.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void menuBarTextsCommandsAndShortcuts()
    {
        // The menus in depth-first order, the items of a pop-up directly after it and one level
        // deeper. Adding, moving or renaming a menu item requires the same change here. Only the
        // greyed items name the last field.
        const MenuEntry expected[] = {
            {0, "ﾌｧｲﾙ(&F)", POPUP, ""},
            {1, "ﾃﾞｰﾀ読込(&O)\tCtrl+O", CMD_LOAD, "Ctrl+O"},
            {1, "ﾃﾞｰﾀ保存(&S)\tCtrl+S", CMD_SAVE, "Ctrl+S"},
            {1, "ﾃｷｽﾄﾌｧｲﾙに出力(&T)", CMD_EXPORT_TEXT, ""},
            {1, "-", 0, ""},
            {1, "印刷(&P)...\tCtrl+P", CMD_PRINT, "Ctrl+P"},
            {1, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", CMD_PRINT_PREVIEW, ""},
            {1, "ﾌﾟﾘﾝﾀの設定(&R)...", CMD_PRINT_SETUP, ""},
            {1, "-", 0, ""},
            {1, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", CMD_EXIT, ""},
            {1, "-", 0, ""},
            {1, "読み込み（テキスト）(&I)", CMD_IMPORT_TEXT_PUZZLE, ""},
            {1, "書き出し（テキスト）(&E)", CMD_EXPORT_TEXT_PUZZLE, ""},
            {1, "-", 0, ""},
            {1, "最近使ったﾌｧｲﾙ(&F)", POPUP, ""},  // filled as it opens
            {0, "ｻｲｽﾞ変更(&W)", CMD_CHANGE_SIZE, ""},  // on the bar itself, no pop-up
            {0, "ﾍﾙﾌﾟ(&H)", POPUP, ""},
            {1, "ルール説明(&R)", CMD_RULES, ""},
            {1, "-", 0, ""},
            {1, "操作方法（作成時）(&Q)", CMD_HELP_CREATE, ""},
            {1, "操作方法（解答時）(&A)", CMD_HELP_SOLVE, ""},
            {1, "-", 0, ""},
            {1, "ﾊﾞｰｼﾞｮﾝ情報 (&V)", CMD_ABOUT, ""},
            {1, "-", 0, ""},
            {1, "今のﾓｰﾄﾞの操作方法(&M)\tF1", CMD_HELP_CURRENT_MODE, "F1"},
            {1, "ｷｰﾎﾞｰﾄﾞ操作(&K)", CMD_HELP_KEYS, ""},
            {0, "編集(&E)", POPUP, ""},
            {1, "元に戻す(&U)\tCtrl+Z", CMD_UNDO, "Ctrl+Z", false},  // nothing to take back yet
            {1, "やり直し(&R)\tCtrl+Y", CMD_REDO, "Ctrl+Y", false},
            {1, "-", 0, ""},
            {1, "数字に達した線を海で埋める(&L)\tCtrl+L", CMD_FILL_FINISHED_LINES, "Ctrl+L", false},  // solving only
            {0, "ﾂｰﾙ(&T)", POPUP, ""},
            {1, "問題の自動作成(&G)...\tCtrl+G", CMD_MAKE_PUZZLE, "Ctrl+G"},
            {1, "解の数を調べる(&C)...\tCtrl+K", CMD_CHECK_SOLUTIONS, "Ctrl+K"},
            {1, "-", 0, ""},
            {1, "ﾋﾝﾄ(&H)\tCtrl+H", CMD_HINT, "Ctrl+H"},
            {1, "間違いﾁｪｯｸ(&M)\tCtrl+M", CMD_CHECK_MISTAKES, "Ctrl+M"},
            {1, "解き方を見る(&E)...\tCtrl+E", CMD_EXPLAIN, "Ctrl+E"},
            {1, "難易度を調べる(&D)...\tCtrl+D", CMD_RATE, "Ctrl+D"},
            {0, "表示(&V)", POPUP, ""},
            {1, "線の数字の達成を色で示す(&N)", CMD_SHOW_LINE_PROGRESS, ""},
            {1, "置いた船の数を示す(&F)", CMD_SHOW_PLACED_FLEET, ""},
        };
        QStringList expectedEntries;
        for (const MenuEntry& entry : expected) {
            expectedEntries << describe(entry.depth, QString::fromUtf8(entry.text), entry.command,
                                        QString::fromUtf8(entry.shortcut), entry.enabled);
        }

        PuzzleState state;
        PuzzleSession session(state);
        CTavrolinApp app;
        // The frame is never shown, so the menus are checked as the constructor leaves them,
        // before a paint or an opening menu could change them.
        CMainFrame frame(session, app);
        QStringList entries;
        walkMenus(frame.menuBar()->actions(), 0, entries);
        QCOMPARE(entries, expectedEntries);

        QCOMPARE(frame.windowTitle(), QStringLiteral("簡易タヴロリン"));
        // Searching the children only looks; QMainWindow's own statusBar() would create the bar it
        // was asked for.
        QVERIFY(frame.findChildren<QToolBar*>().isEmpty());
        QVERIFY(frame.findChildren<QStatusBar*>().isEmpty());
    }

    void displayOptionsStartOffAndAreRemembered()
    {
        // The options outlive the window, so what an earlier run stored has to be cleared first.
        rememberDisplayOptions({});  // as a first run finds them
        PuzzleState state;
        PuzzleSession session(state);
        CTavrolinApp app;
        // Finds a command's item in any menu, or null if the frame has none. Pop-up menus are
        // passed over because they carry no command.
        const auto item = [](const CMainFrame& frame, int command) {
            for (QAction* action : frame.findChildren<QAction*>()) {
                if (!action->menu() && action->data().toInt() == command) return action;
            }
            // The cast gives both returns the type QAction*, without which the lambda's return
            // type could not be deduced.
            return static_cast<QAction*>(nullptr);
        };
        {
            // The inner scope destroys this window before the next is built, so the second can
            // learn the options only from what outlived the first.
            CMainFrame frame(session, app);
            QCOMPARE(frame.view()->displayOptions(), DisplayOptions{});
            QVERIFY(item(frame, CMD_SHOW_PLACED_FLEET)->isCheckable());
            QVERIFY(!item(frame, CMD_SHOW_PLACED_FLEET)->isChecked());
            frame.routeCommand(CMD_SHOW_PLACED_FLEET);
            // The first member is the line progress, the second the placed fleet; only the one
            // whose command ran may change.
            QCOMPARE(frame.view()->displayOptions(), (DisplayOptions{false, true}));
            QVERIFY(item(frame, CMD_SHOW_PLACED_FLEET)->isChecked());
        }
        CMainFrame next(session, app);  // the next run
        QCOMPARE(next.view()->displayOptions(), (DisplayOptions{false, true}));
        QVERIFY(item(next, CMD_SHOW_PLACED_FLEET)->isChecked());
        QVERIFY(!item(next, CMD_SHOW_LINE_PROGRESS)->isChecked());
        // The same command switches the option off again. This checks that switching off is
        // remembered too, and leaves the stored options at their defaults.
        next.routeCommand(CMD_SHOW_PLACED_FLEET);
        QCOMPARE(savedDisplayOptions(), DisplayOptions{});
    }

    // The commands that show a dialog, reached by their number or their
    // shortcut; the dialog's caption tells which ran.
    void commandsOpenTheirDialogs_data()
    {
        QTest::addColumn<int>("command");  // 0: the shortcut is pressed instead
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        const QKeySequence none;
        // The two F1 rows press the same key and differ only in the mode, which alone decides the
        // help shown. The rows with CMD_HELP_CREATE and CMD_HELP_SOLVE use the opposite mode, to
        // show that those commands ignore it.
        QTest::newRow("F1 while composing") << 0 << QKeySequence(Qt::Key_F1) << int(MODE_CREATE) << "操作方法（作成時）";
        QTest::newRow("F1 while solving") << 0 << QKeySequence(Qt::Key_F1) << int(MODE_SOLVE) << "操作方法（解答時）";
        QTest::newRow("Ctrl+G") << 0 << QKeySequence(Qt::CTRL | Qt::Key_G) << int(MODE_CREATE) << "問題の自動作成";
        QTest::newRow("Ctrl+K") << 0 << QKeySequence(Qt::CTRL | Qt::Key_K) << int(MODE_CREATE) << "解の数を調べる";
        QTest::newRow("size") << CMD_CHANGE_SIZE << none << int(MODE_CREATE) << "ｻｲｽﾞ変更";
        // The catcher answers the question with a cancel, so the window must still be there
        // afterwards.
        QTest::newRow("exit") << CMD_EXIT << none << int(MODE_CREATE) << "終了確認";
        QTest::newRow("rules") << CMD_RULES << none << int(MODE_CREATE) << "タヴロリン　ルール説明";
        QTest::newRow("composing help while solving") << CMD_HELP_CREATE << none << int(MODE_SOLVE) << "操作方法（作成時）";
        QTest::newRow("solving help while composing") << CMD_HELP_SOLVE << none << int(MODE_CREATE) << "操作方法（解答時）";
        QTest::newRow("about") << CMD_ABOUT << none << int(MODE_CREATE) << "ﾊﾞｰｼﾞｮﾝ情報";
        QTest::newRow("keys") << CMD_HELP_KEYS << none << int(MODE_CREATE) << "ｷｰﾎﾞｰﾄﾞ操作";
    }

    void commandsOpenTheirDialogs()
    {
        QFETCH(int, command);
        QFETCH(QKeySequence, shortcut);
        QFETCH(int, mode);
        QFETCH(QString, caption);
        PuzzleState state;
        PuzzleSession session(state);
        CTavrolinApp app;
        CMainFrame frame(session, app);
        frame.show();
        // Active and not merely exposed, because Qt delivers shortcuts only to the active window.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        // The first paint sets up the start-up board, so the mode is set only once that is over.
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        state.editMode = Mode(mode);

        const ModalDialogCatcher catcher;
        if (command != 0) {
            frame.routeCommand(command);
        } else {
            QTest::keySequence(&frame, shortcut);
        }
        // Needs no wait: the command returned only after its modal dialog was closed, and the
        // caption was taken before that.
        QCOMPARE(catcher.caption(), caption);
        QVERIFY(frame.isVisible());
    }

    void printCommandsReachTheKeptPrinterButRestWhileTheSolverWorks()
    {
        PuzzleState state = emptyPuzzle(20, 20);  // no numbers: the solve takes long
        state.editMode = MODE_SOLVE;
        PuzzleSession session(state);
        CTavrolinApp app;
        CMainFrame frame(session, app);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.pdf"));
        // The .pdf ending makes QPrinter write a file, so whether a print happened can be read
        // from the disk. The name is set on the printer the app keeps; a command using another
        // printer would leave no file here.
        app.printer().printer().setOutputFileName(page);

        // The button is painted by the view and is no widget of its own, so the click goes to the
        // middle of its rectangle in the view.
        const ScreenRect solveButton = upperButtonRect(state);
        QTest::mouseClick(frame.view(), Qt::LeftButton, {},
                          QPoint(solveButton.x + solveButton.width / 2, solveButton.y + solveButton.height / 2));
        // The click returns while the solve is still running, which leaves time for the checks
        // below.
        QVERIFY(frame.view()->solving());
        QVERIFY(!frame.menuBar()->isEnabled());
        // routeCommand goes past the disabled menu bar, so this shows that the command itself
        // refuses to print during a solve.
        frame.routeCommand(CMD_PRINT_DIRECT);
        QVERIFY(!QFileInfo::exists(page));

        frame.view()->cancelSolve();
        // Cancelling is only a request; the solve ends some time later, while events are being
        // handled.
        QTRY_VERIFY(!frame.view()->solving());
        QVERIFY(frame.menuBar()->isEnabled());
        // The same call as before now prints, which proves that the missing file above was due to
        // the running solve.
        frame.routeCommand(CMD_PRINT_DIRECT);
        QVERIFY(QFileInfo(page).size() > 0);
    }

    void windowFitsTheBoard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("5 x 5") << 5 << 5;
        QTest::newRow("10 x 10") << 10 << 10;
        QTest::newRow("20 x 20") << 20 << 20;
        // Unequal sides reveal a swap of width and height that the square boards would hide.
        QTest::newRow("15 x 8") << 15 << 8;
    }

    void windowFitsTheBoard()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        PuzzleState state;
        PuzzleSession session(state);
        CTavrolinApp app;
        CMainFrame frame(session, app);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The first paint resets the default board and fits the window.
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        // The window system applies a new size with a delay, so the frame is polled until it fits.
        QTRY_COMPARE(frame.frameGeometry().size(), QSize(610, 390));

        session.changeSize(width, height);
        // update() only queues a paint, and the window is fitted after it; hence the waits that
        // follow.
        frame.view()->update();
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        const ScreenSize outer = windowSize(state);
        const ScreenSize least = minimumClientSize(state);
        // windowSize is the size with title bar and borders, so it is compared with the frame,
        // while the least client size is compared with the view inside it.
        QTRY_COMPARE(frame.frameGeometry().size(), QSize(outer.width, outer.height));
        QVERIFY(frame.view()->width() >= least.width);
        QVERIFY(frame.view()->height() >= least.height);
        // Fitting changes the size only; the corner stays at its place.
        QCOMPARE(frame.frameGeometry().topLeft(), QPoint(10, 10));
        // The fleet follows the new board size as well.
        QCOMPARE(state.fleet[4].count, defaultFleet(width, height)[4]);
    }

    void sizeDialogChecksEachFieldInTurn_data()
    {
        QTest::addColumn<QString>("widthText");
        QTest::addColumn<QString>("heightText");
        // 1000 means the width field and 1001 the height field.
        QTest::addColumn<int>("refusedField");  // 0: accepted
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("tavrolin|5 から 20 までの整数を入力してください。");
        const QString integer = QStringLiteral("tavrolin|整数を入力してください。");
        QTest::newRow("both in range") << "20" << "5" << 0 << "";
        QTest::newRow("blanks around a number") << " 7 " << "12" << 0 << "";
        // Both values are wrong, yet only the width is reported: the check stops at the first
        // refusal.
        QTest::newRow("first too small, second too large") << "4" << "30" << 1000 << range;
        QTest::newRow("second too large") << "5" << "30" << 1001 << range;
        // One above the upper limit of 20, which the first row shows to be accepted.
        QTest::newRow("21") << "21" << "10" << 1000 << range;
        QTest::newRow("0") << "10" << "0" << 1001 << range;
        QTest::newRow("letters") << "abc" << "10" << 1000 << integer;
        // An empty field counts as no integer, not as a number out of range.
        QTest::newRow("empty") << "10" << "" << 1001 << integer;
        // The whole text must be a number; the 8 at its start is not enough.
        QTest::newRow("number with letters") << "10" << "8x" << 1001 << integer;
    }

    void sizeDialogChecksEachFieldInTurn()
    {
        QFETCH(QString, widthText);
        QFETCH(QString, heightText);
        QFETCH(int, refusedField);
        QFETCH(QString, message);
        CSizeDialog dialog;
        // Starting values that no row enters in a field it has refused, so a value taken over by
        // mistake would show.
        dialog.newWidth = 10;
        dialog.newHeight = 10;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.widthField()->text(), QStringLiteral("10"));
        dialog.widthField()->setText(widthText);
        dialog.heightField()->setText(heightText);

        QCOMPARE(pressOkAndReadMessage(dialog), message);
        if (refusedField == 0) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Blanks around the number are dropped: " 7 " gives 7.
            QCOMPARE(dialog.newWidth, widthText.trimmed().toInt());
            QCOMPARE(dialog.newHeight, heightText.toInt());
            return;
        }
        QVERIFY(dialog.isVisible());
        // The field at fault gets the focus with its whole text selected, so that typing replaces
        // it. For the empty field both texts are empty and the comparison still holds.
        QLineEdit* refused = refusedField == 1000 ? dialog.widthField() : dialog.heightField();
        QCOMPARE(dialog.focusWidget(), refused);
        QCOMPARE(refused->selectedText(), refused->text());
        // A refusal of the first field leaves the second unread.
        QCOMPARE(dialog.newHeight, 10);
    }

    void sizeDialogCancelKeepsTheBoard()
    {
        CSizeDialog dialog;
        dialog.show();
        dialog.widthField()->setText("7");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The 7 typed above must not reach newWidth, which keeps its initial 0.
        QCOMPARE(dialog.newWidth, 0);
    }

    // The lines come from the tables of the board's keys and the window's
    // commands, yet the dialog keeps the layout it had when they were
    // written out by hand: the same labels in the same places, and a line
    // for each command added since, the OK button below them.
    void keysHelpDialogKeepsItsLinesAndLayout()
    {
        using C = DialogControl;
        // The lines stand 12 units apart, from 3 for the first to 3 + 14 * 12 = 171 for the
        // fifteenth, and the button 16 below the last. A line added to the key or command tables
        // needs its label here, and the button and the height of 207 moved down with it.
        const DialogTemplate handMade{"ｷｰﾎﾞｰﾄﾞ操作", 200, 207,
            {{C::Label, 0, "矢印キー　　　　　：フィールドのカーソルを動かします．", 3, 3, 190, 8},
             {C::Label, 0, "スペース，Enter　 ：カーソルの升に選んだ船，海をセットします．", 3, 15, 190, 8},
             {C::Label, 0, "Delete，BackSpace ：カーソルの升の船，海をクリアします．", 3, 27, 190, 8},
             {C::Label, 0, "１～７　　　　　　：セットする船，海を選択します．", 3, 39, 190, 8},
             {C::Label, 0, "PageUp，PageDown　：数字バーの選択を前後に移します．", 3, 51, 190, 8},
             {C::Label, 0, "Ctrl+Z　　　　　　：元に戻します．", 3, 63, 190, 8},
             {C::Label, 0, "Ctrl+Y　　　　　　：元に戻したことをやり直します．", 3, 75, 190, 8},
             {C::Label, 0, "Ctrl+L　　　　　　：数字に達した線の残りの升を海にします．", 3, 87, 190, 8},
             {C::Label, 0, "F1　　　　　　　　：今のモードの操作方法を表示します．", 3, 99, 190, 8},
             {C::Label, 0, "Ctrl+H　　　　　　：ヒントを表示します．もう一度で駒を置きます．", 3, 111, 190, 8},
             {C::Label, 0, "Ctrl+M　　　　　　：間違っている駒を赤で示します．", 3, 123, 190, 8},
             {C::Label, 0, "Ctrl+K　　　　　　：問題の解の数を調べます．", 3, 135, 190, 8},
             {C::Label, 0, "Ctrl+G　　　　　　：問題を自動で作成します．", 3, 147, 190, 8},
             {C::Label, 0, "Ctrl+E　　　　　　：解き方を一手ずつ表示します．", 3, 159, 190, 8},
             {C::Label, 0, "Ctrl+D　　　　　　：問題の難易度を調べます．", 3, 171, 190, 8},
             {C::Button, ID_OK, "OK", 161, 187, 33, 14}}};
        // Built by the general template dialog, so the positions are turned into pixels for the
        // font in use and the test needs no pixel numbers of its own.
        const CTemplateDialog expected(handMade, nullptr);
        const CKeysHelpDialog shown;

        QCOMPARE(shown.windowTitle(), expected.windowTitle());
        QCOMPARE(shown.size(), expected.size());
        const auto texts = [](const QDialog& dialog) {
            QStringList lines;
            // Direct children only, listed in the order they were created; the order of the lines
            // is thus compared too.
            for (const QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) lines << label->text();
            return lines;
        };
        // Compared before the geometry, so that a wrong or missing line is reported by its text.
        QCOMPARE(texts(shown), texts(expected));
        const QList<QWidget*> shownControls = shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const QList<QWidget*> expectedControls = expected.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The loop uses one index for both lists, so their lengths must agree first.
        QCOMPARE(shownControls.size(), expectedControls.size());
        for (qsizetype i = 0; i < shownControls.size(); ++i) {
            // Tells a label from a button at the same place, which the geometry alone would not.
            QCOMPARE(shownControls[i]->metaObject()->className(), expectedControls[i]->metaObject()->className());
            QCOMPARE(shownControls[i]->geometry(), expectedControls[i]->geometry());
        }
    }
};

// Creates the QApplication that widgets need before the tests run. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
