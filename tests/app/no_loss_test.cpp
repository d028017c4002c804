// Nothing a click loses: the question before unsaved work goes, undo and
// redo with their items enabled only when they can act, the undo of a
// clear, a double-click on a button, a window that fits the screen, the
// running time of a long solve and the word after it was stopped, Qt's own
// dialogs in Japanese.
#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/commands.h"
#include "app/dialogs.h"
#include "app/main_frame.h"
#include "tests/app/main_frame_fixture.h"
#include "app/platform.h"
#include "app/tavrolin_app.h"
#include "app/view_commands.h"
#include "tests/support/test_puzzles.h"
#include "view/tavrolin_view.h"

namespace {

// The halves are whole numbers, so {10, 20, 31, 16} gives the point (25, 28).
QPoint centreOf(const ScreenRect& rect) { return QPoint(rect.x + rect.width / 2, rect.y + rect.height / 2); }

// Answers the next message box with the button of that text, and keeps
// what the box asked.
class Answerer {
public:
    // The command under test does not return while its box is open, but a timer still fires in the
    // box's own event loop, so the timer gives the answer. The object must therefore exist before
    // the command runs and live until it returns. Destroying it destroys the timer, which ends the
    // connection that captures this.
    explicit Answerer(const QString& button)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, button] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible()) continue;
                // Read before the click, which may close the box. A box without a matching button
                // stays open and is tried again at the next tick, so a wrong label holds the test
                // up here instead of failing a comparison.
                asked_ = box->text();
                for (QAbstractButton* choice : box->buttons()) {
                    // The comparison is exact: a mnemonic "&" in a label would count as part of
                    // its text.
                    if (choice->text() == button) choice->click();
                }
            }
        });
        timer_.start();
    }
    const QString& asked() const { return asked_; }

private:
    QTimer timer_;
    QString asked_;
};

const QString SAVE_QUESTION = QStringLiteral("問題の変更が保存されていません。\n保存しますか？");
// Callers fill in %1 with arg(path) and compare the whole text, line breaks included.
const QString PROTECTED_QUESTION = QStringLiteral("このファイルは書き込み禁止になっています。\n%1\n上書きしますか？");

// A failed QVERIFY leaves just this helper: the failure is recorded, but the calling test goes on.
// The macro returns without a value, so the function has to be void.
void writeProtected(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadUser));
}

// A file that cannot be opened gives the same empty array as an empty file. The callers expect
// "mine" or a size above zero, so either case fails there.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// QObject stays the first base, as moc requires. Qt Test runs the private slots as tests, apart
// from cleanup, which it calls after each of them. Helpers sit in the plain private section so
// that they are not run.
class NoLossTest : public QObject, protected MainFrameFixture {
    Q_OBJECT

private:
    void click(const ScreenRect& rect, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(frame->view(), button, {}, centreOf(rect));
    }

    // Finds an action by the command number kept in its data. Missing data reads as 0, and
    // submenus and separators are passed over so that theirs cannot match. Callers use the result
    // unchecked, so the command must have an action somewhere under the frame.
    QAction* commandAction(int command) const
    {
        for (QAction* action : frame->findChildren<QAction*>()) {
            if (!action->menu() && !action->isSeparator() && action->data().toInt() == command) return action;
        }
        return nullptr;
    }

private slots:
    // Runs after a failed test too, so that its window is not left among the top-level widgets
    // that the next test's timers search.
    void cleanup() { frame.reset(); }

    void closingAsksBeforeUnsavedWorkGoes()
    {
        start();
        // The palette item decides what the next click on the board sets: here the number 2, which
        // column 4 then takes.
        click(paletteSlotRect(state, ITEM_FIRST_NUMBER + 2));
        click(colClueRect(state, 4));
        QCOMPARE(state.colClue[4], 2);
        {
            // Scoped so that this timer is gone before the next answerer starts. With both alive,
            // either could answer the second question.
            const Answerer cancel(QStringLiteral("キャンセル"));
            QVERIFY(!frame->close());
            QCOMPARE(cancel.asked(), SAVE_QUESTION);
        }
        QVERIFY(frame->isVisible());
        const Answerer discard(QStringLiteral("保存しない"));
        QVERIFY(frame->close());
        QCOMPARE(discard.asked(), SAVE_QUESTION);
    }

    void exitWithoutChangesAsksOnlyWhetherToEnd()
    {
        start();
        click(paletteSlotRect(state, ITEM_FIRST_NUMBER + 2));  // choosing in the palette is no work
        bool asked = false;
        // Armed before the command, which waits for the dialog to close. The dynamic_cast works
        // whether or not the dialog class has Q_OBJECT, which qobject_cast would need.
        QTimer::singleShot(50, [&asked] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = dynamic_cast<CExitConfirmDialog*>(window)) {
                    asked = true;
                    dialog->reject();
                }
            }
        });
        frame->routeCommand(CMD_EXIT);
        QVERIFY(asked);
        QVERIFY(frame->isVisible());
    }

    void newSizeAsksBeforeUnsavedWorkGoes()
    {
        start();
        click(paletteSlotRect(state, 6));
        click(cellRect(2, 2));
        const Answerer cancel(QStringLiteral("キャンセル"));
        // The size dialog is accepted by this timer and the question is answered by the one above.
        // Both are armed first because routeCommand waits for them.
        QTimer::singleShot(50, [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<CSizeDialog*>(window)) dialog->accept();
            }
        });
        frame->routeCommand(CMD_CHANGE_SIZE);
        QCOMPARE(cancel.asked(), SAVE_QUESTION);
        QCOMPARE(state.cells[2][2].piece, PIECE_MIDDLE);
        // 2 is the value the tests wait for after a size change, so finding it at once, with the
        // piece in place, fits a board that was left alone.
        QCOMPARE(state.boardReady, std::int8_t(2));
    }

    void writeProtectedFileIsReplacedOnlyAfterAsking()
    {
        start();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.tvr"));
        writeProtected(path);
        {
            const Answerer cancel(QStringLiteral("キャンセル"));
            QVERIFY(!savePuzzleTo(*session, *frame->view(), path));
            QCOMPARE(cancel.asked(), PROTECTED_QUESTION.arg(path));
        }
        QCOMPARE(contentOf(path), QByteArray("mine"));
        const Answerer replace(QStringLiteral("上書き"));
        QVERIFY(savePuzzleTo(*session, *frame->view(), path));
        QCOMPARE(replace.asked(), PROTECTED_QUESTION.arg(path));
        // The old content was 4 bytes long, so this size shows that the file was replaced.
        QCOMPARE(contentOf(path).size(), 2030);
        // Of the three bits in the mask, owner read alone may be set: the new file keeps the write
        // protection and does not become readable to others.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther), QFile::ReadOwner);
    }

    void undoCommandTakesBackClearAll()
    {
        start();
        click(paletteSlotRect(state, 1));
        click(cellRect(3, 3));
        // In creation mode this button clears the board. In solving mode the same rectangle starts
        // the solver, as longSolveShowsItsTimeUntilItEnds uses it.
        click(upperButtonRect(state));  // 全クリア
        QCOMPARE(state.cells[3][3].piece, PIECE_UNDECIDED);
        frame->routeCommand(CMD_UNDO);
        QCOMPARE(state.cells[3][3].piece, PIECE_SINGLE);
        QCOMPARE(state.cells[3][3].given, 1);
    }

    void undoAndRedoReachEveryEditOfCreationMode()
    {
        start();
        // Shortcuts work in the active window, so the key presses below would do nothing before
        // this.
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
        const QKeySequence redo(Qt::CTRL | Qt::Key_Y);
        QVERIFY(!commandAction(CMD_UNDO)->isEnabled());
        // Six clicks make three undo steps, since choosing in the palette makes none: the number
        // 2, the ship at (3, 3), then the sea over it.
        click(paletteSlotRect(state, ITEM_FIRST_NUMBER + 2));
        click(colClueRect(state, 4));  // a line number
        click(paletteSlotRect(state, 1));
        click(cellRect(3, 3));  // a given one-cell ship...
        click(paletteSlotRect(state, ITEM_SEA));
        click(cellRect(3, 3));  // ...overwritten with sea
        QVERIFY(commandAction(CMD_UNDO)->isEnabled());
        QVERIFY(!commandAction(CMD_REDO)->isEnabled());

        QTest::keySequence(frame.get(), undo);
        QCOMPARE(state.cells[3][3], (Cell{PIECE_SINGLE, 1}));
        QVERIFY(commandAction(CMD_REDO)->isEnabled());
        // These two take back the ship and then the number. That is the starting point again, so
        // undo is disabled and no unsaved work remains.
        QTest::keySequence(frame.get(), undo);
        QTest::keySequence(frame.get(), undo);
        QCOMPARE(state.colClue[4], NO_CLUE);
        QCOMPARE(state.cells[3][3].piece, PIECE_UNDECIDED);
        QVERIFY(!commandAction(CMD_UNDO)->isEnabled());
        QVERIFY(!session->hasUnsavedWork());
        QTest::keySequence(frame.get(), undo);  // nothing left: the shortcut rests
        QCOMPARE(state.colClue[4], NO_CLUE);

        // Redo goes forward in the order of the edits, so the cell passes through the ship and
        // ends as sea.
        for (int i = 0; i < 3; ++i) QTest::keySequence(frame.get(), redo);
        QCOMPARE(state.colClue[4], 2);
        QCOMPARE(state.cells[3][3], (Cell{PIECE_SEA, 1}));
        QVERIFY(!commandAction(CMD_REDO)->isEnabled());
        QVERIFY(session->hasUnsavedWork());
    }

    void doubleClickOnAButtonIsOneClick()
    {
        start();
        // What a window system sends: a press and a release, then a double
        // click in place of the second press.
        const QPoint point = centreOf(lowerButtonRect(state));
        QTest::mouseClick(frame->view(), Qt::LeftButton, {}, point);
        QMouseEvent second(QEvent::MouseButtonDblClick, point, frame->view()->mapToGlobal(point), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the mode can be checked without
        // waiting.
        QApplication::sendEvent(frame->view(), &second);
        QCOMPARE(int(state.editMode), int(MODE_SOLVE));  // not back to creation mode at the second click
    }

    void windowFitsTheScreenAndShowsEverything()
    {
        start();
        session->changeSize(20, 20);
        // The new size is complete after a repaint. Wait for boardReady before taking sizes or
        // rectangles from state, or they may belong to the old board.
        frame->view()->update();
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        const ScreenSize client = minimumClientSize(state);
        QTRY_VERIFY(frame->view()->width() >= client.width && frame->view()->height() >= client.height);
        const QRect screen = frame->screen()->availableGeometry();
        // The window system may apply a size later, hence the waiting form.
        QTRY_VERIFY(frame->frameGeometry().width() <= screen.width());
        QVERIFY(frame->frameGeometry().height() <= screen.height());
        QVERIFY(frame->minimumWidth() <= screen.width() && frame->minimumHeight() <= screen.height());

        auto* scroller = frame->findChild<QScrollArea*>();
        QVERIFY(scroller);
        const QWidget* view = frame->view();
        const auto shown = [scroller] { return scroller->viewport()->size(); };
        const ScreenSize outer = windowSize(state);
        // At its own size where the screen has room; scrolling to every part where it has not.
        if (outer.width <= screen.width() && outer.height <= screen.height()) {
            QTRY_VERIFY(shown().width() >= view->width() && shown().height() >= view->height());
        } else {
            // A scroll bar's maximum plus the viewport's extent is the farthest point that can be
            // shown. A view 900 wide in a viewport 600 wide needs a maximum of at least 300.
            QTRY_VERIFY(scroller->horizontalScrollBar()->maximum() + shown().width() >= view->width());
            QTRY_VERIFY(scroller->verticalScrollBar()->maximum() + shown().height() >= view->height());
        }
    }

    void enlargedWindowShowsThePictureInTheMiddle()
    {
        start();
        // Let the window reach its own size first, so that the enlargement below starts from a
        // settled width.
        QTRY_COMPARE(frame->frameGeometry().width(), windowSize(state).width);
        frame->resize(frame->size() + QSize(200, 100));
        auto* scroller = frame->findChild<QScrollArea*>();
        QTRY_COMPARE(frame->view()->x(), (scroller->viewport()->width() - frame->view()->width()) / 2);
        // The 200 extra pixels leave 100 on each side; 99 allows one for rounding.
        QVERIFY(frame->view()->x() >= 99);
        QCOMPARE(frame->view()->y(), (scroller->viewport()->height() - frame->view()->height()) / 2);
    }

    void longSolveShowsItsTimeUntilItEnds()
    {
        start();
        session->changeSize(20, 20);  // no numbers: the solve takes long
        frame->view()->update();
        QTRY_COMPARE(state.boardReady, std::int8_t(2));
        click(lowerButtonRect(state));  // to solving mode
        // Counts pure yellow pixels at x 180 to 379 and y 5 to 26 of the view. The grabbed image
        // is in device pixels, so coordinates are scaled: at a ratio of 2, x 180 is read at 360.
        // grab() renders the view itself, so no pending paint has to be awaited.
        const auto yellowBesideTitle = [this] {
            const QImage shot = frame->view()->grab().toImage();
            const qreal scale = shot.devicePixelRatio();
            int yellow = 0;
            for (int x = 180; x < 380; ++x) {
                for (int y = 5; y < 27; ++y) yellow += shot.pixelColor(int(x * scale), int(y * scale)) == QColor(255, 255, 0);
            }
            return yellow;
        };
        // The same count for the strip below, x 30 to 381 and y 30 to 45, where the note about the
        // stopped solve appears.
        const auto yellowOnStatusLine = [this] {
            const QImage shot = frame->view()->grab().toImage();
            const qreal scale = shot.devicePixelRatio();
            int yellow = 0;
            for (int x = 30; x < 382; ++x) {
                for (int y = 30; y < 46; ++y) yellow += shot.pixelColor(int(x * scale), int(y * scale)) == QColor(255, 255, 0);
            }
            return yellow;
        };
        // Starting from zero, yellow found here later must come from the solve.
        QCOMPARE(yellowBesideTitle(), 0);
        click(upperButtonRect(state));  // 自動解答
        QVERIFY(frame->view()->solving());
        QVERIFY(yellowBesideTitle() > 50);
        QTest::keyClick(frame->view(), Qt::Key_Escape);
        // The solver may need a moment to stop after Escape, so this waits.
        QTRY_VERIFY(!frame->view()->solving());
        QCOMPARE(yellowBesideTitle(), 0);
        // The status line says that the solve was stopped, until the next change.
        QCOMPARE(session->statusNote(), std::string("自動解答を中止しました"));
        QVERIFY(yellowOnStatusLine() > 50);
        click(cellRect(1, 1));
        QVERIFY(session->statusNote().empty());
        QCOMPARE(yellowOnStatusLine(), 0);
    }

    void qtDialogsSpeakJapanese()
    {
        // Must come before the box is built, because a standard button takes its text when it is
        // created.
        useJapaneseInQtDialogs();
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }

    void smallDialogsShowTheirWholeCaption()
    {
        CExitConfirmDialog dialog;
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // The caption may fill less than half the width, which leaves the rest for the title bar's
        // other parts: a caption of 120 pixels needs a dialog wider than 240.
        QVERIFY(dialog.width() > 2 * QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()));
    }
};

QTEST_MAIN(NoLossTest)
#include "no_loss_test.moc"
