// The user's settings of the program (QSettings, organisation and
// application "tavrolin": ~/.config/tavrolin/tavrolin.conf on Linux): the
// recent-files list and the display options.
#pragma once

#include <QSettings>

inline QSettings userSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("tavrolin"), QStringLiteral("tavrolin"));
}
