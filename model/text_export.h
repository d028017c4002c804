// The text picture of the board: title, grid in box-drawing characters,
// clues and the fleet list, written in code page 932 with CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/byte_stream.h"
#include "model/puzzle_state.h"
#include "model/safe_file_writer.h"

// The picture's lines in UTF-8, without line ends.
std::vector<std::string> textPictureLines(const PuzzleState& state);

// The bytes of the export file: code page 932, every line ending in CR LF.
Bytes textExportBytes(const PuzzleState& state);

// Writes the export file through writeFileSafely. Returns why on failure.
std::optional<FileFailure> writeTextExport(const PuzzleState& state, const std::string& path,
                                           const WriteOptions& options = {});
