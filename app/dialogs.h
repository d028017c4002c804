// The six modal dialogs, each laid out from its template in dialog units.
#pragma once

#include <vector>

#include <QDialog>

class QLineEdit;

struct DialogControl {
    enum Kind { Label, Edit, Button, Picture, Icon };
    Kind kind;
    int id;            // button 1 = OK, 2 = Cancel; edit fields 1000, 1001
    const char* text;  // a label's or button's text, a picture's art name
    int x, y, width, height;
};

struct DialogTemplate {
    const char* caption;
    int width, height;
    std::vector<DialogControl> controls;
};

// A dialog built from a template. OK (the default button) accepts it;
// Cancel, Esc and the close box reject it.
class CTemplateDialog : public QDialog {
    Q_OBJECT

public:
    CTemplateDialog(const DialogTemplate& layout, QWidget* parent);

protected:
    QWidget* control(int id) const;
};

class CAboutDialog : public CTemplateDialog {
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};

class CExitConfirmDialog : public CTemplateDialog {
public:
    explicit CExitConfirmDialog(QWidget* parent = nullptr);
};

class CCreateHelpDialog : public CTemplateDialog {
public:
    explicit CCreateHelpDialog(QWidget* parent = nullptr);
};

class CSolveHelpDialog : public CTemplateDialog {
public:
    explicit CSolveHelpDialog(QWidget* parent = nullptr);
};

// The keys of the board and the palette, and the shortcuts for play: a
// line each from the board's key table and the window's command table.
class CKeysHelpDialog : public CTemplateDialog {
public:
    explicit CKeysHelpDialog(QWidget* parent = nullptr);
};

class CRulesDialog : public CTemplateDialog {
public:
    explicit CRulesDialog(QWidget* parent = nullptr);
};

// Asks for the board's columns and rows; OK only ends it when both are
// integers from 5 to 20.
class CSizeDialog : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CSizeDialog(QWidget* parent = nullptr);

    int newWidth = 0;
    int newHeight = 0;

    QLineEdit* widthField() const;
    QLineEdit* heightField() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads one field into `value`; on a refusal tells the user, focuses
    // the field and selects its text.
    bool exchange(QLineEdit* field, int& value);
};
