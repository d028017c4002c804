// Where each picture lies in the sprite sheet, and the colours of the
// screen. The paint copies blocks from these places; the art generator draws
// the sheet to the same places. No window system involved.
#pragma once

#include <optional>

#include "view/screen_layout.h"

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

// The standard 16-colour palette; the sheet and the screen use its members.
inline constexpr Rgb BLACK{0, 0, 0};
inline constexpr Rgb MAROON{128, 0, 0};
inline constexpr Rgb GREEN{0, 128, 0};
inline constexpr Rgb OLIVE{128, 128, 0};
inline constexpr Rgb NAVY{0, 0, 128};
inline constexpr Rgb PURPLE{128, 0, 128};
inline constexpr Rgb TEAL{0, 128, 128};
inline constexpr Rgb SILVER{192, 192, 192};
inline constexpr Rgb GREY{128, 128, 128};
inline constexpr Rgb RED{255, 0, 0};
inline constexpr Rgb LIME{0, 255, 0};
inline constexpr Rgb YELLOW{255, 255, 0};
inline constexpr Rgb BLUE{0, 0, 255};
inline constexpr Rgb FUCHSIA{255, 0, 255};
inline constexpr Rgb CYAN{0, 255, 255};
inline constexpr Rgb WHITE{255, 255, 255};
inline constexpr Rgb PALETTE_16[16] = {BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER,
                                       GREY,  RED,    LIME,  YELLOW, BLUE, FUCHSIA, CYAN, WHITE};

inline constexpr int SHEET_WIDTH = 300;
inline constexpr int SHEET_HEIGHT = 260;
inline constexpr int GRID_BLOCKS = 8;  // the block grid is 8 columns by 8 rows

// Columns of the block grid.
inline constexpr int SHEET_BLUE_PIECES = 0;     // rows 0-6 pieces 21-27, row 7 white blank
inline constexpr int SHEET_BLUE_NUMERALS = 1;   // 0-7; column 2 holds 8-15
inline constexpr int SHEET_GREEN_PIECES = 3;
inline constexpr int SHEET_RED_PIECES = 4;      // the chosen items, red on yellow
inline constexpr int SHEET_RED_NUMERALS = 5;    // 0-7; column 6 holds 8-15
inline constexpr int SHEET_EXTRAS = 7;          // silver blank, then the cyan fleet shapes
inline constexpr int BLANK_ROW = 7;             // the blank at the foot of a piece column

// Rows of the extras column.
inline constexpr int EXTRA_SILVER = 0;
inline constexpr int EXTRA_FLEET_SINGLE = 1;
inline constexpr int EXTRA_FLEET_LEFT = 2;
inline constexpr int EXTRA_FLEET_RIGHT = 3;
inline constexpr int EXTRA_FLEET_MIDDLE = 4;

inline constexpr ScreenRect SHEET_TITLE{0, 194, 156, 22};
inline constexpr ScreenRect SHEET_CREATE_LABEL{193, 211, BUTTON_WIDTH, LABEL_HEIGHT};
inline constexpr ScreenRect SHEET_SOLVE_LABEL{193, 234, BUTTON_WIDTH, LABEL_HEIGHT};

// The six button images, top to bottom in the sheet.
enum ButtonImage {
    BUTTON_TO_SOLVE,       // 解答モードへ
    BUTTON_TO_CREATE,      // 作成モードへ
    BUTTON_BACK_TO_START,  // 最初に戻る
    BUTTON_CLEAR_ALL,      // 全クリア
    BUTTON_UNDO,           // 1つ戻る
    BUTTON_AUTO_SOLVE,     // 自動解答
    BUTTON_IMAGES
};

// Block sizes copied from the grid.
enum BlockCut {
    BLOCK_WITH_LINES,  // 25 x 25, all four lines
    BLOCK_HIGHLIGHT,   // 24 x 24, the top and left lines
    BLOCK_INTERIOR,    // 22 x 22, inside the lines
};

// The source rectangle of the grid block of column j, row r.
ScreenRect spriteBlock(int column, int row, BlockCut cut = BLOCK_WITH_LINES);

ScreenRect buttonImage(ButtonImage button);

// The block for a cell's piece; none for a code that draws nothing.
std::optional<ScreenRect> pieceBlock(int piece, int given);

// A blue numeral 0 to 15; the silver blank for any other value (a line
// without a clue, or a count no editor can make).
ScreenRect numberBlock(int value);

// The palette as a whole, by mode.
ScreenRect paletteImage(int editMode);

// The red-on-yellow block of a palette item; none outside 1 to 24.
std::optional<ScreenRect> highlightBlock(int item);

struct ButtonPair {
    ButtonImage upper;
    ButtonImage lower;
};
// The two on-screen buttons of a mode; none for an unknown mode.
std::optional<ButtonPair> buttonsForMode(int editMode);
