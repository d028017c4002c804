// The step-by-step solution (ﾂｰﾙ → 解き方を見る): the composed puzzle's
// solution as the program's deductions find it, one step at a time, with
// the cells of the step and what its reason names marked on the board and
// the reason in full. Worked out on a worker thread; changes nothing of the
// puzzle.
#pragma once

#include <vector>

#include <QDialog>

#include "play/solve_explanation.h"
#include "view/background_job.h"

class QLabel;
class QPushButton;

// The board of one step: the pieces decided so far, the line numbers, the
// step's cells framed and what its reason names marked. Its cells are
// sized so that the whole board fits the room it is given.
class CExplanationBoard : public QWidget {
    Q_OBJECT

public:
    CExplanationBoard(const ComposedPuzzle& puzzle, QWidget* parent = nullptr);

    // Shows the board as the step left it (nothing: the start).
    void showBoard(const CellTable& board, const ExplainedStep* step);
    // The largest cell (in pixels) with which the board fits into `room`.
    void fitInto(const QSize& room);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF cellSquare(int x, int y) const;
    QRectF columnNumberSquare(int x) const;
    QRectF rowNumberSquare(int y) const;

    ComposedPuzzle puzzle_;
    CellTable board_;
    std::optional<ExplainedStep> step_;
    int cell_ = 28;
};

// Cancel (or Esc) while the explanation is worked out stops it and closes
// the dialog. Keys: Home and End go to the start and the end, Left (Page
// Up) and Right (Page Down, Space) one step back and on.
class CExplanationDialog : public QDialog {
    Q_OBJECT

public:
    explicit CExplanationDialog(const ComposedPuzzle& puzzle, QWidget* parent = nullptr);

    // Until the explanation is worked out and shown.
    bool working() const { return boards_.empty(); }
    int stepCount() const { return int(explanation_.steps.size()); }
    int shownStep() const { return shown_; }
    // Shows the board after `step` steps (0: the start), within the count.
    void showStep(int step);
    QString reasonText() const;

    void reject() override;

private:
    void showProgress();
    void showExplanation();

    ComposedPuzzle puzzle_;
    PuzzleExplanation explanation_;
    std::vector<CellTable> boards_;  // after each step, the start first
    int shown_ = 0;
    QLabel* message_;
    QLabel* counter_;
    QLabel* reason_;
    CExplanationBoard* board_;
    QPushButton* first_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* last_;
    QPushButton* close_;
    CancelToken cancel_;
    CBackgroundJob job_{[this] { cancel_.cancel(); }, 1000};  // last: stopped before what it writes goes
};
