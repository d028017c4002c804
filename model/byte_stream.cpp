/*
 * Converts bytes between their in-memory and text-mode forms, and reads files into memory with a
 * cap on their size. Both readers share readFileStart, and system errors pass through
 * failureFromErrno, so callers get a FileFailure in the result instead of an exception for them.
 */
#include "model/byte_stream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint8_t CR = 13;
constexpr std::uint8_t LF = 10;

}  // namespace

Bytes toTextMode(const Bytes& logical)
{
    Bytes out;
    out.reserve(logical.size() + logical.size() / 16);
    for (std::uint8_t byte : logical) {
        if (byte == LF) out.push_back(CR);
        out.push_back(byte);
    }
    return out;
}

Bytes fromTextMode(const Bytes& onDisk)
{
    Bytes out;
    out.reserve(onDisk.size());
    for (std::size_t i = 0; i < onDisk.size(); ++i) {
        // Only the 13 directly before a 10 goes: 13 13 10 becomes 13 10, and a lone or final 13
        // stays.
        if (onDisk[i] == CR && i + 1 < onDisk.size() && onDisk[i + 1] == LF) continue;
        out.push_back(onDisk[i]);
    }
    return out;
}

ReadResult readFileStart(const std::string& path, std::size_t count)
{
    ReadResult result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.error = failureFromErrno(errno);
        return result;
    }
    result.bytes.resize(count);
    const std::size_t got = std::fread(result.bytes.data(), 1, result.bytes.size(), file);
    result.bytes.resize(got);
    // Asked before fclose, which ends the handle's life. Bytes read before the error stay in the
    // result.
    if (std::ferror(file)) result.error = failureFromErrno(errno);
    std::fclose(file);
    return result;
}

ReadResult readFileBytes(const std::string& path, std::size_t limit)
{
    // The one extra byte tells a file of exactly the limit from a longer one. A refused file still
    // leaves limit + 1 bytes in the result, so check the error first.
    ReadResult result = readFileStart(path, limit + 1);
    if (!result.error && result.bytes.size() > limit) {
        result.error = FileFailure{FileProblem::TooLarge, "larger than " + std::to_string(limit) + " bytes"};
    }
    return result;
}

FileFailure failureFromErrno(int error)
{
    FileProblem problem = FileProblem::SystemError;
    switch (error) {
    case ENOENT:
    case ENOTDIR: problem = FileProblem::NotFound; break;
    case EACCES:
    case EPERM:
    case EROFS: problem = FileProblem::NoPermission; break;
    case EISDIR: problem = FileProblem::IsFolder; break;
    case ENOSPC:
    case EDQUOT: problem = FileProblem::DiskFull; break;
    default: break;
    }
    return {problem, std::strerror(error)};
}
