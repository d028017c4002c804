// The rating dialog: the level, the score and the count of each kind of
// step, or why a puzzle cannot be rated.
#include <QLabel>
#include <QTest>

#include "app/rating_dialog.h"
#include "tests/support/board_pictures.h"

class RatingDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheLevelScoreAndStepsOrWhyNot_data()
    {
        QTest::addColumn<int>("fleetOfCarriers");  // 0: one submarine with its numbers
        QTest::addColumn<QString>("answer");
        QTest::newRow("rated") << 0 << QStringLiteral("難易度：やさしい（スコア ");
        QTest::newRow("not unique") << 3 << QStringLiteral("この問題は解が一つに決まりません。");
    }

    void showsTheLevelScoreAndStepsOrWhyNot()
    {
        QFETCH(int, fleetOfCarriers);
        QFETCH(QString, answer);
        const PuzzleState puzzle =
            fleetOfCarriers == 0
                ? makePuzzle(Picture(5, "....."), {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0})
                : makePuzzle(Picture(5, "....."), {0, 0, 0, 0, fleetOfCarriers});
        CRatingDialog dialog(composedPart(puzzle));
        dialog.show();
        QTRY_VERIFY(!dialog.working());
        QVERIFY2(dialog.answer().startsWith(answer), qPrintable(dialog.answer()));
        QCOMPARE(dialog.findChild<QLabel*>()->text(), dialog.answer());
        if (fleetOfCarriers == 0) QVERIFY(dialog.answer().contains(QStringLiteral("一マスの仮定：0 回")));
    }
};

QTEST_MAIN(RatingDialogTest)
#include "rating_dialog_test.moc"
