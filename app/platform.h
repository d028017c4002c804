// The thin layer over Qt that the window code calls: file dialogs, message
// boxes, modal runs and the dialog font and units.
#pragma once

#include <optional>
#include <string>

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The width a window manager needs to show the whole caption: the caption
// in a title-bar font, which is often larger and bold, and room for the
// window's icon and buttons beside it.
int captionRoom(const QString& caption);

// Button numbers that end a modal dialog.
inline constexpr int ID_OK = 1;
inline constexpr int ID_CANCEL = 2;

// The caption of the program's own message boxes.
inline const QString APPLICATION_TITLE = QStringLiteral("tavrolin");

struct FileType {
    QString name;              // shown in the dialog's filter
    QString pattern;           // e.g. "*.tvr"
    QString defaultExtension;  // added to a name typed without one
};

// Qt's own dialogs and buttons (file dialogs, print dialogs, message-box
// buttons) speak Japanese, as the program does, whatever the desktop's
// language; from Debian's Qt translations. Call once the application exists.
void useJapaneseInQtDialogs();

// The file to read or write, or nothing when the user cancels. Saving asks
// before it replaces an existing file.
std::optional<QString> askFileToOpen(QWidget* parent, const FileType& type);
std::optional<QString> askFileToSave(QWidget* parent, const FileType& type);

// A path as the file functions of the model take it.
std::string localPath(const QString& path);

// The answer to the question whether to save changes before they are lost.
enum class SaveAnswer { Save, Discard, Cancel };
SaveAnswer askToSaveChanges(QWidget* parent);

// Whether to replace a file its owner protected against writing.
bool askToReplaceWriteProtected(QWidget* parent, const QString& path);

enum class MessageKind { Information, Warning };
void showMessage(QWidget* parent, const QString& text, MessageKind kind = MessageKind::Warning);

// The window manager's frame around a top-level window: the window's own
// once it has one, else that of the window it belongs to, which the same
// window manager frames.
QSize windowFrame(const QWidget& window);

// Moves a top-level window back inside its screen's free area where it
// reaches past it (a dialog that grew after it was shown).
void keepOnScreen(QWidget& window);

// The frame of a dialog that works out its answer on a worker thread: its
// caption, the dialogs' font, a message line and a キャンセル button that
// rejects the dialog (it says 閉じる once the answer is there), at least 320
// pixels wide.
struct WorkingDialogFrame {
    QVBoxLayout* layout;
    QLabel* message;
    QPushButton* button;
};
WorkingDialogFrame frameWorkingDialog(QDialog& dialog, const QString& caption);

// Runs a dialog modally: ID_OK when it was accepted, ID_CANCEL otherwise
// (its Cancel button, Esc or the close box).
int runModal(QDialog& dialog);

// The dialogs' font: 9-point "ＭＳ Ｐゴシック" where installed, else an
// installed proportional Japanese gothic face.
QFont dialogFont();

// Dialog units (a quarter of the font's average character width across, an
// eighth of its height down) to pixels.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    QRect toPixels(int x, int y, int width, int height) const;
    int horizontal(int units) const;
    int vertical(int units) const;

private:
    int averageWidth_;
    int height_;
};
