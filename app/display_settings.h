// The display options as the user left them: off until turned on, then
// kept in the user's settings across runs.
#pragma once

#include "view/display_options.h"

DisplayOptions savedDisplayOptions();

void rememberDisplayOptions(const DisplayOptions& options);
