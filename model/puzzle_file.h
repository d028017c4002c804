// The puzzle file (.tvr): a fixed-layout dump of the puzzle state, most
// values stored as value + 48, written through the text-mode line-end rule.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "model/byte_stream.h"
#include "model/puzzle_state.h"
#include "model/safe_file_writer.h"

inline constexpr int PUZZLE_FILE_LOGICAL_SIZE = 2024;  // before line ends become CR LF
// What the loader reads of a file: more than the bytes up to the status can
// take on disk, were every one a line feed that became CR LF. The rest of a
// longer file (or of a device) is never read, so its size costs nothing.
inline constexpr std::size_t PUZZLE_FILE_READ_SIZE = 2 * PUZZLE_FILE_LOGICAL_SIZE;

// The file's logical bytes (before the line-end rule) for a state. The read
// error status is stored as no status; working counts beyond what their
// bytes hold are stored clamped.
Bytes encodePuzzleFile(const PuzzleState& state);

// Decodes logical bytes into `into`, which keeps every field the file does
// not carry. Nothing after the status byte is read: the four closing line
// feeds may be missing, in part or whole, and anything may follow them.
// Returns why when the bytes end before the status or hold a value outside
// the ranges the program can use; `into` may then be half written.
std::optional<FileFailure> decodePuzzleFile(const Bytes& logical, PuzzleState& into);

struct LoadOutcome {
    bool loaded = false;
    FileFailure error{FileProblem::SystemError, {}};  // why the file was not loaded
};

// Loads a puzzle file, reading no more of it than a puzzle file can hold.
// On success every saved field is replaced, the next paint fits the window
// (and clears it unless the file carries the read error status, as files
// of older versions can). On any failure only solveStatus changes, to
// STATUS_READ_ERROR: the open puzzle is kept as it was.
LoadOutcome loadPuzzleFile(PuzzleState& state, const std::string& path);

// Saves the state through writeFileSafely. Returns why on failure.
std::optional<FileFailure> savePuzzleFile(const PuzzleState& state, const std::string& path,
                                          const WriteOptions& options = {});
