/*
 * Rates a puzzle on a background job while the dialog shows the elapsed time, then puts the answer
 * in the same message line. The job writes rating_, and rated_ tells the window's side when it may
 * be read.
 */
#include "app/rating_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "app/platform.h"

CRatingDialog::CRatingDialog(const ComposedPuzzle& puzzle, QWidget* parent) : QDialog(parent), puzzle_(puzzle)
{
    const WorkingDialogFrame frame = frameWorkingDialog(*this, QStringLiteral("難易度を調べる"));
    message_ = frame.message;
    button_ = frame.button;

    connect(&job_, &CBackgroundJob::tick, this, &CRatingDialog::showProgress);
    connect(&job_, &CBackgroundJob::ended, this, &CRatingDialog::showAnswer);
    job_.start([this] { rating_ = ratePuzzle(puzzle_, &cancel_); });
    showProgress();
}

void CRatingDialog::reject()
{
    // Stopped first, so that the job is not left running behind a closed dialog.
    job_.stop();
    QDialog::reject();
}

void CRatingDialog::showProgress()
{
    message_->setText(QStringLiteral("難易度を調べています…（経過 %1 秒、Esc で中止）").arg(job_.elapsedSeconds()));
}

QString CRatingDialog::answer() const
{
    // Until the job has ended, rating_ may still be changing, so there is no answer to give.
    if (!rated_) return {};
    switch (rating_.end) {
    case DeductionsEnd::NotUnique: return QStringLiteral("この問題は解が一つに決まりません。");
    case DeductionsEnd::NoSolution: return QStringLiteral("この問題には解がありません。");
    case DeductionsEnd::BeyondDeductions: return QStringLiteral("この問題はこのプログラムの推理では解けません。");
    // Only a solved puzzle goes on to the level, score and step counts.
    case DeductionsEnd::Solved: break;
    }
    const StepCounts& steps = rating_.steps;
    return QStringLiteral("難易度：%1（スコア %2）\n\n"
                          "ルールの適用：%3 巡（%4 手）\n"
                          "一マスの仮定：%5 回\n"
                          "二マスの仮定：%6 回\n"
                          "数のない線の仮定：%7 回\n"
                          "船の置き方の探索：%8 手")
        .arg(QString::fromUtf8(difficultyNameJapanese(rating_.level)))
        .arg(rating_.score)
        .arg(steps.ruleRounds)
        .arg(steps.ruleSteps)
        .arg(steps.oneCellTrials)
        .arg(steps.twoCellTrials)
        .arg(steps.boundTrials)
        .arg(steps.placements);
}

void CRatingDialog::showAnswer()
{
    // Set before answer() is called, which would otherwise return an empty text.
    rated_ = true;
    message_->setText(answer());
    button_->setText(QStringLiteral("閉じる"));
    // The answer can take seven lines where the progress took one.
    adjustSize();
}
