/*
 * Finds the sheet rectangles for pieces, numbers, palette items and buttons, and picks the button
 * pair of a mode. Grid blocks go through spriteBlock, which turns a column and row into pixels;
 * values without a picture yield none or the silver blank.
 */
#include "view/sprite_layout.h"

ScreenRect spriteBlock(int column, int row, BlockCut cut)
{
    const int x = CELL_PITCH * column;
    const int y = CELL_PITCH * row;
    switch (cut) {
    case BLOCK_HIGHLIGHT: return {x, y, CELL_PITCH, CELL_PITCH};
    case BLOCK_INTERIOR: return {x + 1, y + 1, FLEET_SHAPE_SIZE, FLEET_SHAPE_SIZE};
    case BLOCK_WITH_LINES: break;
    }
    return {x, y, BLOCK_SIZE, BLOCK_SIZE};
}

ScreenRect buttonImage(ButtonImage button) { return {193, BUTTON_HEIGHT * button, BUTTON_WIDTH, BUTTON_HEIGHT}; }

std::optional<ScreenRect> pieceBlock(int piece, int given)
{
    // These two codes take the blanks at the foot of the blue and red columns, whatever `given`
    // says.
    if (piece == PIECE_UNDECIDED) return spriteBlock(SHEET_BLUE_PIECES, BLANK_ROW);
    if (piece == PIECE_SHIP) return spriteBlock(SHEET_RED_PIECES, BLANK_ROW);
    if (!isPalettePiece(piece)) return std::nullopt;
    return spriteBlock(given == 1 ? SHEET_BLUE_PIECES : SHEET_GREEN_PIECES, piece - PIECE_SINGLE);
}

ScreenRect numberBlock(int value)
{
    if (value < 0 || value > 15) return spriteBlock(SHEET_EXTRAS, EXTRA_SILVER);
    // Eight numerals to a column: 11 lies in column 2, row 3.
    return spriteBlock(SHEET_BLUE_NUMERALS + value / 8, value % 8);
}

ScreenRect paletteImage(int editMode)
{
    return editMode == MODE_CREATE ? ScreenRect{0, 0, 73, 193} : ScreenRect{CELL_PITCH * SHEET_GREEN_PIECES, 0, 25, 169};
}

std::optional<ScreenRect> highlightBlock(int item)
{
    if (item < ITEM_FIRST_PIECE || item > ITEM_LAST_NUMBER) return std::nullopt;
    // The numerals follow the pieces in the next columns, so item 9 is column 5, row 0 and item 24
    // is column 6, row 7.
    return spriteBlock(SHEET_RED_PIECES + (item - 1) / 8, (item - 1) % 8, BLOCK_HIGHLIGHT);
}

std::optional<ButtonPair> buttonsForMode(int editMode)
{
    switch (editMode) {
    case MODE_CREATE: return ButtonPair{BUTTON_CLEAR_ALL, BUTTON_TO_SOLVE};
    case MODE_SOLVE: return ButtonPair{BUTTON_AUTO_SOLVE, BUTTON_TO_CREATE};
    case MODE_SOLVE_MOVES: return ButtonPair{BUTTON_UNDO, BUTTON_BACK_TO_START};
    case MODE_SOLVED: return ButtonPair{BUTTON_CLEAR_ALL, BUTTON_BACK_TO_START};
    default: return std::nullopt;
    }
}
