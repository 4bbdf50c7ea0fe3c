// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>

namespace forms {

namespace fs = std::filesystem;

int DiskCalls::makeFolder(const char* path) {
    return ::mkdir(path, 0777);
}

int DiskCalls::open(const char* path, int flags, int mode) {
    return ::open(path, flags, static_cast<mode_t>(mode));
}

long DiskCalls::write(int fd, const char* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}

int DiskCalls::sync(int fd) {
    return ::fsync(fd);
}

int DiskCalls::close(int fd) {
    return ::close(fd);
}

int DiskCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

DiskCalls& systemDisk() {
    static DiskCalls disk;
    return disk;
}

namespace {

FileError failed(FileError::Step step, int code = errno) {
    return FileError{step, code};
}

// The lock of a file: a lock file beside it, held with flock() and removed
// when the change is done. Whoever opened the lock file just before it was
// removed finds, once he holds it, that it is no longer the file of that
// name, and tries again with a fresh one.
class FileLock {
  public:
    FileLock(DiskCalls& disk, fs::path path) : disk_(disk), path_(std::move(path)) {}
    ~FileLock() {
        if (fd_ >= 0) {
            ::unlink(path_.c_str());
            disk_.close(fd_);
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    std::optional<FileError> take(int waitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (true) {
            const int fd = disk_.open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0) return failed(FileError::Step::Lock);
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat held {};
                struct stat named {};
                if (::fstat(fd, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                    held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                    fd_ = fd;
                    return std::nullopt;
                }
                disk_.close(fd);
                continue;
            }
            const int error = errno;
            disk_.close(fd);
            if (error != EWOULDBLOCK && error != EINTR) return failed(FileError::Step::Lock, error);
            if (std::chrono::steady_clock::now() >= deadline)
                return failed(FileError::Step::Lock, EWOULDBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

  private:
    DiskCalls& disk_;
    fs::path path_;
    int fd_ = -1;
};

// A name for the temporary file of a change, beside the file and hidden.
fs::path temporaryName(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    return file.parent_path() /
           ("." + file.filename().string() + "." + std::to_string(::getpid()) + "-" +
            std::to_string(counter++) + "-" + std::to_string(random() % 1000000) + ".tmp");
}

// Writes `bytes` into a new temporary file beside `target`, flushed to the
// disk, and renames it over `target`. On failure the temporary file is gone
// and `target` untouched.
std::optional<FileError> replace(const fs::path& target, const std::string& bytes,
                                 std::optional<mode_t> mode, DiskCalls& disk) {
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = temporaryName(target);
        fd = disk.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) return failed(FileError::Step::Write);
    }
    auto giveUp = [&](int error) {
        if (fd >= 0) disk.close(fd);
        ::unlink(temp.c_str());
        return failed(FileError::Step::Write, error);
    };
    // The new file keeps the old one's permissions.
    if (mode) ::fchmod(fd, *mode & 07777);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long n = disk.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return giveUp(errno);
        if (n == 0) return giveUp(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (disk.sync(fd) != 0) return giveUp(errno);
    const int closing = disk.close(fd);
    fd = -1;
    if (closing != 0) return giveUp(errno);
    if (disk.rename(temp.c_str(), target.c_str()) != 0) return giveUp(errno);
    // The rename itself reaches the disk with the folder.
    Descriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return std::nullopt;
}

}  // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileContents readWholeFile(const fs::path& file) {
    // Without waiting: a pipe of that name must not hold the game up.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return {std::nullopt, failed(FileError::Step::Read)};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {std::nullopt, failed(FileError::Step::Read)};
    if (S_ISDIR(info.st_mode)) return {std::nullopt, failed(FileError::Step::Read, EISDIR)};
    if (!S_ISREG(info.st_mode)) return {std::nullopt, failed(FileError::Step::Read, EINVAL)};
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, failed(FileError::Step::Read)};
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileSize)
            return {std::nullopt, failed(FileError::Step::Read, EFBIG)};
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return {std::move(bytes), std::nullopt};
}

std::optional<FileError> changeFile(const fs::path& file, const FileChange& change, DiskCalls& disk,
                                    int lockWaitMs) {
    std::error_code error;
    fs::path target = file;
    // A link to the file: the file it leads to is changed, the link stays.
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::canonical(target, error);
        if (!error) target = resolved;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) {
        if (disk.makeFolder(folder.c_str()) != 0 && errno != EEXIST)
            return failed(FileError::Step::Folder);
        if (!fs::is_directory(folder, error)) return failed(FileError::Step::Folder, ENOTDIR);
    }
    if (!target.has_parent_path()) target = folder / target;

    FileLock lock(disk, target.string() + ".lock");
    if (auto refused = lock.take(lockWaitMs)) return refused;
    const FileContents old = readWholeFile(target);
    if (old.error) return old.error;
    const std::string bytes = change(old.bytes);
    if (old.bytes && *old.bytes == bytes) return std::nullopt;
    std::optional<mode_t> mode;
    struct stat info {};
    if (old.bytes && ::stat(target.c_str(), &info) == 0) mode = info.st_mode;
    return replace(target, bytes, mode, disk);
}

}  // namespace forms
