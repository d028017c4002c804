/*
 * Loads and stores two display switches in the user's settings, both functions sharing the same
 * keys.
 */
#include "app/display_settings.h"

#include "app/user_settings.h"

namespace {

// Renaming a key orphans the stored choice, which then reads as the default, false.
const QString LINE_PROGRESS_KEY = QStringLiteral("display/lineProgress");
const QString PLACED_FLEET_KEY = QStringLiteral("display/placedFleet");

}  // namespace

DisplayOptions savedDisplayOptions()
{
    const QSettings settings = userSettings();
    DisplayOptions options;
    options.lineProgress = settings.value(LINE_PROGRESS_KEY, false).toBool();
    options.placedFleet = settings.value(PLACED_FLEET_KEY, false).toBool();
    return options;
}

void rememberDisplayOptions(const DisplayOptions& options)
{
    QSettings settings = userSettings();
    settings.setValue(LINE_PROGRESS_KEY, options.lineProgress);
    settings.setValue(PLACED_FLEET_KEY, options.placedFleet);
}
