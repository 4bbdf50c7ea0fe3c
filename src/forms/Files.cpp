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
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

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
    return FileError{step, code, {}};
}

// The lock of the files of a folder: flock() on the folder itself, held
// until the change is done and dropped by the system should the program be
// killed. Nothing of it is on the disk: no file another user made, and no
// folder of its name, can stand in its way.
class FolderLock {
  public:
    explicit FolderLock(DiskCalls& disk) : disk_(disk) {}
    ~FolderLock() {
        if (fd_ >= 0) disk_.close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    std::optional<FileError> take(const fs::path& folder, int waitMs) {
        fd_ = disk_.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd_ < 0) return failed(FileError::Step::Lock);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return failed(FileError::Step::Lock);
            if (std::chrono::steady_clock::now() >= deadline)
                return failed(FileError::Step::Lock, EWOULDBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

  private:
    DiskCalls& disk_;
    int fd_ = -1;
};

// The temporary files of changes of `file` are named .NAME.*.tmp beside it,
// hidden.
std::string temporaryPrefix(const fs::path& file) {
    return "." + file.filename().string() + ".";
}
constexpr std::string_view kTemporarySuffix = ".tmp";

fs::path temporaryName(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    return file.parent_path() /
           (temporaryPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
            "-" + std::to_string(random() % 1000000) + std::string(kTemporarySuffix));
}

// Removes what changes of `file` killed halfway left beside it: their
// temporary files, and the lock files (NAME.lock) that earlier versions of
// the game kept. Called with the folder locked, when no change of another
// copy of the game can be under way; only plain files are removed.
void removeLeftovers(const fs::path& file) {
    const std::string prefix = temporaryPrefix(file);
    const std::string oldLock = file.filename().string() + ".lock";
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const bool temporary = name.size() > prefix.size() + kTemporarySuffix.size() &&
                               name.starts_with(prefix) && name.ends_with(kTemporarySuffix);
        if (!temporary && name != oldLock) continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(it->path().c_str());
    }
}

// Makes every missing folder of `folder`'s path, from the top down.
std::optional<FileError> makeFolders(const fs::path& folder, DiskCalls& disk) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return std::nullopt;
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        const fs::file_status status = fs::status(at, error);
        if (fs::is_directory(status)) break;
        if (fs::exists(status)) return FileError{FileError::Step::Folder, ENOTDIR, at};
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (disk.makeFolder(it->c_str()) == 0) continue;
        const int code = errno;
        // Made meanwhile by another copy of the game, or something else there.
        if (code == EEXIST && fs::is_directory(*it, error)) continue;
        return FileError{FileError::Step::Folder, code == EEXIST ? ENOTDIR : code, *it};
    }
    return std::nullopt;
}

// Why an existing file may not be replaced, if it may not: it is read-only,
// for this user or (where the user may write anything) for everyone.
std::optional<FileError> replaceable(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return FileError{FileError::Step::Refused, EACCES, {}};
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EROFS) return failed(FileError::Step::Write);
        if (errno == EACCES || errno == EPERM)
            return FileError{FileError::Step::Refused, EACCES, {}};
    }
    return std::nullopt;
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

FileContents readWholeFile(const fs::path& file, std::size_t limit) {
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
        if (static_cast<std::size_t>(n) > limit - bytes.size())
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
    if (auto missing = makeFolders(folder, disk)) return missing;
    if (!target.has_parent_path()) target = folder / target;

    FolderLock lock(disk);
    if (auto refused = lock.take(folder, lockWaitMs)) return refused;
    removeLeftovers(target);
    const FileContents old = readWholeFile(target);
    if (old.error) return old.error;
    const std::string bytes = change(old.bytes);
    if (old.bytes && *old.bytes == bytes) return std::nullopt;
    // The game must be able to read what it writes.
    if (bytes.size() > kMaxFileSize) return FileError{FileError::Step::Refused, EFBIG, {}};
    std::optional<mode_t> mode;
    if (old.bytes) {
        if (auto refused = replaceable(target)) return refused;
        struct stat info {};
        if (::stat(target.c_str(), &info) == 0) mode = info.st_mode;
    }
    return replace(target, bytes, mode, disk);
}

FileStamp stampOf(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return {};
    constexpr std::int64_t kBillion = 1000000000;
    return {true,
            S_ISREG(info.st_mode),
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            info.st_mtim.tv_sec * kBillion + info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec * kBillion + info.st_ctim.tv_nsec};
}

FileStamp stampOf(const fs::path& file) {
    // Opened without waiting and without reading: a pipe is no file.
    const Descriptor fd(::open(file.c_str(), O_PATH | O_CLOEXEC));
    return stampOf(fd.get());
}

}  // namespace forms
