#include "model/byte_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace {

constexpr std::uint8_t CR = 13;
constexpr std::uint8_t LF = 10;

// The failure that errno names.
FileFailure systemFailure()
{
    const int error = errno;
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

// The file a save replaces: the target itself, or the file a link leads
// to. `existing` tells whether it is there; its mode is then in `status`.
struct SaveTarget {
    std::string path;
    bool existing = false;
    struct stat status {};
};

std::optional<FileFailure> findSaveTarget(const std::string& path, SaveTarget& target)
{
    if (path.empty()) return FileFailure{FileProblem::NoFileName, "no file name"};
    target.path = path;
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        return errno == ENOENT ? std::nullopt : std::optional(systemFailure());
    }
    if (S_ISLNK(link.st_mode)) {
        std::error_code error;
        target.path = std::filesystem::canonical(path, error).string();
        if (error) {
            return FileFailure{FileProblem::BrokenLink, "is a link to a file that cannot be reached (" + error.message() + ")"};
        }
    }
    if (stat(target.path.c_str(), &target.status) != 0) return systemFailure();
    if (S_ISDIR(target.status.st_mode)) return FileFailure{FileProblem::IsFolder, "is a folder"};
    if (!S_ISREG(target.status.st_mode)) return FileFailure{FileProblem::NotRegularFile, "is not a regular file"};
    target.existing = true;
    return std::nullopt;
}

// Creates a file of a fresh name in the folder, exclusively and without
// following a link, so that no other file can be written through it.
int createPrivateFile(const std::filesystem::path& folder, std::string& name)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        name = (folder / (std::string(".tavrolin-") + suffix + ".tmp")).string();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, const Bytes& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {  // no room and no error said so
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// The rename itself is on disk only once its folder is; a failure here
// loses nothing that a crash right after the save would not.
void flushFolder(const std::filesystem::path& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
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

ReadResult readFileBytes(const std::string& path, std::size_t limit)
{
    ReadResult result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.error = systemFailure();
        return result;
    }
    result.bytes.resize(limit + 1);
    const std::size_t got = std::fread(result.bytes.data(), 1, result.bytes.size(), file);
    result.bytes.resize(got);
    if (std::ferror(file)) {
        result.error = systemFailure();
    } else if (got > limit) {
        result.error = FileFailure{FileProblem::TooLarge, "larger than " + std::to_string(limit) + " bytes"};
    }
    std::fclose(file);
    return result;
}

std::optional<FileFailure> writeFileReplacing(const std::string& path, const Bytes& bytes)
{
    SaveTarget target;
    if (auto refused = findSaveTarget(path, target)) return refused;
    std::filesystem::path folder = std::filesystem::path(target.path).parent_path();
    if (folder.empty()) folder = ".";

    std::string temporary;
    const int fd = createPrivateFile(folder, temporary);
    if (fd < 0) return systemFailure();
    std::optional<FileFailure> error;
    if (target.existing && fchmod(fd, target.status.st_mode & 0777) != 0) {
        error = systemFailure();
    } else if (!writeAll(fd, bytes) || fsync(fd) != 0) {
        error = systemFailure();
    }
    if (close(fd) != 0 && !error) error = systemFailure();
    if (!error && std::rename(temporary.c_str(), target.path.c_str()) != 0) error = systemFailure();
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    flushFolder(folder);
    return std::nullopt;
}
