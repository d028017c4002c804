/*
 * Builds and clears the shared puzzle. resetPuzzle derives the tables from the board size, which
 * must be set beforehand; clearPlayerCells keeps the given cells, line numbers and fleet.
 */
#include "model/puzzle_state.h"

#include "model/move_record.h"

FleetCounts defaultFleet(int width, int height)
{
    // A board counts as large when either side is.
    if (width >= 15 || height >= 15) return {8, 6, 3, 2, 1};
    // Sizes are tested from large to small, so a 9 by 14 board stops here.
    if (width >= 13 || height >= 13) return {8, 5, 3, 2, 0};
    if (width >= 9 || height >= 9) return {4, 3, 2, 1, 0};
    return {3, 2, 1, 0, 0};
}

bool isInterior(const PuzzleState& state, int x, int y)
{
    return x >= 1 && x <= state.boardWidth && y >= 1 && y <= state.boardHeight;
}

void resetPuzzle(PuzzleState& state)
{
    for (int x = 0; x < TABLE_SIZE; ++x) {
        for (int y = 0; y < TABLE_SIZE; ++y) {
            // The ring is marked given, so clearPlayerCells leaves its sea alone.
            state.cells[x][y] = isInterior(state, x, y) ? Cell{PIECE_UNDECIDED, 0} : Cell{PIECE_SEA, 1};
        }
    }
    // A row has as many cells as the board is wide, hence the crossed names.
    state.rowUnknown.fill(state.boardWidth);
    state.colUnknown.fill(state.boardHeight);
    state.rowRemain.fill(NO_CLUE);
    state.colRemain.fill(NO_CLUE);
    state.rowClue.fill(NO_CLUE);
    state.colClue.fill(NO_CLUE);
    const FleetCounts counts = defaultFleet(state.boardWidth, state.boardHeight);
    for (int k = 0; k < FLEET_KINDS; ++k) state.fleet[k].count = counts[k];
    state.undoPiece.fill(0);
    state.undoY.fill(0);
    state.undoX.fill(0);
    state.solveStatus = STATUS_NONE;
    // Not 0, which would make the next paint reset the board again.
    state.boardReady = 1;
}

void clearPlayerCells(PuzzleState& state)
{
    for (auto& column : state.cells) {
        for (Cell& cell : column) {
            if (cell.given == 0) cell.piece = PIECE_UNDECIDED;
        }
    }
    // An old entry would otherwise put a piece back on the cleared board.
    forgetMoves(state);
}

const std::string& statusMessage(Status status)
{
    static const std::string messages[] = {
        "　　　　　　　　　　　　　　　　　　　　　　",
        "この問題は成立していません   　　 　　　　  ",
        "このプログラムでは解けません 　　 　　　　  ",
        "問題が正常に読み込めません    　　 　　　　 ",
        "自動解析中！　しばらくお待ちください　　　　",
        "この問題は別解があります（○に海の場合）　　",
    };
    static const std::string none;
    // The status is the index, so the texts must keep the enum's order.
    return status >= 0 && status <= STATUS_ALTERNATIVE ? messages[status] : none;
}
