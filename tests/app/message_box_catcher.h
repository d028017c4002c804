// Closes the program's message boxes as they appear and keeps what the
// last one said, for tests of commands that report through one.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

class MessageBoxCatcher {
public:
    MessageBoxCatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible()) continue;
                message_ = box->windowTitle() + '|' + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start();
    }

    // "caption|text" of the last box closed, or an empty string.
    const QString& message() const { return message_; }

private:
    QTimer timer_;
    QString message_;
};
