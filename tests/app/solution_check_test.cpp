// The composer's check of the number of solutions: its answers, the two
// solutions drawn with their differences marked and sized to fit the
// screen, and that it leaves the puzzle alone.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/solution_check_dialog.h"
#include "tests/support/board_pictures.h"
#include "tests/support/test_puzzles.h"

namespace {

const Picture EMPTY_5X5 = {".....", ".....", ".....", ".....", "....."};

}  // namespace

class SolutionCheckTest : public QObject {
    Q_OBJECT

private slots:
    void answersNoneOneOrTwoAndShowsTheSolutions_data()
    {
        QTest::addColumn<int>("rowThree");  // the number of row 3
        QTest::addColumn<int>("solutions");
        QTest::addColumn<QString>("answer");
        QTest::newRow("none") << 2 << 0 << QStringLiteral("この問題には解がありません。");
        QTest::newRow("two") << 1 << 2 << QStringLiteral("この問題には解が二つ以上あります。");
    }

    void answersNoneOneOrTwoAndShowsTheSolutions()
    {
        QFETCH(int, rowThree);
        QFETCH(int, solutions);
        QFETCH(QString, answer);
        // Two submarines in columns 1 and 3, rows 1 and 3: on a diagonal
        // either way; a 2 in row 3 leaves no way at all.
        PuzzleState puzzle = makePuzzle(EMPTY_5X5, {2, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {1, 0, rowThree, 0, 0});
        puzzle.cells[5][5] = Cell{PIECE_SINGLE, 0};  // a player's piece is no part of the puzzle
        const PuzzleState before = puzzle;
        CSolutionCheckDialog dialog(composedPart(puzzle));
        dialog.show();
        QTRY_VERIFY(dialog.findChild<QLabel*>()->text().startsWith(answer));
        QVERIFY(!dialog.working());
        QCOMPARE(int(dialog.found().solutions.size()), solutions);
        QCOMPARE(dialog.findChildren<CBoardPicture*>().size(), solutions);
        if (solutions == 2) {
            const auto& found = dialog.found().solutions;
            QCOMPARE(int(differingCells(composedPart(puzzle), found[0], found[1]).size()), 4);  // the four corners of the square
        }
        QCOMPARE(puzzle, before);
    }

    void uniquePuzzleShowsItsOneSolution()
    {
        const PuzzleState puzzle = makePuzzle(EMPTY_5X5, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0});
        CSolutionCheckDialog dialog(composedPart(puzzle));
        QTRY_COMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("この問題の解は一つだけです。"));
        QCOMPARE(dialog.found().solutions.at(0)[3][2].piece, PIECE_SINGLE);
        QCOMPARE(dialog.findChildren<CBoardPicture*>().size(), 1);
    }

    // Run at scale factors 1 and 2: at 2 a 20 x 20 board at full size
    // would not fit the 1280 x 1024 screen.
    void largeBoardsFitTheScreenSideBySideWithTheirDifferences()
    {
        // Two submarines in columns 18 and 20, rows 1 and 3.
        Clues columns(20, 0);
        Clues rows(20, 0);
        columns[17] = columns[19] = rows[0] = rows[2] = 1;
        const PuzzleState puzzle = makePuzzle(Picture(20, std::string(20, '.')), {2, 0, 0, 0, 0}, columns, rows);
        CSolutionCheckDialog dialog(composedPart(puzzle));
        dialog.show();
        QTRY_VERIFY(!dialog.working());
        const QList<CBoardPicture*> pictures = dialog.findChildren<CBoardPicture*>();
        QCOMPARE(pictures.size(), 2);
        const QRect room = dialog.screen()->availableGeometry();
        QTRY_VERIFY2(room.contains(dialog.frameGeometry()), qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
        QVERIFY(pictures[0]->cell() >= CBoardPicture::SMALLEST_CELL);
        const auto placeOf = [&dialog](const QWidget* widget) { return QRect(widget->mapTo(&dialog, QPoint()), widget->size()); };
        QVERIFY(placeOf(pictures[0]).right() < placeOf(pictures[1]).left());  // side by side
        const auto& found = dialog.found().solutions;
        const std::vector<BoardCell> differing = differingCells(composedPart(puzzle), found[0], found[1]);
        QCOMPARE(int(differing.size()), 4);
        for (const CBoardPicture* picture : pictures) {
            QVERIFY(dialog.rect().contains(placeOf(picture)));
            for (const BoardCell& cell : differing) QVERIFY(picture->rect().contains(picture->cellArea(cell)));
        }
        // The close button is on screen, below the pictures.
        auto* close = dialog.findChild<QPushButton*>();
        QCOMPARE(close->text(), QStringLiteral("閉じる"));
        QVERIFY(dialog.rect().contains(placeOf(close)));
    }

    void cancelStopsTheCheckAndCloses()
    {
        PuzzleState puzzle = emptyPuzzle(20, 20);  // no numbers: many solutions, found at once or stopped
        CSolutionCheckDialog dialog(composedPart(puzzle));
        dialog.show();
        dialog.reject();
        QVERIFY(!dialog.working());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(SolutionCheckTest)
#include "solution_check_test.moc"
