// The main window: its menu bar and shortcuts, its fitting to the board,
// and the size dialog's checks.
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/commands.h"
#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/tavrolin_app.h"
#include "tests/app/message_box_catcher.h"
#include "tests/support/test_puzzles.h"
#include "view/tavrolin_view.h"

namespace {

struct MenuItem {
    const char* text;  // "" for a separator
    int command;
    const char* shortcut;
};

// Presses OK in the dialog and returns the text of the message box it
// shows, if any (the box is closed at once).
QString pressOkAndReadMessage(CSizeDialog& dialog)
{
    const MessageBoxCatcher catcher;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("OK")) button->click();
    }
    return catcher.message();
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void menuBarTextsCommandsAndShortcuts()
    {
        PuzzleState state;
        PuzzleSession session(state);
        CTavrolinApp app;
        CMainFrame frame(session, app);
        const QList<QAction*> bar = frame.menuBar()->actions();
        QCOMPARE(bar.size(), 5);  // the design's three, then the menus added after them

        QCOMPARE(bar[0]->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
        const MenuItem file[] = {{"ﾃﾞｰﾀ読込(&O)\tCtrl+O", CMD_LOAD, "Ctrl+O"},
                                 {"ﾃﾞｰﾀ保存(&S)\tCtrl+S", CMD_SAVE, "Ctrl+S"},
                                 {"ﾃｷｽﾄﾌｧｲﾙに出力(&T)", CMD_EXPORT_TEXT, ""},
                                 {"", 0, ""},
                                 {"印刷(&P)...\tCtrl+P", CMD_PRINT, "Ctrl+P"},
                                 {"印刷ﾌﾟﾚﾋﾞｭｰ(&V)", CMD_PRINT_PREVIEW, ""},
                                 {"ﾌﾟﾘﾝﾀの設定(&R)...", CMD_PRINT_SETUP, ""},
                                 {"", 0, ""},
                                 {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", CMD_EXIT, ""}};
        QVERIFY(bar[0]->menu());
        const QList<QAction*> fileActions = bar[0]->menu()->actions();
        compareMenu(fileActions.mid(0, std::size(file)), file);
        // After the design's items: the recent-files list, a sub-menu.
        QCOMPARE(fileActions.size(), int(std::size(file)) + 2);
        QVERIFY(fileActions[std::size(file)]->isSeparator());
        QCOMPARE(fileActions.last()->text(), QStringLiteral("最近使ったﾌｧｲﾙ(&F)"));
        QVERIFY(fileActions.last()->menu());

        // The size command sits on the bar itself and opens no pop-up.
        QCOMPARE(bar[1]->text(), QStringLiteral("ｻｲｽﾞ変更(&W)"));
        QCOMPARE(bar[1]->menu(), nullptr);
        QCOMPARE(bar[1]->data().toInt(), CMD_CHANGE_SIZE);

        QCOMPARE(bar[2]->text(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
        const MenuItem help[] = {{"ルール説明(&R)", CMD_RULES, ""},
                                 {"", 0, ""},
                                 {"操作方法（作成時）(&Q)", CMD_HELP_CREATE, ""},
                                 {"操作方法（解答時）(&A)", CMD_HELP_SOLVE, ""},
                                 {"", 0, ""},
                                 {"ﾊﾞｰｼﾞｮﾝ情報 (&V)", CMD_ABOUT, ""}};
        QVERIFY(bar[2]->menu());
        const QList<QAction*> helpActions = bar[2]->menu()->actions();
        compareMenu(helpActions.mid(0, std::size(help)), help);
        // After the design's items: help for the mode shown and for the keys.
        const MenuItem helpAdded[] = {{"", 0, ""},
                                      {"今のﾓｰﾄﾞの操作方法(&M)\tF1", CMD_HELP_CURRENT_MODE, "F1"},
                                      {"ｷｰﾎﾞｰﾄﾞ操作(&K)", CMD_HELP_KEYS, ""}};
        compareMenu(helpActions.mid(std::size(help)), helpAdded);

        QCOMPARE(bar[3]->text(), QStringLiteral("編集(&E)"));
        const MenuItem edit[] = {{"元に戻す(&U)\tCtrl+Z", CMD_UNDO, "Ctrl+Z"}};
        QVERIFY(bar[3]->menu());
        compareMenu(bar[3]->menu()->actions(), edit);

        QCOMPARE(bar[4]->text(), QStringLiteral("ﾂｰﾙ(&T)"));
        const MenuItem tools[] = {{"問題の自動作成(&G)...\tCtrl+G", CMD_MAKE_PUZZLE, "Ctrl+G"},
                                  {"解の数を調べる(&C)...\tCtrl+K", CMD_CHECK_SOLUTIONS, "Ctrl+K"},
                                  {"", 0, ""},
                                  {"ﾋﾝﾄ(&H)\tCtrl+H", CMD_HINT, "Ctrl+H"},
                                  {"間違いﾁｪｯｸ(&M)\tCtrl+M", CMD_CHECK_MISTAKES, "Ctrl+M"}};
        QVERIFY(bar[4]->menu());
        compareMenu(bar[4]->menu()->actions(), tools);

        QCOMPARE(frame.windowTitle(), QStringLiteral("簡易タヴロリン"));
        QVERIFY(frame.findChildren<QToolBar*>().isEmpty());
        QVERIFY(frame.findChildren<QStatusBar*>().isEmpty());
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
        app.printer().printer().setOutputFileName(page);

        const ScreenRect solveButton = upperButtonRect(state);
        QTest::mouseClick(frame.view(), Qt::LeftButton, {},
                          QPoint(solveButton.x + solveButton.width / 2, solveButton.y + solveButton.height / 2));
        QVERIFY(frame.view()->solving());
        QVERIFY(!frame.menuBar()->isEnabled());
        frame.routeCommand(CMD_PRINT_DIRECT);
        QVERIFY(!QFileInfo::exists(page));

        frame.view()->cancelSolve();
        QTRY_VERIFY(!frame.view()->solving());
        QVERIFY(frame.menuBar()->isEnabled());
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
        QTRY_COMPARE(frame.frameGeometry().size(), QSize(610, 390));

        session.changeSize(width, height);
        frame.view()->update();
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        const ScreenSize outer = windowSize(state);
        const ScreenSize least = minimumClientSize(state);
        QTRY_COMPARE(frame.frameGeometry().size(), QSize(outer.width, outer.height));
        QVERIFY(frame.view()->width() >= least.width);
        QVERIFY(frame.view()->height() >= least.height);
        QCOMPARE(frame.frameGeometry().topLeft(), QPoint(10, 10));
        QCOMPARE(state.fleet[4].count, defaultFleet(width, height)[4]);
    }

    void sizeDialogChecksEachFieldInTurn_data()
    {
        QTest::addColumn<QString>("widthText");
        QTest::addColumn<QString>("heightText");
        QTest::addColumn<int>("refusedField");  // 0: accepted
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("tavrolin|5 から 20 までの整数を入力してください。");
        const QString integer = QStringLiteral("tavrolin|整数を入力してください。");
        QTest::newRow("both in range") << "20" << "5" << 0 << "";
        QTest::newRow("blanks around a number") << " 7 " << "12" << 0 << "";
        QTest::newRow("first too small, second too large") << "4" << "30" << 1000 << range;
        QTest::newRow("second too large") << "5" << "30" << 1001 << range;
        QTest::newRow("21") << "21" << "10" << 1000 << range;
        QTest::newRow("0") << "10" << "0" << 1001 << range;
        QTest::newRow("letters") << "abc" << "10" << 1000 << integer;
        QTest::newRow("empty") << "10" << "" << 1001 << integer;
        QTest::newRow("number with letters") << "10" << "8x" << 1001 << integer;
    }

    void sizeDialogChecksEachFieldInTurn()
    {
        QFETCH(QString, widthText);
        QFETCH(QString, heightText);
        QFETCH(int, refusedField);
        QFETCH(QString, message);
        CSizeDialog dialog;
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
            QCOMPARE(dialog.newWidth, widthText.trimmed().toInt());
            QCOMPARE(dialog.newHeight, heightText.toInt());
            return;
        }
        QVERIFY(dialog.isVisible());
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
        QCOMPARE(dialog.newWidth, 0);
    }

private:
    template <size_t N>
    void compareMenu(const QList<QAction*>& actions, const MenuItem (&expected)[N])
    {
        QCOMPARE(actions.size(), int(N));
        for (size_t i = 0; i < N; ++i) {
            QCOMPARE(actions[i]->isSeparator(), expected[i].command == 0);
            if (actions[i]->isSeparator()) continue;
            QCOMPARE(actions[i]->text(), QString::fromUtf8(expected[i].text));
            QCOMPARE(actions[i]->data().toInt(), expected[i].command);
            QCOMPARE(actions[i]->shortcut(), QKeySequence(QString::fromUtf8(expected[i].shortcut)));
            QVERIFY(actions[i]->isEnabled());
        }
    }
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
