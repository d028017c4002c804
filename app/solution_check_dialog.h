// The composer's check of a puzzle: how many solutions it has (none, one,
// two or more), found by the exact solver on a worker thread, with the
// solutions drawn side by side and the cells where they differ marked.
#pragma once

#include <vector>

#include <QDialog>

#include "exact/solution_count.h"
#include "view/background_job.h"

class QLabel;
class QPushButton;

// A small picture of a solved board; marked cells get a red frame.
class CBoardPicture : public QWidget {
    Q_OBJECT

public:
    CBoardPicture(const ComposedPuzzle& puzzle, const CellTable& board, const std::vector<BoardCell>& marked,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int width_;
    int height_;
    CellTable board_;
    std::vector<BoardCell> marked_;
};

// Changes nothing of the puzzle. Cancel (or Esc) while it works stops the
// check and closes the dialog.
class CSolutionCheckDialog : public QDialog {
    Q_OBJECT

public:
    CSolutionCheckDialog(const ComposedPuzzle& puzzle, QWidget* parent = nullptr);

    bool working() const { return check_.running(); }
    // The answer's text, once the check has ended.
    QString answer() const;
    const SolutionCount& found() const { return found_; }

    void reject() override;

private:
    void showProgress();
    void showAnswer();

    ComposedPuzzle puzzle_;
    SolutionCount found_;
    CancelToken cancel_;
    QLabel* message_;
    QPushButton* button_;
    CBackgroundJob check_{[this] { cancel_.cancel(); }, 1000};  // last: stopped before what it writes goes
};
