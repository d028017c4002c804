// Byte-level file access for the puzzle file and the text export: the
// text-mode line-end rule, whole-file reads and writes that never leave a
// half-written file behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// What a text-mode stream puts on disk: every byte 10 becomes 13 10.
Bytes toTextMode(const Bytes& logical);

// What a text-mode stream reads back: each 13 right before a 10 is dropped.
Bytes fromTextMode(const Bytes& onDisk);

// The file's bytes, or the reason it could not be read.
struct ReadResult {
    Bytes bytes;
    std::optional<std::string> error;
};
ReadResult readFileBytes(const std::string& path);

// Writes a temporary file beside the target, flushes it to disk and renames
// it over the target only when all was written, so a failure leaves the old
// file as it was. Returns the reason on failure.
std::optional<std::string> writeFileReplacing(const std::string& path, const Bytes& bytes);
