/*
 * Builds the message boxes, file dialogs, fonts and pixel measures that the program's windows
 * share. Each message box takes the same path: it is constructed with its caption, given its
 * buttons, widened for that caption, run modally, and then asked which button was clicked where
 * the answer matters. Opening and saving go through one helper that differs only by mode. The two
 * window helpers compare a window's frame geometry with its plain geometry to learn what the
 * window manager adds. Nothing is kept between calls but the default locale and the translator
 * installed in the application.
 */
#include "app/platform.h"

#include <algorithm>

#include <QApplication>
#include <QVBoxLayout>
#include <QLabel>
#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

// A message box as wide as its caption needs.
void widenForCaption(QMessageBox& box)
{
    // QMessageBox works out its own size, so the width has to be forced through its layout. Where
    // that is not a grid, the box keeps its usual width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    // The spacer has no height and spans all columns of a new last row, so it widens the box
    // without showing. The layout takes ownership of it.
    grid->addItem(new QSpacerItem(captionRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

std::optional<QString> askFile(QWidget* parent, const FileType& type, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // ExistingFile accepts only a file that is there; saving needs AnyFile so that a new name can
    // be typed.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt reads the patterns from the parentheses, so the pattern "*.tvr" must end up as "name
    // (*.tvr)".
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(type.name, type.pattern));
    dialog.setDefaultSuffix(type.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void useJapaneseInQtDialogs()
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // The application owns the translator, because installTranslator keeps only a pointer and the
    // texts are looked up long after this function returns.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Without a matching translation file nothing is installed, and Qt's texts stay as they were.
    if (translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

int captionRoom(const QString& caption)
{
    constexpr int TITLE_BAR_BUTTONS = 120;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // A 10-point application font is measured as 12.5-point bold; a caption 200 pixels wide in it
    // gives 320 with the room for buttons.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + TITLE_BAR_BUTTONS;
}

std::optional<QString> askFileToOpen(QWidget* parent, const FileType& type)
{
    return askFile(parent, type, QFileDialog::AcceptOpen);
}

std::optional<QString> askFileToSave(QWidget* parent, const FileType& type)
{
    return askFile(parent, type, QFileDialog::AcceptSave);
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

void showMessage(QWidget* parent, const QString& text, MessageKind kind)
{
    QMessageBox box(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information, APPLICATION_TITLE,
                    text, QMessageBox::Ok, parent);
    widenForCaption(box);
    box.exec();
}

SaveAnswer askToSaveChanges(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, APPLICATION_TITLE, QStringLiteral("問題の変更が保存されていません。\n保存しますか？"),
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("保存しない"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    widenForCaption(box);
    box.exec();
    // Esc and the close box count as the reject button, so whatever is not an explicit save or
    // discard ends as Cancel and no changes are dropped.
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

bool askToReplaceWriteProtected(QWidget* parent, const QString& path)
{
    QMessageBox box(QMessageBox::Warning, APPLICATION_TITLE,
                    QStringLiteral("このファイルは書き込み禁止になっています。\n%1\n上書きしますか？").arg(path),
                    QMessageBox::NoButton, parent);
    QPushButton* replace = box.addButton(QStringLiteral("上書き"), QMessageBox::AcceptRole);
    // Enter chooses Cancel here, unlike in askToSaveChanges, so a protected file is replaced only
    // on a deliberate click.
    box.setDefaultButton(box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole));
    widenForCaption(box);
    box.exec();
    return box.clickedButton() == replace;
}

QSize windowFrame(const QWidget& window)
{
    const auto frameOf = [](const QWidget& shown) { return shown.frameGeometry().size() - shown.geometry().size(); };
    const QSize own = frameOf(window);
    // Both geometries are equal while a window has no frame yet. The parent may be a widget deep
    // inside its window, hence the step up to window().
    if (own.isNull() && window.parentWidget() != nullptr) return frameOf(*window.parentWidget()->window());
    return own;
}

void keepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    const QSize outer = window.size() + windowFrame(window);
    const QPoint place = window.frameGeometry().topLeft();
    // QRect::right() is the last pixel inside, so 1 is added: on a screen from 0 to 1919, a window
    // 400 wide may start at 1520 at most. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp forbids; a window larger than the screen then starts at its
    // left or top edge.
    const QPoint inside(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
                        std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    if (inside != place) window.move(inside);
}

WorkingDialogFrame frameWorkingDialog(QDialog& dialog, const QString& caption)
{
    dialog.setWindowTitle(caption);
    dialog.setFont(dialogFont());
    // The dialog owns all three, so the returned pointers are valid only as long as it lives.
    const WorkingDialogFrame frame{new QVBoxLayout(&dialog), new QLabel(&dialog),
                                   new QPushButton(QStringLiteral("キャンセル"), &dialog)};
    frame.layout->addWidget(frame.message);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(frame.button, QDialogButtonBox::RejectRole);
    frame.layout->addWidget(buttons);
    // The reject call is virtual, so a dialog that overrides it, as CRatingDialog does to stop its
    // job, gets the click first. The button box's own rejected signal stays unconnected, which
    // keeps it to one call for each click.
    QObject::connect(frame.button, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.setMinimumWidth(320);
    return frame;
}

int runModal(QDialog& dialog) { return dialog.exec() == QDialog::Accepted ? ID_OK : ID_CANCEL; }

QFont dialogFont()
{
    const QStringList installed = QFontDatabase::families();
    QString family = QStringLiteral("ＭＳ Ｐゴシック");
    if (!installed.contains(family)) {
        family.clear();
        // The first installed name wins, so the order is the order of preference.
        for (const char* gothic : {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic"}) {
            if (installed.contains(QString::fromUtf8(gothic))) {
                family = QString::fromUtf8(gothic);
                break;
            }
        }
        // Reached with an empty family only when no listed face is installed. If no family
        // supports Japanese either, the name stays empty and the choice is left to Qt.
        if (family.isEmpty() && !QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
            family = QFontDatabase::families(QFontDatabase::Japanese).constFirst();
        }
    }
    QFont font(family);
    font.setPointSize(9);
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
{
    // The average width of the Latin letters, rounded up, as the dialog
    // templates were measured with.
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The string has 52 letters, so dividing by 26 gives twice the average, and adding 1 before
    // halving rounds it to the nearest pixel: 350 gives 13 and then 7, 330 gives 12 and then 6.
    averageWidth_ = (letters / 26 + 1) / 2;
    height_ = metrics.height();
}

// Multiplying first keeps the fraction: 50 units at an average width of 6 give 75 pixels, where 6
// / 4 taken first would give 50.
int DialogUnits::horizontal(int units) const { return units * averageWidth_ / 4; }

int DialogUnits::vertical(int units) const { return units * height_ / 8; }

// Position and size are rounded down separately, so edges can differ by a pixel from a converted
// sum: at an average width of 7, x 1 and width 1 end at 2, while 2 units give 3.
QRect DialogUnits::toPixels(int x, int y, int width, int height) const
{
    return QRect(horizontal(x), vertical(y), horizontal(width), vertical(height));
}
