// A GUI application on the offscreen platform, for the commands that draw
// with Qt's fonts but need no display.
#pragma once

#include <QGuiApplication>

class OffscreenGuiApplication {
public:
    // The notices are silenced before the application starts, which is
    // when Qt looks at the environment.
    OffscreenGuiApplication()
        : application_((silenceQtNotices(), argc_), argv_)
    {
    }

private:
    // Qt's notices about the environment (such as a missing runtime folder)
    // would break the tool's rule of one line on standard error per failure.
    static void silenceQtNotices()
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }

    // QGuiApplication keeps referring to its arguments, so they live here.
    int argc_ = 3;
    char name_[13] = "tavrolin-cli";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {name_, platformOption_, platform_, nullptr};
    QGuiApplication application_;
};
