// Byte-level file access for the puzzle file and the text files: the
// text-mode line-end rule, bounded reads, and why a file could not be read
// or written (model/safe_file_writer.h writes).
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
    WriteProtected,  // a file its owner protected against writing
    TooLarge,        // longer than the reader takes
    DiskFull,
    EndsEarly,       // a puzzle file cut short
    NotPuzzleFile,   // a value out of range, or bad text in a text puzzle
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

// Reads the file's first `count` bytes (all of a shorter file); what
// follows is never read.
ReadResult readFileStart(const std::string& path, std::size_t count);

// The failure that an errno value names.
FileFailure failureFromErrno(int error);
