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

// A small picture of a solved board; marked cells get a red frame. Its
// cells are as large as the screen lets them be (fitBoardPictures).
class CBoardPicture : public QWidget {
    Q_OBJECT

public:
    static constexpr int LARGEST_CELL = 14;  // pixels a cell takes where there is room
    static constexpr int SMALLEST_CELL = 4;  // still shows a piece and a red frame

    CBoardPicture(const ComposedPuzzle& puzzle, const CellTable& board, const std::vector<BoardCell>& marked,
                  QWidget* parent = nullptr);

    void setCell(int pixels);
    int cell() const { return cell_; }
    int columns() const { return width_; }
    int rows() const { return height_; }
    // Where the cell is drawn, in the picture's pixels.
    QRect cellArea(const BoardCell& cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int width_;
    int height_;
    int cell_ = LARGEST_CELL;
    CellTable board_;
    std::vector<BoardCell> marked_;
};

// Gives the dialog's board pictures, laid out side by side in one row, the
// largest cells (up to LARGEST_CELL) with which the whole dialog, its frame
// included, fits the available area of its screen, and moves the dialog
// into that area; for any dialog that shows boards side by side.
void fitBoardPictures(QDialog& dialog, const QList<CBoardPicture*>& pictures);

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
    QLabel* message_ = nullptr;
    QPushButton* button_ = nullptr;
    CBackgroundJob check_{[this] { cancel_.cancel(); }, 1000};  // last: stopped before what it writes goes
};
