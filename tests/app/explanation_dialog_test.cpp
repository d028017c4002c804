// The step-by-step solution: stepping with the buttons and the keys, the
// step's cells framed on the board with its reason in full, the end said at
// the last step, and a 20 x 20 board that fits the screen.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/explanation_dialog.h"
#include "tests/oracle/seeded_puzzles.h"
#include "tests/support/board_pictures.h"

namespace {

// Drives CExplanationDialog through its public calls, mouse and keys. makePuzzle or generatePuzzle
// supplies a puzzle, composedPart prepares it for the dialog, and the dialog works on the solution
// after it is shown, so the tests wait for working() to end before they read steps. Shown step 0
// is the position before the first step and stepCount() the finished one. The helpers look widgets
// up by their exact text, arrows included, and read only labels that are visible.
QPushButton* button(const QDialog& dialog, const QString& text)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
        if (candidate->text() == text) return candidate;
    }
    return nullptr;
}

QStringList labelTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisible()) texts << label->text();
    }
    return texts;
}

}  // namespace

class ExplanationDialogTest : public QObject {
    Q_OBJECT

private slots:
    void stepsThroughTheSolutionWithButtonsAndKeys()
    {
        // One submarine at (3, 2): the numbers decide everything.
        const PuzzleState puzzle =
            makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
        CExplanationDialog dialog(composedPart(puzzle));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both halves matter: a solve that ended without a single step would otherwise pass the
        // wait and leave nothing to step through.
        QTRY_VERIFY(!dialog.working() && dialog.stepCount() > 0);
        QCOMPARE(dialog.shownStep(), 0);
        QVERIFY(labelTexts(dialog).contains(QStringLiteral("0 / %1").arg(dialog.stepCount())));

        QTest::mouseClick(button(dialog, QStringLiteral("次へ ▶")), Qt::LeftButton);
        QCOMPARE(dialog.shownStep(), 1);
        // Column 1 has the number 0, so it is satisfied before any ship is placed and gives the
        // first reason.
        QVERIFY(dialog.reasonText().contains(QStringLiteral("1列の数はもう満たされています")));
        // The step's cells are framed in fuchsia on the board.
        QWidget* board = dialog.findChild<CExplanationBoard*>();
        const QImage shown = board->grab().toImage();
        int framed = 0;
        for (int x = 0; x < shown.width(); ++x) {
            for (int y = 0; y < shown.height(); ++y) framed += shown.pixelColor(x, y) == QColor(255, 0, 255);
        }
        // A lower bound instead of an exact count leaves the width and size of the frame free to
        // change.
        QVERIFY(framed > 20);

        QTest::keyClick(&dialog, Qt::Key_End);
        QCOMPARE(dialog.shownStep(), dialog.stepCount());
        QVERIFY(dialog.reasonText().endsWith(QStringLiteral("これで解けました。")));
        QVERIFY(!button(dialog, QStringLiteral("次へ ▶"))->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Left);
        QCOMPARE(dialog.shownStep(), dialog.stepCount() - 1);
        QTest::keyClick(&dialog, Qt::Key_Home);
        QCOMPARE(dialog.shownStep(), 0);
        QVERIFY(!button(dialog, QStringLiteral("◀ 前へ"))->isEnabled());
    }

    void largeBoardFitsTheScreen()
    {
        const auto generated = generatePuzzle(withDefaultFleet(20, 20, 1, 0, 40));
        QVERIFY(generated.has_value());
        CExplanationDialog dialog(composedPart(generated->puzzle));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The solve of a 20 x 20 board may outlast the five seconds QTRY_VERIFY allows, so this
        // wait gets 20.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.working() && dialog.stepCount() > 0, 20000);
        dialog.showStep(dialog.stepCount());
        // Lets pending layout and resize events run before the window is measured.
        QTest::qWait(50);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, and the available geometry leaves
        // out task bars, so the whole window must be within reach.
        QVERIFY2(room.contains(dialog.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4").arg(dialog.width()).arg(dialog.height()).arg(dialog.x()).arg(dialog.y())));
    }

    void escapeWhileItWorksStopsAndCloses()
    {
        // No numbers on a large board: the solve runs long enough.
        const PuzzleState open = makePuzzle(Picture(20, std::string(20, '.')), {8, 6, 3, 2, 1});
        CExplanationDialog dialog(composedPart(open));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape has to arrive during the solve; on a finished dialog the checks below would show
        // only an ordinary close.
        QVERIFY(dialog.working());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Checked without waiting: the dialog must be closed by the time the key event returns.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(ExplanationDialogTest)
#include "explanation_dialog_test.moc"
