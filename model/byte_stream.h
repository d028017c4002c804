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

// Why a file could not be read or written: a code that each front end
// words in its own language, and the reason in English.
enum class FileProblem : std::uint8_t {
    NoFileName,
    NotFound,        // the file, or a folder on its path, is not there
    NoPermission,    // the system refuses the access (a read-only disk too)
    IsFolder,
    BrokenLink,      // a link that leads to no file
    NotRegularFile,  // a device, a pipe or a socket
    TooLarge,        // longer than the reader takes
    DiskFull,
    EndsEarly,       // a puzzle file cut short
    NotPuzzleFile,   // bytes after a puzzle file's end, or a value out of range
    SystemError,     // any other error the system reports
};

struct FileFailure {
    FileProblem problem;
    std::string reason;  // in English, for the command-line tool

    bool operator==(const FileFailure&) const = default;
};

// The file's bytes, or why they could not be read.
struct ReadResult {
    Bytes bytes;
    std::optional<FileFailure> error;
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
// Returns why on failure.
std::optional<FileFailure> writeFileReplacing(const std::string& path, const Bytes& bytes);
