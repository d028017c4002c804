/*
 * Draws the board as UTF-8 lines and turns them into the bytes of the export file.
 * textPictureLines builds the lines, textExportBytes joins and encodes them, and writeTextExport
 * passes the finished bytes to writeFileSafely. The state is read and never changed.
 */
#include "model/text_export.h"

#include "model/cp932.h"

namespace {

// Each string is the cell's sign and the wall to its right, so a row needs just one wall in front.
// Sea shows as ≡ when it is given; sea the player placed looks like an undecided cell.
std::string cellString(const Cell& cell)
{
    switch (cell.piece) {
    case PIECE_SINGLE: return "○│";
    case PIECE_TOP: return "∩│";
    case PIECE_BOTTOM: return "∪│";
    case PIECE_LEFT: return "⊂│";
    case PIECE_RIGHT: return "⊃│";
    case PIECE_MIDDLE: return "□│";
    case PIECE_SHIP: return "■│";  // a ship cell whose shape the solver did not settle
    case PIECE_SEA: return cell.given != 0 ? "≡│" : "　│";
    default: return "　│";
    }
}

// A value of 0..99 in two columns: the tens digit or a blank, then the units.
std::string twoCharacterNumber(int value)
{
    std::string text(1, value / 10 == 0 ? ' ' : static_cast<char>('0' + value / 10));
    text += static_cast<char>('0' + value % 10);
    return text;
}

// A joint stands between two cells, hence width - 1 of them: width 3 gives ┌─┬─┬─┐ for the top
// line.
std::string borderLine(int width, const char* left, const char* joint, const char* right)
{
    std::string line = left;
    for (int x = 1; x < width; ++x) line += std::string("─") + joint;
    return line + "─" + right;
}

const char* const FLEET_LABELS[FLEET_KINDS] = {
    "○　　　潜水艦：　", "⊂⊃　　駆逐艦：　", "⊂□⊃　巡洋艦：　", "⊂□□⊃　戦艦：　", "⊂□□□⊃空母：　",
};

}  // namespace

std::vector<std::string> textPictureLines(const PuzzleState& state)
{
    const int width = state.boardWidth;
    const int height = state.boardHeight;
    std::vector<std::string> lines;
    lines.push_back("簡易タヴロリン３２");
    lines.push_back(borderLine(width, "┌", "┬", "┐"));
    for (int y = 1; y <= height; ++y) {
        std::string row = "│";
        for (int x = 1; x <= width; ++x) row += cellString(state.cells[x][y]);
        if (state.rowClue[y] < NO_CLUE) row.append(" ").append(twoCharacterNumber(state.rowClue[y]));
        lines.push_back(row);
        lines.push_back(y < height ? borderLine(width, "├", "┼", "┤") : borderLine(width, "└", "┴", "┘"));
    }
    std::string columnClues;
    for (int x = 1; x <= width; ++x) {
        // The first full-width blank stands under the wall and the clue under the cell. A column
        // without a clue still gets a blank, or the clues after it would shift left.
        columnClues += "　";
        columnClues += state.colClue[x] < NO_CLUE ? twoCharacterNumber(state.colClue[x]) : "　";
    }
    lines.push_back(columnClues);
    lines.push_back("");
    lines.push_back("配置される船の数");
    // Runs from the longest ship down to the submarine; kinds with a count of 0 get no line.
    for (int k = FLEET_KINDS - 1; k >= 0; --k) {
        if (state.fleet[k].count > 0) lines.push_back(FLEET_LABELS[k] + twoCharacterNumber(state.fleet[k].count));
    }
    return lines;
}

Bytes textExportBytes(const PuzzleState& state)
{
    std::string text;
    for (const std::string& line : textPictureLines(state)) text += line + "\n";
    return toTextMode(toCp932(text));
}

std::optional<FileFailure> writeTextExport(const PuzzleState& state, const std::string& path,
                                           const WriteOptions& options)
{
    return writeFileSafely(path, textExportBytes(state), options);
}
