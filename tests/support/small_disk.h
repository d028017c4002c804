// A small file system of its own (tmpfs) mounted on a test's folder, to
// fill up: the process first takes a mount namespace of its own, so that
// the mount is seen by it and its children only and goes with them. Needs
// root (or the right to make namespaces); tests skip without it.
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class SmallDisk {
public:
    // Mounts `bytes` of tmpfs on the folder (made when missing); nothing
    // when the system does not allow it.
    static std::unique_ptr<SmallDisk> mount(const std::string& folder, std::size_t bytes)
    {
        std::filesystem::create_directories(folder);
        if (unshare(CLONE_NEWNS) != 0) return nullptr;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return nullptr;
        const std::string size = "size=" + std::to_string(bytes);
        if (::mount("tavrolin-test", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) return nullptr;
        return std::unique_ptr<SmallDisk>(new SmallDisk(folder));
    }
    ~SmallDisk() { umount2(folder_.c_str(), MNT_DETACH); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Fills what room is left with a file of its own.
    void fill() const
    {
        std::ofstream filler(folder_ + "/filler", std::ios::binary);
        const std::vector<char> block(4096, 'f');
        while (filler.write(block.data(), block.size())) {}
    }

private:
    explicit SmallDisk(std::string folder) : folder_(std::move(folder)) {}
    std::string folder_;
};
