// Byte-level file access for the puzzle file and the text export: the
// text-mode line-end rule, bounded whole-file reads and writes that never
// leave a half-written file behind.
#pragma once

#include <cstddef>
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

// Reads the whole file when it holds at most `limit` bytes. A longer file
// (or an endless one, such as a device) is refused after limit + 1 bytes,
// so its size never decides how much memory the read takes.
ReadResult readFileBytes(const std::string& path, std::size_t limit);

// Writes the bytes to a private temporary file in the target's folder
// (created exclusively under a fresh name, never through a link), flushes
// it to disk and renames it over the target only when all was written; on
// any failure the temporary file is removed and the old file stays as it
// was. The new file keeps the permission bits of the file it replaces; a
// new one gets 0666 less the umask. A target that is a symbolic link stays
// a link: the file it leads to is replaced. A target that exists but is not
// a regular file (a folder, a device, a link to nothing) is refused.
// Returns the reason on failure.
std::optional<std::string> writeFileReplacing(const std::string& path, const Bytes& bytes);
