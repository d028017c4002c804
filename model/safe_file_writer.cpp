#include "model/safe_file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

// Temporary files are named ".tavrolin-PID-RANDOM.tmp", so that a later
// write can tell those of a writer that is gone; older versions left
// ".tavrolin-RANDOM.tmp".
constexpr std::string_view TEMPORARY_PREFIX = ".tavrolin-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
// No write takes this long: a temporary file this old is left over, even
// one of a writer on another machine that shares the folder.
constexpr auto STALE_AGE = std::chrono::hours(1);

// The file a write replaces: the target itself, or the file a link leads
// to. `existing` tells whether it is there; its status is then in `status`.
struct WriteTarget {
    std::string path;
    fs::path folder;
    bool existing = false;
    struct stat status {};
};

std::optional<FileFailure> refusal(FileProblem problem, const char* reason) { return FileFailure{problem, reason}; }

std::optional<FileFailure> findWriteTarget(const std::string& path, WriteTarget& target)
{
    if (path.empty()) return refusal(FileProblem::NoFileName, "no file name");
    target.path = path;
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code error;
        target.path = fs::canonical(path, error).string();
        if (error) {
            return FileFailure{FileProblem::BrokenLink, "is a link to a file that cannot be reached (" + error.message() + ")"};
        }
    }
    if (stat(target.path.c_str(), &target.status) == 0) {
        if (S_ISDIR(target.status.st_mode)) return refusal(FileProblem::IsFolder, "is a folder");
        if (!S_ISREG(target.status.st_mode)) return refusal(FileProblem::NotRegularFile, "is not a regular file");
        target.existing = true;
    } else if (errno != ENOENT) {
        return failureFromErrno(errno);
    }
    target.folder = fs::path(target.path).parent_path();
    if (target.folder.empty()) target.folder = ".";
    return std::nullopt;
}

// Protected: no write permission at all (which root would pass over), or
// none for this user.
bool isWriteProtected(const WriteTarget& target)
{
    if ((target.status.st_mode & 0222) == 0) return true;
    return faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

std::optional<FileFailure> checkFolder(const fs::path& folder)
{
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return failureFromErrno(errno);
    if (!S_ISDIR(status.st_mode)) return failureFromErrno(ENOTDIR);
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return failureFromErrno(errno);
    return std::nullopt;
}

std::optional<FileFailure> checkTarget(const std::string& path, const WriteOptions& options, WriteTarget& target)
{
    if (auto refused = findWriteTarget(path, target)) return refused;
    if (target.existing && !options.replaceWriteProtected && isWriteProtected(target)) {
        return refusal(FileProblem::WriteProtected, "is write-protected");
    }
    return checkFolder(target.folder);
}

std::string temporaryName(const fs::path& folder)
{
    static std::random_device random;
    char middle[32];
    std::snprintf(middle, sizeof middle, "%ld-%08x", static_cast<long>(getpid()), static_cast<unsigned>(random()));
    return (folder / (std::string(TEMPORARY_PREFIX) + middle + std::string(TEMPORARY_SUFFIX))).string();
}

// Creates a file of a fresh name in the folder, exclusively and without
// following a link, so that no other file can be written through it.
int createNamedFile(const fs::path& folder, std::string& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives an unnamed file a fresh name in its folder.
bool linkUnnamedFile(int fd, const fs::path& folder, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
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

// The new file takes the old one's owner and group where this writer may
// give them (root may; a user may give a group of its own), then its mode:
// a change of owner would clear the mode's set-id bits.
std::optional<FileFailure> fillFile(int fd, const WriteTarget& target, const Bytes& bytes)
{
    if (target.existing) {
        if (fchown(fd, target.status.st_uid, target.status.st_gid) != 0) {
            [[maybe_unused]] const int ignored = fchown(fd, static_cast<uid_t>(-1), target.status.st_gid);
        }
        if (fchmod(fd, target.status.st_mode & 07777) != 0) return failureFromErrno(errno);
    }
    if (!writeAll(fd, bytes) || fsync(fd) != 0) return failureFromErrno(errno);
    return std::nullopt;
}

// Writes the whole content into a file of the target's folder that holds a
// temporary name at most from the end of the write until its rename, and
// returns that name. Without an unnamed file (a file system without them)
// the file is named from the start.
std::optional<FileFailure> writeTemporary(const WriteTarget& target, const Bytes& bytes, std::string& name)
{
    int fd = open(target.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    name.clear();
    if (!unnamed) fd = createNamedFile(target.folder, name);
    if (fd < 0) return failureFromErrno(errno);
    std::optional<FileFailure> error = fillFile(fd, target, bytes);
    bool linkFailed = false;
    if (!error && unnamed) linkFailed = !linkUnnamedFile(fd, target.folder, name);
    if (close(fd) != 0 && !error) error = failureFromErrno(errno);
    if (error && !name.empty()) unlink(name.c_str());
    if (!error && linkFailed) {  // no /proc to link through: write it again under a name
        const int named = createNamedFile(target.folder, name);
        if (named < 0) return failureFromErrno(errno);
        error = fillFile(named, target, bytes);
        if (close(named) != 0 && !error) error = failureFromErrno(errno);
        if (error) unlink(name.c_str());
    }
    return error;
}

// Whether a file of the folder is a temporary file of this program that no
// running write will rename: its writer has ended, or it is too old.
bool isStaleTemporary(const fs::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(TEMPORARY_PREFIX) || !name.ends_with(TEMPORARY_SUFFIX)) return false;
    std::error_code error;
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
    const char* middle = name.data() + TEMPORARY_PREFIX.size();
    long pid = 0;
    const auto [end, parsed] = std::from_chars(middle, name.data() + name.size(), pid);
    if (parsed == std::errc() && *end == '-' && pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        return true;
    }
    const auto modified = entry.last_write_time(error);
    return !error && fs::file_time_type::clock::now() - modified > STALE_AGE;
}

void removeStaleTemporaries(const fs::path& folder)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (isStaleTemporary(entry)) unlink(entry.path().c_str());
    }
}

// The rename itself is on disk only once its folder is; a failure here
// loses nothing that a crash right after the write would not.
void flushFolder(const fs::path& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::optional<FileFailure> checkWriteTarget(const std::string& path, const WriteOptions& options)
{
    WriteTarget target;
    return checkTarget(path, options, target);
}

std::optional<FileFailure> writeFileSafely(const std::string& path, const Bytes& bytes, const WriteOptions& options)
{
    WriteTarget target;
    if (auto refused = checkTarget(path, options, target)) return refused;
    std::string temporary;
    if (auto error = writeTemporary(target, bytes, temporary)) return error;
    if (std::rename(temporary.c_str(), target.path.c_str()) != 0) {
        const FileFailure failure = failureFromErrno(errno);
        unlink(temporary.c_str());
        return failure;
    }
    flushFolder(target.folder);
    removeStaleTemporaries(target.folder);
    return std::nullopt;
}
