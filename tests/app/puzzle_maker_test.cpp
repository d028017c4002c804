// The puzzle maker in the window: the question about unsaved work before
// its dialog, the dialog's tab order, a made puzzle replaces the open one
// in creation mode, a cancelled or failed one leaves it alone.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "app/commands.h"
#include "app/main_frame.h"
#include "tests/app/main_frame_fixture.h"
#include "app/puzzle_maker_dialog.h"
#include "app/tavrolin_app.h"
#include "exact/solution_count.h"
#include "tests/app/message_box_catcher.h"
#include "view/tavrolin_view.h"

namespace {

// Gives null when no such dialog is visible. The visibility check keeps a dialog that was closed
// but not yet deleted from being found.
template <typename Dialog>
Dialog* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Fills the maker's dialog when it shows, and presses 作成.
void answerMakerDialog(int width, int height, DifficultyLevel level, const QString& seed)
{
    // Call this before the command: the timer fires in the dialog's event loop while routeCommand
    // waits. The arguments are captured by value because this function has returned by then. A
    // failed QVERIFY leaves just the lambda.
    QTimer::singleShot(20, [=] {
        CPuzzleMakerDialog* dialog = shownDialog<CPuzzleMakerDialog>();
        QVERIFY(dialog);
        dialog->widthField()->setValue(width);
        dialog->heightField()->setValue(height);
        // Relies on the list showing the levels in the order of the enum.
        dialog->levelField()->setCurrentIndex(int(level));
        dialog->seedField()->setText(seed);
        dialog->accept();
    });
}

}  // namespace

class PuzzleMakerTest : public QObject, protected MainFrameFixture {
    Q_OBJECT

private slots:
    void cleanup() { frame.reset(); }

    void madePuzzleOpensInCreationMode()
    {
        start();
        answerMakerDialog(8, 7, DifficultyLevel::Medium, QStringLiteral("42"));
        frame->routeCommand(CMD_MAKE_PUZZLE);

        MakerOptions options;
        options.width = 8;
        options.height = 7;
        options.level = DifficultyLevel::Medium;
        options.seed = 42;
        // The same size, level and seed must give the same puzzle here as in the window. The
        // fields not set here keep their defaults, which have to agree with those of the dialog.
        const MakerResult expected = makePuzzle(options);
        QVERIFY(expected.made);
        QCOMPARE(state, creationState(expected.made->puzzle));  // the maker's puzzle, with the board's default fleet
        QCOMPARE(state.editMode, MODE_CREATE);
        QCOMPARE(state.moveCount, 0);
        // The 2 leaves room for a second solution to be found, so a size of one means that the
        // solution is unique.
        QCOMPARE(int(countExactSolutions(expected.made->puzzle, 2).solutions.size()), 1);
        QCOMPARE(session->assistance().notice, std::string("自動作成：ふつう（ｼｰﾄﾞ 42）"));
        // A made puzzle is work a close would lose.
        QVERIFY(session->hasUnsavedWork());
    }

    void cancelLeavesTheOpenPuzzle()
    {
        start();
        // A copy of the whole puzzle, so the comparison at the end notices a change in its cells,
        // numbers or mode.
        const PuzzleState before = state;
        // Seed 1 tries a dozen fleet placements at this size and level:
        // seconds of work, still going when Escape comes.
        answerMakerDialog(20, 20, DifficultyLevel::Hard, QStringLiteral("1"));
        // Counted from now, like the 20 ms of the dialog timer above, so Escape comes about 280 ms
        // after the dialog is accepted. The progress window must still be open then, or the
        // QVERIFY fails.
        QTimer::singleShot(300, [] {
            CPuzzleMakerProgress* progress = shownDialog<CPuzzleMakerProgress>();
            QVERIFY(progress);
            QTest::keyClick(progress, Qt::Key_Escape);
        });
        const MessageBoxCatcher catcher;
        frame->routeCommand(CMD_MAKE_PUZZLE);
        QCOMPARE(state, before);
        QVERIFY(catcher.message().isEmpty());  // a cancel needs no word
    }

    void levelOutOfReachSaysSoAndLeavesThePuzzle()
    {
        start();
        const PuzzleState before = state;
        QTimer::singleShot(20, [] {
            CPuzzleMakerDialog* dialog = shownDialog<CPuzzleMakerDialog>();
            QVERIFY(dialog);
            dialog->levelField()->setCurrentIndex(int(DifficultyLevel::Hard));
            // Starts at 1 and so leaves kind 0 with its ships. A fleet of one-cell ships cannot
            // reach the hard level.
            for (int kind = 1; kind < FLEET_KINDS; ++kind) dialog->fleetField(kind)->setValue(0);  // submarines only
            dialog->accept();
        });
        const MessageBoxCatcher catcher;
        frame->routeCommand(CMD_MAKE_PUZZLE);
        // section('|', 1) drops the caption and keeps the text: "a|b" gives "b".
        QCOMPARE(catcher.message().section('|', 1),
                 QString::fromStdString(makerErrorMessageJapanese(MakerError::LevelNotReachable)));
        QCOMPARE(state, before);
    }

    void unsavedWorkIsAskedAboutBeforeTheDialogOpens()
    {
        start();
        // Edits a column number without a mouse event, which is enough to make the work unsaved.
        session->press(MouseButton::Left, {HIT_COL_CLUE, 2, 0, 0});
        QVERIFY(session->hasUnsavedWork());
        bool dialogShown = false;
        // Repeats instead of firing once, because the moment at which a dialog might open is
        // unknown. It also rejects one that does open; otherwise routeCommand would not return and
        // the test could not report it.
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&dialogShown] {
            if (CPuzzleMakerDialog* dialog = shownDialog<CPuzzleMakerDialog>()) {
                dialogShown = true;
                dialog->reject();
            }
        });
        watcher.start(10);
        const MessageBoxCatcher catcher;  // closes the question without an answer: cancelled
        frame->routeCommand(CMD_MAKE_PUZZLE);
        QVERIFY(catcher.message().contains(QStringLiteral("保存しますか")));
        QVERIFY(!dialogShown);
    }

    void tabGoesDownTheFormInReadingOrder()
    {
        CPuzzleMakerDialog dialog(10, 10);
        dialog.show();
        // Keyboard focus needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.widthField()->setFocus();
        QList<QWidget*> expected{dialog.widthField(), dialog.heightField()};
        for (int kind = FLEET_KINDS - 1; kind >= 0; --kind) expected << dialog.fleetField(kind);  // carriers first, as shown
        expected << dialog.levelField() << dialog.findChild<QCheckBox*>() << dialog.seedField();
        QList<QWidget*> visited;
        // The focus is noted before each Tab, so the list begins with the width field. There are
        // as many Tabs as fields, and the last one leaves the seed field for the button checked
        // below.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
        auto* make = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(make);
        QCOMPARE(make->text(), QStringLiteral("作成"));
    }

    void badSeedIsRefusedInTheDialog()
    {
        CPuzzleMakerDialog dialog(10, 10);
        // The text starts with digits, so it also shows that the seed is not cut down to 12.
        dialog.seedField()->setText(QStringLiteral("12a"));
        const MessageBoxCatcher catcher;
        dialog.accept();
        QVERIFY(catcher.message().contains(QStringLiteral("ｼｰﾄﾞには")));
        // A refused accept leaves the result at its initial value, which is not Accepted.
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
};

QTEST_MAIN(PuzzleMakerTest)
#include "puzzle_maker_test.moc"
