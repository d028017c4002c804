/*
 * Builds fixed-size modal dialogs from static tables of controls measured in dialog units. The
 * base constructor takes each table row through makeControl() for the widget and placeControl()
 * for its pixels, then widens the window if the caption needs it. Ids tie the parts together: they
 * choose a button's action and let control() find a widget again. The size dialog adds two number
 * fields, filled on show and checked on accept; the other dialogs differ only in their table.
 */
#include "app/dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/platform.h"
#include "app/window_commands.h"
#include "model/puzzle_state.h"
#include "view/board_painter.h"

namespace {

constexpr int EDIT_WIDTH_FIELD = 1000;
constexpr int EDIT_HEIGHT_FIELD = 1001;
constexpr int GROWN_EDGE_MARGIN = 2;  // pixels between a grown control and the bottom edge

using C = DialogControl;

// A row reads kind, id, text, x, y, width, height. Id 0 marks a control that is not looked up
// later.
const DialogTemplate ABOUT_TEMPLATE{"ﾊﾞｰｼﾞｮﾝ情報", 102, 61,
    {{C::Icon, 0, "icon", 6, 27, 18, 20},
     {C::Label, 0, "簡易タヴロリン", 6, 6, 65, 8},
     {C::Label, 0, "Version 2.7", 51, 15, 39, 9},
     {C::Button, ID_OK, "OK", 54, 42, 32, 14}}};

const DialogTemplate EXIT_TEMPLATE{"終了確認", 75, 43,
    {{C::Label, 0, "終了しますか？", 15, 6, 48, 9},
     {C::Button, ID_OK, "OK", 3, 24, 33, 14},
     {C::Button, ID_CANCEL, "ｷｬﾝｾﾙ", 39, 24, 33, 14}}};

const DialogTemplate CREATE_HELP_TEMPLATE{"操作方法（作成時）", 174, 103,
    {{C::Label, 0, "マウス左クリック：①隠されている各船数をセットします．", 3, 3, 171, 8},
     {C::Label, 0, "②各列に入る船数をセットします．", 54, 15, 99, 8},
     {C::Label, 0, "③フィールドに船，海をセットします．", 54, 27, 105, 9},
     {C::Label, 0, "マウス右クリック：セットした船，海，数字をクリアします．", 3, 42, 162, 8},
     {C::Label, 0, "数字バークリック：セットする船または数字を選択します．", 3, 57, 165, 9},
     {C::Label, 0, "「全クリア」　　：全ての船，海，数字をクリアします．", 3, 72, 147, 9},
     {C::Label, 0, "「解答モードへ」：解答モードへ移行します．", 3, 87, 126, 9},
     {C::Button, ID_OK, "OK", 135, 81, 33, 14}}};

const DialogTemplate SOLVE_HELP_TEMPLATE{"操作方法（解答時）", 171, 105,
    {{C::Label, 0, "マウス左クリック：フィールドに船，海をセットします．", 3, 3, 150, 8},
     {C::Label, 0, "マウス右クリック：セットした船，海，数字をクリアします．", 3, 18, 162, 8},
     {C::Label, 0, "数字バークリック：セットする船，海を選択します．", 3, 33, 144, 8},
     {C::Label, 0, "「一つ戻る」　　：セットした船，海を一つ戻します．", 3, 48, 141, 8},
     {C::Label, 0, "「最初に戻る」　：解答モードの初期状態に戻ります．", 3, 63, 150, 9},
     {C::Label, 0, "「自動解答」　　：自動解答を行います．", 3, 78, 114, 8},
     {C::Label, 0, "「作製モードへ」：作製モードへ移行します．", 3, 93, 126, 8},
     {C::Button, ID_OK, "OK", 132, 81, 33, 14}}};

const DialogTemplate SIZE_TEMPLATE{"ｻｲｽﾞ変更", 83, 55,
    {{C::Label, 0, "横サイズ（5～20）", 3, 6, 57, 8},
     {C::Edit, EDIT_WIDTH_FIELD, "", 60, 3, 18, 12},
     {C::Label, 0, "縦サイズ（5～20）", 3, 21, 57, 8},
     {C::Edit, EDIT_HEIGHT_FIELD, "", 60, 18, 18, 12},
     {C::Button, ID_OK, "OK", 3, 36, 36, 14},
     {C::Button, ID_CANCEL, "ｷｬﾝｾﾙ", 42, 36, 36, 14}}};

const DialogTemplate RULES_TEMPLATE{"タヴロリン　ルール説明", 171, 105,
    {{C::Label, 0, "・指定数の空母，戦艦，巡洋艦，駆逐艦，潜水艦をすべて　配置しなければいけません", 3, 3, 165, 15},
     {C::Label, 0, "・各船は，タテ・ヨコ・ナナメで接してはいけません", 3, 24, 144, 9},
     {C::Label, 0, "・下，及び右の数字は，その列に隠されている船影数を　表わしています", 3, 39, 159, 18},
     {C::Picture, 0, "rules_correct", 21, 63, 34, 38},
     {C::Picture, 0, "rules_wrong", 78, 63, 34, 38},
     {C::Button, ID_OK, "OK", 129, 81, 36, 14}}};

// One label per line of the key help (the board's keys, then the commands'
// shortcuts), 12 units apart; the OK button at the bottom right.
const DialogTemplate& keysHelpTemplate()
{
    constexpr int FIRST_LINE_Y = 3;
    constexpr int LINE_STEP = 12;
    constexpr int BUTTON_GAP = 4;  // below the place a further line would take
    constexpr int BUTTON_HEIGHT = 14;
    constexpr int BOTTOM_MARGIN = 6;
    // The template's texts point into these.
    static const std::vector<QByteArray> lines = [] {
        std::vector<QByteArray> utf8;
        for (const QString& line : keyHelpLines()) utf8.push_back(line.toUtf8());
        return utf8;
    }();
    // Built once, on the first call, and kept for the life of the program. The rows hold bare
    // pointers into `lines`, so that vector must be static too and must not change afterwards.
    static const DialogTemplate layout = [] {
        DialogTemplate keys{"ｷｰﾎﾞｰﾄﾞ操作", 200, 0, {}};
        int y = FIRST_LINE_Y;
        for (const QByteArray& line : lines) {
            keys.controls.push_back({C::Label, 0, line.constData(), 3, y, 190, 8});
            y += LINE_STEP;
        }
        const int buttonY = y + BUTTON_GAP;
        keys.controls.push_back({C::Button, ID_OK, "OK", 161, buttonY, 33, BUTTON_HEIGHT});
        // The height follows from the line count: with 10 lines y ends at 3 + 10 * 12 = 123, the
        // button sits at 127 and the dialog is 127 + 14 + 6 = 147 units high.
        keys.height = buttonY + BUTTON_HEIGHT + BOTTOM_MARGIN;
        return keys;
    }();
    return layout;
}

// A label spanning more than one text line wraps its words.
bool isMultiLine(const DialogControl& control) { return control.height >= 15; }

// The new widget is a child of the dialog, which deletes it. No layout manages it, so the caller
// has to set its geometry.
QWidget* makeControl(const DialogControl& control, QDialog* dialog)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case C::Label: {
        auto* label = new QLabel(text, dialog);
        label->setWordWrap(isMultiLine(control));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case C::Edit: return new QLineEdit(dialog);
    case C::Button: {
        auto* button = new QPushButton(text, dialog);
        // Qt makes buttons in a dialog auto-default, and Enter would then press whichever has the
        // focus. Switched off, Enter stays with OK.
        button->setAutoDefault(false);
        button->setDefault(control.id == ID_OK);
        // A button with an id other than ID_OK rejects. accept() is virtual, so a click on OK in
        // the size dialog runs that class's check first.
        QObject::connect(button, &QPushButton::clicked, dialog,
                         control.id == ID_OK ? &QDialog::accept : &QDialog::reject);
        return button;
    }
    case C::Picture:
    case C::Icon: {
        // Shown at its natural size, whatever the template reserved.
        auto* picture = new QLabel(dialog);
        // For these two kinds the row's text is the name of the art, not something to display.
        picture->setPixmap(QPixmap::fromImage(loadArt(control.text)));
        return picture;
    }
    }
    return nullptr;
}

// The control's place in pixels: the template's rectangle, grown where the
// text, the picture or the platform's field would otherwise be cut off.
QRect placeControl(const DialogControl& control, QWidget* widget, const DialogUnits& units)
{
    QRect rect = units.toPixels(control.x, control.y, control.width, control.height);
    if (control.kind == C::Picture || control.kind == C::Icon) return QRect(rect.topLeft(), widget->sizeHint());
    if (control.kind == C::Label) {
        auto* label = static_cast<QLabel*>(widget);
        if (label->wordWrap()) {
            // A wrapping label keeps the template's width and grows downwards for the lines its
            // font needs; a single-line label may grow both ways.
            rect.setHeight(std::max(rect.height(), label->heightForWidth(rect.width())));
        } else {
            rect.setSize(rect.size().expandedTo(label->sizeHint()));
        }
    } else {
        // Fields and buttons keep the template's width and grow in height alone, so neighbours in
        // the same row don't overlap.
        rect.setHeight(std::max(rect.height(), widget->minimumSizeHint().height()));
    }
    return rect;
}

}  // namespace

CTemplateDialog::CTemplateDialog(const DialogTemplate& layout, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(layout.caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The font comes before the units, which are computed from it, and before the children, which
    // inherit it and measure their text with it.
    setFont(dialogFont());
    const DialogUnits units(font());
    QSize size(units.horizontal(layout.width), units.vertical(layout.height));
    for (const DialogControl& control : layout.controls) {
        QWidget* widget = makeControl(control, this);
        if (control.id != 0) widget->setProperty("controlId", control.id);
        const QRect rect = placeControl(control, widget, units);
        widget->setGeometry(rect);
        // QRect::right() and bottom() name the last pixel inside, hence the + 1: a control at x 10
        // with width 20 has right() 29 and its edge at 30. The dialog grows to hold the control
        // plus a margin, and never shrinks below the template.
        size = size.expandedTo(QSize(rect.right() + 1 + units.horizontal(3),
                                     rect.bottom() + 1 + GROWN_EDGE_MARGIN));
    }
    // A dialog too narrow for its caption grows, its controls in the middle.
    const int room = captionRoom(windowTitle());
    if (size.width() < room) {
        // Half of the missing width goes to the left: a dialog 150 wide needing 200 moves its
        // controls by 25.
        const int shift = (room - size.width()) / 2;
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->move(child->pos() + QPoint(shift, 0));
        size.setWidth(room);
    }
    setFixedSize(size);
}

QWidget* CTemplateDialog::control(int id) const
{
    // A child without the property reads as 0, so ask for non-zero ids only. An id that is not in
    // the template gives null.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->property("controlId").toInt() == id) return child;
    }
    return nullptr;
}

CAboutDialog::CAboutDialog(QWidget* parent) : CTemplateDialog(ABOUT_TEMPLATE, parent) {}
CExitConfirmDialog::CExitConfirmDialog(QWidget* parent) : CTemplateDialog(EXIT_TEMPLATE, parent) {}
CCreateHelpDialog::CCreateHelpDialog(QWidget* parent) : CTemplateDialog(CREATE_HELP_TEMPLATE, parent) {}
CSolveHelpDialog::CSolveHelpDialog(QWidget* parent) : CTemplateDialog(SOLVE_HELP_TEMPLATE, parent) {}
CKeysHelpDialog::CKeysHelpDialog(QWidget* parent) : CTemplateDialog(keysHelpTemplate(), parent) {}
CRulesDialog::CRulesDialog(QWidget* parent) : CTemplateDialog(RULES_TEMPLATE, parent) {}

CSizeDialog::CSizeDialog(QWidget* parent) : CTemplateDialog(SIZE_TEMPLATE, parent) {}

// The cast relies on SIZE_TEMPLATE declaring this id as an Edit; change the two together.
QLineEdit* CSizeDialog::widthField() const { return static_cast<QLineEdit*>(control(EDIT_WIDTH_FIELD)); }

QLineEdit* CSizeDialog::heightField() const { return static_cast<QLineEdit*>(control(EDIT_HEIGHT_FIELD)); }

// Each show overwrites the fields with newWidth and newHeight, so set both before the dialog
// opens. Text typed earlier is dropped.
void CSizeDialog::showEvent(QShowEvent* event)
{
    widthField()->setText(QString::number(newWidth));
    heightField()->setText(QString::number(newHeight));
    widthField()->setFocus();
    widthField()->selectAll();
    CTemplateDialog::showEvent(event);
}

// A valid width is stored even if the height is then refused and the dialog stays open. The pair
// belongs together only once the dialog has been accepted.
void CSizeDialog::accept()
{
    // Field 1000 first; a refusal there leaves field 1001 unread.
    if (!exchange(widthField(), newWidth) || !exchange(heightField(), newHeight)) return;
    CTemplateDialog::accept();
}

bool CSizeDialog::exchange(QLineEdit* field, int& value)
{
    bool isInteger = false;
    // Empty, non-numeric or overflowing text leaves isInteger false and asks for an integer; a
    // number outside the limits, such as 4, gets the message naming the range. Blanks around the
    // digits are allowed, so " 12 " gives 12. `value` is untouched on a refusal.
    const int number = field->text().trimmed().toInt(&isInteger);
    const bool inRange = isInteger && number >= MIN_BOARD_SIZE && number <= MAX_BOARD_SIZE;
    if (!inRange) {
        showMessage(this, isInteger ? QStringLiteral("%1 から %2 までの整数を入力してください。")
                                          .arg(MIN_BOARD_SIZE)
                                          .arg(MAX_BOARD_SIZE)
                                    : QStringLiteral("整数を入力してください。"));
        field->setFocus();
        field->selectAll();
        return false;
    }
    value = number;
    return true;
}
