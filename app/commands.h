// The command numbers carried by the menu items and the shortcuts.
#pragma once

inline constexpr int CMD_LOAD = 57601;
inline constexpr int CMD_SAVE = 57604;
inline constexpr int CMD_EXPORT_TEXT = 32775;
inline constexpr int CMD_PRINT = 57607;
inline constexpr int CMD_PRINT_DIRECT = 57608;  // no menu item: printing without the print dialog
inline constexpr int CMD_PRINT_PREVIEW = 57609;
inline constexpr int CMD_PRINT_SETUP = 57606;
inline constexpr int CMD_EXIT = 57665;
inline constexpr int CMD_CHANGE_SIZE = 32771;
inline constexpr int CMD_RULES = 32774;
inline constexpr int CMD_HELP_CREATE = 32772;
inline constexpr int CMD_HELP_SOLVE = 32773;
inline constexpr int CMD_ABOUT = 57664;

// Commands added after the classic menus: the edit, tools and view menus
// and the help items for the current mode and the keys.
inline constexpr int CMD_UNDO = 32800;
inline constexpr int CMD_HELP_CURRENT_MODE = 32801;
inline constexpr int CMD_HELP_KEYS = 32802;
inline constexpr int CMD_CHECK_SOLUTIONS = 32803;
inline constexpr int CMD_HINT = 32804;
inline constexpr int CMD_CHECK_MISTAKES = 32805;
inline constexpr int CMD_MAKE_PUZZLE = 32806;
inline constexpr int CMD_EXPLAIN = 32820;
inline constexpr int CMD_RATE = 32821;
inline constexpr int CMD_IMPORT_TEXT_PUZZLE = 32822;
inline constexpr int CMD_EXPORT_TEXT_PUZZLE = 32823;
inline constexpr int CMD_REDO = 32807;
inline constexpr int CMD_FILL_FINISHED_LINES = 32808;
inline constexpr int CMD_SHOW_LINE_PROGRESS = 32809;
inline constexpr int CMD_SHOW_PLACED_FLEET = 32810;
