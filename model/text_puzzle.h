// The plain-text puzzle: a puzzle as people keep it and type it from
// magazines, web pages and other programs, read and written by the program.
//
//   # comments and blank lines anywhere
//   tavrolin 6x5                  the size, width x height (5 to 20)
//   fleet 3 2 1 0 0               ships of 1, 2, 3, 4 and 5 cells
//   columns 1 1 3 - 1 0           each column's number (0 to 15) or '-'
//   < > . ~ . .  2                per row: its cells, then its number or '-'
//   ...
//   player                        optional: the player's pieces, one line
//   . . . . . o                   per row ('.' where none, and on given cells)
//
// Cells: '.' undecided, '~' sea, 'o' a one-cell ship, '^' '<' 'v' '>' the
// top, left, bottom and right ends, 'm' a middle. In the rows they are the
// given cells; blanks between cells are optional. The text is ASCII apart
// from comments, so UTF-8 and code page 932 read alike.
#pragma once

#include <optional>
#include <string>

#include "model/byte_stream.h"
#include "model/puzzle_state.h"
#include "model/safe_file_writer.h"

// The most a text puzzle file may hold; a longer one is refused unread.
inline constexpr std::size_t TEXT_PUZZLE_MAX_SIZE = 64 * 1024;

enum class TextProblemKind : std::uint8_t {
    NoHeader,          // the first line is not "tavrolin WxH"
    BadSize,           // width or height outside 5 to 20
    NoFleet,           // no "fleet" line with five counts
    BadFleetCount,     // a count beyond what the creation mode allows
    NoColumns,         // no "columns" line with a number per column
    BadNumber,         // not 0 to 15 or '-'
    BadCell,           // a character that is no cell
    ShortLine,         // fewer cells (or numbers) than the board has
    ExtraText,         // more on a line than it takes
    MissingRows,       // the text ends before the board's last row
    ExtraLine,         // a line after the puzzle's end
    PieceOnGivenCell,  // a player's piece where the puzzle gives the cell
};

// Where the text is wrong and what is wrong there; lines and columns count
// from 1, a column in characters.
struct TextProblem {
    int line = 0;
    int column = 0;
    TextProblemKind kind = TextProblemKind::NoHeader;

    bool operator==(const TextProblem&) const = default;
};

// What is wrong, in English, for the command-line tool.
const char* textProblemEnglish(TextProblemKind kind);

// The puzzle the text holds, or where it is first wrong.
struct TextPuzzleRead {
    std::optional<PuzzleState> puzzle;
    TextProblem problem;
};

// Reads a text puzzle: in creation mode, or in solving mode with the
// player's pieces as the moves made, in the order of the rows, when it
// has a player section.
TextPuzzleRead parseTextPuzzle(const Bytes& text);

// The text of the state's puzzle, with CR LF line ends; the player section
// when the state is in solving mode. A ship cell of open shape, which only
// the automatic solve leaves, has no sign and is written as undecided.
Bytes textPuzzleBytes(const PuzzleState& state);

struct TextPuzzleLoad {
    std::optional<PuzzleState> puzzle;
    std::optional<FileFailure> error;   // why the file cannot be read or used
    std::optional<TextProblem> problem; // with a NotPuzzleFile error: where
};

// Reads a text puzzle file.
TextPuzzleLoad loadTextPuzzle(const std::string& path);

// Writes the state's puzzle as text through writeFileSafely.
std::optional<FileFailure> writeTextPuzzle(const PuzzleState& state, const std::string& path,
                                           const WriteOptions& options = {});
