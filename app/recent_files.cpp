/*
 * Keeps the recent-files list under one settings key; each change reads the stored list, edits it
 * and writes it back, with no copy held here between calls.
 */
#include "app/recent_files.h"

#include <QFileInfo>

#include "app/user_settings.h"

namespace {

const QString RECENT_FILES_KEY = QStringLiteral("recentFiles");

}  // namespace

QStringList recentFiles() { return userSettings().value(RECENT_FILES_KEY).toStringList().mid(0, RECENT_FILES_KEPT); }

void rememberRecentFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    // Taken out first, so that a file opened again moves to the front instead of standing twice in
    // the list.
    files.removeAll(absolute);
    files.prepend(absolute);
    userSettings().setValue(RECENT_FILES_KEY, files.mid(0, RECENT_FILES_KEPT));
}

void clearRecentFiles() { userSettings().remove(RECENT_FILES_KEY); }
