/*
 * Asks for the options of a new puzzle in one dialog and makes the puzzle behind a second. In the
 * first, the size fields drive the fleet counts until one is edited, accept checks what the field
 * ranges cannot, and options() gathers the values. The second copies those options and starts its
 * job in the constructor. From then on the worker and the window share the progress values, which
 * ticks turn into text and a bar. The result belongs to the worker until the job has ended or been
 * stopped; only then does the dialog read or replace it and close.
 */
#include "app/puzzle_maker_dialog.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/platform.h"

namespace {

// The fleet's fields, longest ship first as the rules name them.
constexpr int FLEET_ORDER[FLEET_KINDS] = {4, 3, 2, 1, 0};
// Indexed by kind, not by column: column 0 shows kind 4, 空母.
const char* const FLEET_NAMES[FLEET_KINDS] = {"潜水艦", "駆逐艦", "巡洋艦", "戦艦", "空母"};

// A spin box pulls any value set from code into its range, so a size or default count outside the
// limits is cut to the nearest one.
QSpinBox* countField(int lowest, int highest, QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    field->setRange(lowest, highest);
    return field;
}

QString stageText(MakerStage stage)
{
    switch (stage) {
    case MakerStage::Starting: break;
    case MakerStage::PlacingFleet: return QStringLiteral("艦隊を配置しています");
    case MakerStage::GivingCells: return QStringLiteral("解が一つになるまでマスを与えています");
    case MakerStage::TakingAway: return QStringLiteral("手掛かりを減らしています");
    }
    // Serves Starting, and also any value that is none of the enumerators.
    return QStringLiteral("準備しています");
}

}  // namespace

QString levelText(DifficultyLevel level) { return QString::fromUtf8(difficultyNameJapanese(level)); }

// The seed for an empty field is drawn once, here, and kept below 1000000000, so it has at most
// nine digits.
CPuzzleMakerDialog::CPuzzleMakerDialog(int width, int height, QWidget* parent)
    : QDialog(parent),
      width_(countField(MIN_BOARD_SIZE, MAX_BOARD_SIZE, this)),
      height_(countField(MIN_BOARD_SIZE, MAX_BOARD_SIZE, this)),
      level_(new QComboBox(this)),
      seed_(new QLineEdit(this)),
      removeNumbers_(new QCheckBox(QStringLiteral("線の数字も減らす"), this)),
      randomSeed_(QRandomGenerator::global()->generate() % 1000000000u)
{
    setWindowTitle(QStringLiteral("問題の自動作成"));
    setFont(dialogFont());
    auto* form = new QFormLayout;
    // The size must be in its fields before followDefaultFleet reads them below.
    width_->setValue(width);
    height_->setValue(height);
    form->addRow(QStringLiteral("横サイズ（5～20）"), width_);
    form->addRow(QStringLiteral("縦サイズ（5～20）"), height_);

    auto* fleet = new QGridLayout;
    for (int column = 0; column < FLEET_KINDS; ++column) {
        const int kind = FLEET_ORDER[column];
        fleet_[std::size_t(kind)] = countField(0, maxFleetCount(kind), this);
        fleet->addWidget(new QLabel(QString::fromUtf8(FLEET_NAMES[kind]), this), 0, column, Qt::AlignHCenter);
        fleet->addWidget(fleet_[std::size_t(kind)], 1, column);
    }
    form->addRow(QStringLiteral("艦隊"), fleet);
    followDefaultFleet();
    for (QSpinBox* field : fleet_) {
        // Any change that is not made under a signal blocker counts as the composer's, one made
        // from code through fleetField() included. Nothing in this class sets the flag back.
        connect(field, &QSpinBox::valueChanged, this, [this] { fleetChanged_ = true; });
    }
    connect(width_, &QSpinBox::valueChanged, this, &CPuzzleMakerDialog::followDefaultFleet);
    connect(height_, &QSpinBox::valueChanged, this, &CPuzzleMakerDialog::followDefaultFleet);

    for (const DifficultyLevel level :
         {DifficultyLevel::Easy, DifficultyLevel::Medium, DifficultyLevel::Hard, DifficultyLevel::Expert}) {
        // The level travels as the item's data, which options() casts back, so the order and
        // wording of the list can change freely.
        level_->addItem(levelText(level), int(level));
    }
    form->addRow(QStringLiteral("難しさ"), level_);
    removeNumbers_->setToolTip(QStringLiteral("大きな盤では時間がかかることがあります"));
    form->addRow(QString(), removeNumbers_);
    seed_->setPlaceholderText(QStringLiteral("空欄なら毎回ちがう問題"));
    form->addRow(QStringLiteral("ｼｰﾄﾞ"), seed_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* make = buttons->addButton(QStringLiteral("作成"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    // The call is virtual: it reaches the accept below, which can refuse and leave the dialog
    // open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Tab goes down the form as it reads, the fleet from left to right,
    // instead of in the order the fields were made.
    std::vector<QWidget*> order{width_, height_};
    for (const int kind : FLEET_ORDER) order.push_back(fleet_[std::size_t(kind)]);
    order.insert(order.end(), {level_, removeNumbers_, seed_, make, cancel});
    // Each call puts one field behind the one before it, so the chain has to be built from front
    // to back.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void CPuzzleMakerDialog::followDefaultFleet()
{
    if (fleetChanged_) return;
    const FleetCounts counts = defaultFleet(width_->value(), height_->value());
    for (int kind = 0; kind < FLEET_KINDS; ++kind) {
        // Without the blocker, setValue would emit valueChanged and set fleetChanged_, and the
        // fleet would stop following after its first update.
        const QSignalBlocker quiet(fleet_[std::size_t(kind)]);  // not the composer's change
        fleet_[std::size_t(kind)]->setValue(counts[std::size_t(kind)]);
    }
}

MakerOptions CPuzzleMakerDialog::options() const
{
    MakerOptions options;
    options.width = width_->value();
    options.height = height_->value();
    FleetCounts counts{};
    for (int kind = 0; kind < FLEET_KINDS; ++kind) counts[std::size_t(kind)] = fleet_[std::size_t(kind)]->value();
    options.fleet = counts;
    options.level = DifficultyLevel(level_->currentData().toInt());
    const QString seed = seed_->text().trimmed();
    // Text that is not a number would read as 0 here, but accept does not let such text through.
    // Leading zeros do not matter: "007" is seed 7.
    options.seed = seed.isEmpty() ? randomSeed_ : seed.toULongLong();
    options.removeNumbers = removeNumbers_->isChecked();
    return options;
}

void CPuzzleMakerDialog::accept()
{
    const QString seed = seed_->text().trimmed();
    bool isNumber = true;
    // An empty field skips the test and stays valid. Letters fail it, and so does a number too
    // large for 64 bits.
    if (!seed.isEmpty()) seed.toULongLong(&isNumber);
    if (!isNumber) {
        showMessage(this, QStringLiteral("ｼｰﾄﾞには 0 以上の整数を入力するか、空欄にしてください。"));
        seed_->setFocus();
        seed_->selectAll();
        return;
    }
    // Each count may be 0 on its own, so only this test rules out a fleet without ships.
    if (std::all_of(fleet_.begin(), fleet_.end(), [](const QSpinBox* field) { return field->value() == 0; })) {
        showMessage(this, QStringLiteral("艦隊に船を一隻以上入れてください。"));
        fleet_[0]->setFocus();
        return;
    }
    QDialog::accept();
}

CPuzzleMakerProgress::CPuzzleMakerProgress(const MakerOptions& options, QWidget* parent)
    : QDialog(parent), options_(options), message_(new QLabel(this)), bar_(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("問題の自動作成"));
    setFont(dialogFont());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(bar_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(420);

    // Both signals are connected before the job starts, so that its end cannot be missed.
    connect(&maker_, &CBackgroundJob::tick, this, &CPuzzleMakerProgress::showProgress);
    connect(&maker_, &CBackgroundJob::ended, this, &CPuzzleMakerProgress::showOutcome);
    // The worker uses four members of this dialog through the captured pointer, so the dialog must
    // not go away while the job runs.
    maker_.start([this] { result_ = makePuzzle(options_, &cancel_, &progress_); });
    // Fills the message and the bar at once instead of leaving them blank until the first tick.
    showProgress();
}

void CPuzzleMakerProgress::showOutcome()
{
    if (result_.made) {
        accept();
    } else {
        // Named with its class to bypass the override below, which would replace the maker's own
        // stop reason with Cancelled.
        QDialog::reject();
    }
}

void CPuzzleMakerProgress::reject()
{
    // The job has to stop before result_ is replaced, since its function writes the same member.
    // Cancelling wins even over a puzzle that was finished just before.
    maker_.stop();
    result_ = {std::nullopt, std::nullopt, StopReason::Cancelled};
    QDialog::reject();
}

void CPuzzleMakerProgress::showProgress()
{
    // The values are loaded one after another while the worker goes on, so they may belong to
    // slightly different moments; that is enough for a display.
    const int attempt = progress_.attempt.load();
    const int attempts = progress_.attempts.load();
    QString text = QStringLiteral("%1（経過 %2 秒、Esc で中止）")
                       .arg(stageText(progress_.stage.load()))
                       .arg(maker_.elapsedSeconds());
    // The first attempt is not mentioned; the second of five shows "2 / 5 回目".
    if (attempt > 1) text += QStringLiteral("\n艦隊の配置をやり直しています（%1 / %2 回目）").arg(attempt).arg(attempts);
    message_->setText(text);
    const int total = progress_.total.load();
    // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 is shown as 0 of
    // 1.
    bar_->setRange(0, std::max(total, 1));
    // QProgressBar ignores a value outside its range, so a count that runs ahead of the total is
    // cut to it: 7 of 5 shows as full.
    bar_->setValue(std::clamp(progress_.done.load(), 0, std::max(total, 1)));
}
