// The composer's puzzle maker in the window: a dialog that asks for the
// board, the fleet, the level and a seed, and one that runs the maker on a
// worker thread with its progress shown until it ends or Esc stops it.
#pragma once

#include <array>

#include <QDialog>

#include "generator/puzzle_maker.h"
#include "view/background_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

// The maker's options. The fleet follows the board's default for its size
// until the composer changes one of its counts.
class CPuzzleMakerDialog : public QDialog {
    Q_OBJECT

public:
    // Opens with the size of the board on screen.
    CPuzzleMakerDialog(int width, int height, QWidget* parent = nullptr);

    // The options as the fields hold them; an empty seed field gives a
    // seed of its own, the same each time it is asked for.
    MakerOptions options() const;

    QSpinBox* widthField() const { return width_; }
    QSpinBox* heightField() const { return height_; }
    QSpinBox* fleetField(int kind) const { return fleet_[std::size_t(kind)]; }
    QComboBox* levelField() const { return level_; }
    QLineEdit* seedField() const { return seed_; }

    void accept() override;

private:
    void followDefaultFleet();

    QSpinBox* width_;
    QSpinBox* height_;
    std::array<QSpinBox*, FLEET_KINDS> fleet_{};
    bool fleetChanged_ = false;  // by the composer: it no longer follows the size
    QComboBox* level_;
    QLineEdit* seed_;
    QCheckBox* removeNumbers_;
    std::uint64_t randomSeed_;
};

// Runs the maker; Cancel (or Esc) stops it and closes the dialog. Accepted
// when a puzzle was made.
class CPuzzleMakerProgress : public QDialog {
    Q_OBJECT

public:
    CPuzzleMakerProgress(const MakerOptions& options, QWidget* parent = nullptr);

    const MakerResult& result() const { return result_; }

    void reject() override;

private:
    void showProgress();
    void showOutcome();

    MakerOptions options_;
    CancelToken cancel_;
    MakerProgress progress_;
    MakerResult result_;
    QLabel* message_;
    QProgressBar* bar_;
    CBackgroundJob maker_{[this] { cancel_.cancel(); }, 200};  // last: stopped before what it writes goes
};

// The level's name in the window.
QString levelText(DifficultyLevel level);
