// The window's commands in one table. Each entry holds a command's number,
// its menu item (the menu, a separator before it, its text and shortcut),
// what it does, its line in the key-help dialog, and when its item can be
// chosen and shows a check. The menu bar, the routing of command numbers
// and the key-help dialog are built from it.
#pragma once

#include <cstdint>
#include <span>

#include <QKeySequence>
#include <QStringList>

class CMainFrame;

// Where a command's item sits.
enum class MenuPlace : std::uint8_t {
    None,  // no item: the command is only routed
    File,
    Bar,   // on the menu bar itself, opening no pop-up
    Help,
    Edit,
    Tools,
    View,
};

enum class Separator : std::uint8_t {
    None,
    Before,  // a separator line comes before the item in its menu
};

// A command's line in the key-help dialog, which names its shortcut and
// says what it does. The lines follow the board's keys in their own order,
// not the menus'.
struct KeyHelp {
    int place;         // among the command lines, from 1; 0: no line
    const char* does;
};

struct WindowCommand {
    int id;  // a number of app/commands.h
    MenuPlace menu;
    Separator separator;
    const char* text;       // the item's text, without its shortcut
    QKeySequence shortcut;  // empty: none
    void (*run)(CMainFrame& window);
    KeyHelp keyHelp;
    // Whether the item and its shortcut can be chosen now; nullptr: always.
    bool (*enabled)(const CMainFrame& window) = nullptr;
    // For an option the item turns on and off, whether it is on; nullptr:
    // the item is a plain command.
    bool (*checked)(const CMainFrame& window) = nullptr;
};

// A pop-up menu of the bar, or the place of the bar's own command.
struct MenuTitle {
    MenuPlace menu;
    const char* title;        // nullptr: the menu's one command stands on the bar
    const char* recentFiles;  // the title of the recent-files list that ends the menu after a separator, or nullptr
};

// Every command, each menu's items in their order.
std::span<const WindowCommand> windowCommands();

// The menu bar from left to right.
std::span<const MenuTitle> menuBarMenus();

// The command of that number, or nullptr.
const WindowCommand* findWindowCommand(int id);

// A menu item's text: the command's text, then its shortcut after a tab.
QString menuItemText(const WindowCommand& command);

// The key-help dialog's lines: the board's keys, then the commands' shortcuts.
QStringList keyHelpLines();
