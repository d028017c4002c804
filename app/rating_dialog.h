// The rating of the composed puzzle (ﾂｰﾙ → 難易度を調べる): its level and
// score and how many steps of each kind the deductions took, worked out on
// a worker thread. Changes nothing of the puzzle.
#pragma once

#include <QDialog>

#include "generator/puzzle_rating.h"
#include "view/background_job.h"

class QLabel;
class QPushButton;

// Cancel (or Esc) while it works stops the rating and closes the dialog.
class CRatingDialog : public QDialog {
    Q_OBJECT

public:
    explicit CRatingDialog(const ComposedPuzzle& puzzle, QWidget* parent = nullptr);

    bool working() const { return !rated_; }
    // The answer's text, once the rating has ended.
    QString answer() const;

    void reject() override;

private:
    void showProgress();
    void showAnswer();

    ComposedPuzzle puzzle_;
    PuzzleRating rating_;
    bool rated_ = false;
    QLabel* message_ = nullptr;
    QPushButton* button_ = nullptr;
    CancelToken cancel_;
    CBackgroundJob job_{[this] { cancel_.cancel(); }, 1000};  // last: stopped before what it writes goes
};
