// Opening puzzle files from outside the load dialog: the file named at
// start, a file dropped on the window, and the recent-files list.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_frame.h"
#include "app/recent_files.h"
#include "app/tavrolin_app.h"
#include "app/view_commands.h"
#include "model/puzzle_file.h"
#include "tests/app/message_box_catcher.h"
#include "tests/support/test_puzzles.h"
#include "view/screen_layout.h"
#include "view/tavrolin_view.h"

namespace {

// Written in the catcher's "caption|text" form. The path follows the line break, and the reason
// comes after it in brackets.
const QString READ_FAILURE = QStringLiteral("tavrolin|ファイルを読み込めません。\n");

// A 7 x 6 puzzle with one row number, unlike the 10 x 10 start-up puzzle.
bool isSevenBySix(const PuzzleState& state)
{
    // Clues are counted from 1: rowClue[2] is the second row, as the 3 in the text puzzle further
    // down shows.
    return state.boardWidth == 7 && state.boardHeight == 6 && state.rowClue[2] == 3;
}

// The file is closed when it goes out of scope, so the bytes are on disk before the caller uses
// the path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The start-up puzzle as the first paint left it, with the status given.
void verifyStartupPuzzle(const CMainFrame& frame, const PuzzleState& state, int status)
{
    // Wait for the paint first; the comparisons after it do not wait.
    QTRY_COMPARE(state.boardReady, std::int8_t(2));
    QCOMPARE(state.boardWidth, std::int8_t(10));
    QCOMPARE(state.boardHeight, std::int8_t(10));
    QCOMPARE(state.rowClue[2], NO_CLUE);
    // A refused file leaves the board alone but still sets the status, so the caller says which
    // one to expect.
    QCOMPARE(int(state.solveStatus), status);
    QTRY_COMPARE(frame.frameGeometry().size(), QSize(610, 390));
}

// Sends a drag that enters the window and is dropped on it; true when the
// window took either.
bool dragAndDrop(CMainFrame& frame, const QMimeData& data)
{
    // Both events go straight to the frame, and the drop is sent even if the entering drag was
    // refused. A test that expects false therefore proves that both were refused. The events just
    // point to data, which must outlive this call.
    const QPoint point(100, 100);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &drop);
    return enter.isAccepted() || drop.isAccepted();
}

// The caller owns the result; the tests hold it in a unique_ptr.
QMimeData* filesData(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Reaches the menu by position: the last entry of the first menu in the menu bar. An entry added
// after it would break this. aboutToShow is emitted by hand because the menu is never opened, and
// its entries have to be brought up to date as if it were.
QMenu* recentFilesMenu(const CMainFrame& frame)
{
    QMenu* menu = frame.menuBar()->actions().constFirst()->menu()->actions().constLast()->menu();
    emit menu->aboutToShow();
    return menu;
}

}  // namespace

class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The recent-files list lives in a folder of the test's own, never
        // in the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        puzzle_ = dir_.filePath(QStringLiteral("seven by six.tvr"));
        PuzzleState state = emptyPuzzle(7, 6);
        state.rowClue[2] = 3;
        // savePuzzleFile returns something that tests as true on failure, hence the negation.
        QVERIFY(!savePuzzleFile(state, puzzle_.toStdString()));
        notPuzzle_ = dir_.filePath(QStringLiteral("notes.tvr"));
        writeFile(notPuzzle_, "not a puzzle\n");
        // The two bad files fail differently. The 13 bytes of notes.tvr end too early, while these
        // 5000 are long enough but hold no puzzle.
        writeFile(dir_.filePath(QStringLiteral("large.tvr")), QByteArray(5000, '0'));
    }

    // The tests share one settings folder, so entries of an earlier test would otherwise show up
    // in the next.
    void init() { clearRecentFiles(); }

    void fileNamedAtStartReplacesTheStartupPuzzle()
    {
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow(puzzle_);
        const PuzzleState& state = frame.session().puzzle();
        // Checked without waiting: the file has been read by the time showMainWindow returns.
        // Painting and window size come later and are waited for.
        QVERIFY(isSevenBySix(state));
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        const ScreenSize outer = windowSize(state);
        QTRY_COMPARE(frame.frameGeometry().size(), QSize(outer.width, outer.height));
        QCOMPARE(frame.windowTitle(), QStringLiteral("簡易タヴロリン"));
        QCOMPARE(recentFiles(), QStringList{puzzle_});
    }

    void badFileAtStartKeepsTheStartupPuzzleAndSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // In the window's language; the command-line tool keeps its English.
        QTest::newRow("missing") << "missing.tvr" << "ファイルまたはフォルダが見つかりません";
        QTest::newRow("not a puzzle") << "notes.tvr" << "ファイルが途中で終わっています";
        QTest::newRow("no puzzle inside") << "large.tvr" << "問題ファイルではないか、壊れています";
        // "." makes the path of the test folder itself, which exists but is no file.
        QTest::newRow("a folder") << "." << "ファイルではなくフォルダです";
    }

    void badFileAtStartKeepsTheStartupPuzzleAndSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(name);
        // Must exist before the window is made: the box appears, and is closed, inside
        // showMainWindow, so the message can be compared directly after it.
        const MessageBoxCatcher catcher;
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow(path);
        QCOMPARE(catcher.message(), READ_FAILURE + path + "\n（" + reason + "）");
        verifyStartupPuzzle(frame, frame.session().puzzle(), STATUS_READ_ERROR);
        // A file that could not be read does not enter the list.
        QVERIFY(recentFiles().isEmpty());
    }

    void textPuzzleIsReadOrRefusedWithItsLineAndColumn()
    {
        const QString good = dir_.filePath(QStringLiteral("puzzle.txt"));
        const QString bad = dir_.filePath(QStringLiteral("bad.txt"));
        writeFile(good, "tavrolin 7x6\nfleet 1 0 0 0 0\ncolumns - - - - - - -\n"
                        ".......  -\n.......  3\n.......  -\n.......  -\n.......  -\no......  -\n");
        // The third line has 8 characters in "columns " and 6 in the three "- " entries, so 16
        // starts at character 15. It is one above the highest number allowed, and the message must
        // name this spot.
        writeFile(bad, "tavrolin 7x6\nfleet 1 0 0 0 0\ncolumns - - - 16 - - -\n");
        const MessageBoxCatcher catcher;
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow({});
        PuzzleSession& session = frame.session();
        // The start-up puzzle has to be painted before the refused import, so that the check after
        // it compares a finished board.
        QTRY_COMPARE(session.puzzle().boardReady, std::int8_t(2));

        QVERIFY(!importTextPuzzle(session, *frame.view(), bad));
        QCOMPARE(catcher.message(), READ_FAILURE + bad + "\n（3行15文字目：線の数字は 0～15、なければ - です）");
        verifyStartupPuzzle(frame, session.puzzle(), STATUS_READ_ERROR);

        QVERIFY(importTextPuzzle(session, *frame.view(), good));
        QVERIFY(isSevenBySix(session.puzzle()));
        // Cells are indexed by column and then row, both from 1: the "o" is first in the sixth
        // row. The second member, 1, marks it as given.
        QCOMPARE(session.puzzle().cells[1][6], (Cell{PIECE_SINGLE, 1}));
        QVERIFY(session.hasUnsavedWork());
        QVERIFY(recentFiles().isEmpty());  // the list holds puzzle files only
    }

    void droppedFileLoads()
    {
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow({});
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const std::unique_ptr<QMimeData> data(filesData({puzzle_}));
        QVERIFY(dragAndDrop(frame, *data));
        // The load may follow after the drop event has been handled, so this waits.
        QTRY_VERIFY(isSevenBySix(frame.session().puzzle()));
        QCOMPARE(recentFiles(), QStringList{puzzle_});
    }

    void droppedBadFileKeepsThePuzzleAndSaysWhy()
    {
        const MessageBoxCatcher catcher;
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow({});
        const PuzzleState& state = frame.session().puzzle();
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        const std::unique_ptr<QMimeData> data(filesData({notPuzzle_}));
        QVERIFY(dragAndDrop(frame, *data));
        // The box can also come after the drop returns. Its reason is compared in full by the test
        // of files named at start, so the beginning is enough here.
        QTRY_VERIFY(catcher.message().startsWith(READ_FAILURE + notPuzzle_));
        verifyStartupPuzzle(frame, state, STATUS_READ_ERROR);
    }

    void dragsTheWindowRefuses_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("text");
        // The three rows stand for too many files, a file that is not local, and no address at
        // all.
        QTest::newRow("two files") << QStringList{"file:///a.tvr", "file:///b.tvr"} << "";
        QTest::newRow("a web address") << QStringList{"https://example.org/a.tvr"} << "";
        QTest::newRow("plain text") << QStringList{} << "/tmp/a.tvr";
    }

    void dragsTheWindowRefuses()
    {
        QFETCH(QStringList, urls);
        QFETCH(QString, text);
        QMimeData data;
        data.setUrls(QUrl::fromStringList(urls));
        if (!text.isEmpty()) data.setText(text);
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow({});
        QVERIFY(!dragAndDrop(frame, data));
    }

    void dropWhileTheSolverWorksIsRefused()
    {
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow({});
        PuzzleSession& session = frame.session();
        const PuzzleState& state = session.puzzle();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        session.changeSize(20, 20);  // no numbers: the solve takes long
        frame.view()->update();
        // The width is awaited first because boardReady may still be 2 from the start-up board.
        QTRY_COMPARE(state.boardWidth, std::int8_t(20));
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        // Goes to the session directly, without a mouse event. The mode must change before the
        // next click, since the upper button starts the solver in solving mode.
        session.press(MouseButton::Left, {HIT_LOWER_BUTTON, 0, 0, 0});  // to solving mode
        const ScreenRect button = upperButtonRect(state);
        QTest::mouseClick(frame.view(), Qt::LeftButton, {}, QPoint(button.x + button.width / 2, button.y + button.height / 2));
        QVERIFY(frame.view()->solving());

        const std::unique_ptr<QMimeData> data(filesData({puzzle_}));
        QVERIFY(!dragAndDrop(frame, *data));
        frame.view()->cancelSolve();
        QTRY_VERIFY(!frame.view()->solving());
        // Gives a load that was wrongly put off until after the solve time to happen. The dropped
        // puzzle would make the width 7.
        QTest::qWait(20);
        QCOMPARE(state.boardWidth, std::int8_t(20));
    }

    void recentFilesKeepTheLastEightNewestFirst()
    {
        QStringList paths;
        // These files are never created: remembering a path does not need the file to exist.
        for (int i = 1; i <= 9; ++i) paths << dir_.filePath(QStringLiteral("puzzle %1.tvr").arg(i));
        for (const QString& path : paths) rememberRecentFile(path);
        rememberRecentFile(paths[4]);  // used again: first, and only once
        // After nine entries the list is 9 down to 2, as puzzle 1 fell off. Using puzzle 5 again
        // moves it to the front: 5, 9, 8, 7, 6, 4, 3, 2, still eight.
        const QStringList expected = {paths[4], paths[8], paths[7], paths[6], paths[5], paths[3], paths[2], paths[1]};
        QCOMPARE(recentFiles(), expected);

        // A relative path is kept as the absolute one.
        QVERIFY(QDir::setCurrent(dir_.path()));
        rememberRecentFile(QStringLiteral("puzzle 3.tvr"));
        QCOMPARE(recentFiles().constFirst(), paths[2]);
    }

    void recentFilesMenuOpensAndClears()
    {
        const QString missing = dir_.filePath(QStringLiteral("gone & lost.tvr"));
        // Remembered first, so it is the older entry and comes second in the menu.
        rememberRecentFile(missing);
        rememberRecentFile(puzzle_);
        CTavrolinApp app;
        CMainFrame& frame = app.showMainWindow({});
        const PuzzleState& state = frame.session().puzzle();
        QTRY_COMPARE(state.boardReady, std::int8_t(2));

        QMenu* menu = recentFilesMenu(frame);
        QList<QAction*> items = menu->actions();
        // Two files, a separator and the clear command.
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0]->text(), "&1 " + puzzle_);
        // In menu text a single "&" marks the shortcut letter, as in "&1", so one in a file name
        // has to be doubled to be shown.
        QCOMPARE(items[1]->text(), "&2 " + QString(missing).replace("&", "&&"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3]->text(), QStringLiteral("履歴を消去(&C)"));

        {
            // A file that is gone is still listed; opening it says why.
            const MessageBoxCatcher catcher;
            items[1]->trigger();
            QVERIFY(catcher.message().startsWith(READ_FAILURE + missing));
            QCOMPARE(int(state.solveStatus), STATUS_READ_ERROR);
            // The failed opening neither removes the entry nor moves it to the front.
            QCOMPARE(recentFiles(), (QStringList{puzzle_, missing}));
        }
        items[0]->trigger();
        QVERIFY(isSevenBySix(state));

        items[3]->trigger();
        QVERIFY(recentFiles().isEmpty());
        // The entries are fetched again because the list has changed; the old pointers should not
        // be used after this. What remains is a placeholder, a separator and the clear command,
        // with both entries disabled.
        items = recentFilesMenu(frame)->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("（なし）"));
        QVERIFY(!items[0]->isEnabled());
        QVERIFY(!items[2]->isEnabled());
    }

private:
    // Each folder is deleted with its QTemporaryDir, so as members they last for the whole run and
    // the files from initTestCase serve all the tests.
    QTemporaryDir settingsDir_;
    QTemporaryDir dir_;
    QString puzzle_;
    QString notPuzzle_;
};

QTEST_MAIN(OpenFilesTest)
#include "open_files_test.moc"
