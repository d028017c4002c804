#include "model/byte_stream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr std::uint8_t CR = 13;
constexpr std::uint8_t LF = 10;

std::string errnoText() { return std::strerror(errno); }

bool flushToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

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
        if (onDisk[i] == CR && i + 1 < onDisk.size() && onDisk[i + 1] == LF) continue;
        out.push_back(onDisk[i]);
    }
    return out;
}

ReadResult readFileBytes(const std::string& path)
{
    ReadResult result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.error = errnoText();
        return result;
    }
    std::uint8_t buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    }
    if (std::ferror(file)) result.error = errnoText();
    std::fclose(file);
    return result;
}

std::optional<std::string> writeFileReplacing(const std::string& path, const Bytes& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (fs::is_directory(target)) return std::string("is a folder");
    const fs::path temporary = target.string() + ".tmp~";

    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (!file) return errnoText();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && flushToDisk(file);
    const std::string writeError = written ? std::string() : errnoText();
    const bool closed = std::fclose(file) == 0;
    std::error_code ignored;
    if (!written || !closed) {
        fs::remove(temporary, ignored);
        return written ? errnoText() : writeError;
    }
    std::error_code renameError;
    fs::rename(temporary, target, renameError);
    if (renameError) {
        fs::remove(temporary, ignored);
        return renameError.message();
    }
    return std::nullopt;
}
