// The board's keys in one table: which Qt keys act on the board, what each
// does, and the key-help dialog's line for each group of them.
#pragma once

#include <variant>
#include <vector>

#include <Qt>

#include "play/board_keys.h"

// A digit key: chooses the palette item of its number.
struct PaletteItemKey {
    int item;
};

// What a key does on the board.
using BoardKeyAction = std::variant<BoardKey, PaletteItemKey>;

struct BoardKeyBinding {
    Qt::Key qtKey;
    BoardKeyAction action;
};

// Keys that the key help describes on one line.
struct BoardKeyGroup {
    std::vector<BoardKeyBinding> bindings;
    const char* keyNames;  // the keys as the help names them
    const char* does;      // what they do, as the help says it
};

// Every key of the board, grouped in the key help's order.
const std::vector<BoardKeyGroup>& boardKeyGroups();

// What the key (without modifiers) does on the board; nullptr for a key
// the board leaves alone.
const BoardKeyAction* boardKeyAction(int qtKey);
