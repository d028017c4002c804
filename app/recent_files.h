// The list of recently used puzzle files, kept in the user's settings
// (app/user_settings.h).
#pragma once

#include <QStringList>

inline constexpr int RECENT_FILES_KEPT = 8;

// The absolute paths, the most recently used first; at most
// RECENT_FILES_KEPT. Files that no longer exist stay in the list.
QStringList recentFiles();

// Puts the file first in the list (once), dropping the oldest beyond the
// limit. A relative path is taken from the current folder.
void rememberRecentFile(const QString& path);

void clearRecentFiles();
