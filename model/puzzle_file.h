// The puzzle file (.tvr): a fixed-layout dump of the puzzle state, most
// values stored as value + 48, written through the text-mode line-end rule.
#pragma once

#include <optional>
#include <string>

#include "model/byte_stream.h"
#include "model/puzzle_state.h"

inline constexpr int PUZZLE_FILE_LOGICAL_SIZE = 2024;  // before line ends become CR LF

// The file's logical bytes (before the line-end rule) for a state.
Bytes encodePuzzleFile(const PuzzleState& state);

// Decodes logical bytes into `into`, which keeps every field the file does
// not carry. Returns the reason when the bytes end early or hold a value
// outside the ranges the program can use; `into` may then be half written.
std::optional<std::string> decodePuzzleFile(const Bytes& logical, PuzzleState& into);

struct LoadOutcome {
    bool loaded = false;
    std::string error;  // why the file was not loaded
};

// Loads a puzzle file. On success every saved field is replaced, the next
// paint fits the window (and clears it unless the file carries the read
// error status). On any failure only solveStatus changes, to
// STATUS_READ_ERROR: the open puzzle is kept as it was.
LoadOutcome loadPuzzleFile(PuzzleState& state, const std::string& path);

// Saves the state; an existing file is replaced only once the whole new
// file is on disk. Returns the reason on failure.
std::optional<std::string> savePuzzleFile(const PuzzleState& state, const std::string& path);
