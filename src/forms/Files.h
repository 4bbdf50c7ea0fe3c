// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own files on disk (the general file): read whole, and changed
// as one step. A change locks the file's folder, so that two copies of the
// game changing it at once take turns and neither loses the other's work; it
// reads the file, writes the whole new text into a temporary file in the same
// folder, flushes that to the disk and renames it over the old one. A crash,
// a full disk or a folder that cannot be written therefore leaves the old file
// exactly as it was, and the failure is told, never hidden. What a change
// killed halfway leaves behind (its temporary file) the next change removes;
// the lock itself is nothing on the disk, so nothing of it can stand in the
// way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace forms {

// Why a file could not be read or changed: the step that failed and the
// system's error number (errno).
struct FileError {
    enum class Step {
        Folder,   // a folder on the file's path is missing and cannot be made
        Lock,     // the file's folder cannot be locked
        Read,     // the file is there but cannot be read
        Refused,  // the file may not be replaced: it is read-only (EACCES), or
                  // the new one would be too large to read again (EFBIG)
        Write,    // the new file cannot be written, flushed or put in place
    };
    Step step = Step::Write;
    int code = 0;
    // Where the failure is when it is not at the file itself: the folder of
    // its path that could not be made or is no folder (Step::Folder), or the
    // file read in its stead (Step::Read).
    std::filesystem::path place;

    friend bool operator==(const FileError&, const FileError&) = default;
};

// What reading a file found: its bytes; nothing when there is no such file;
// an error when it is there but cannot be read.
struct FileContents {
    std::optional<std::string> bytes;
    std::optional<FileError> error;
};

// A file larger than this is no file of the game's; it is not read, and no
// change makes one.
inline constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

// Reads a plain file whole, never waiting for a pipe of that name; a file
// larger than `limit` is an error (EFBIG), a folder (EISDIR) or anything
// else that is no plain file (EINVAL) too.
FileContents readWholeFile(const std::filesystem::path& file, std::size_t limit = kMaxFileSize);

// What the file system says of a file, enough to tell whether it changed
// since it was read: which file it is, its size and when it was written and
// changed. A file the game changes is a new file; another program writing
// it changes its times.
struct FileStamp {
    bool exists = false;
    bool regular = false;  // a plain file
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t written = 0, changed = 0;  // in nanoseconds

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file of that name (following links), or of an open file.
FileStamp stampOf(const std::filesystem::path& file);
FileStamp stampOf(int fd);

// An open file descriptor (-1: none), closed on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// The new bytes of a file from its old ones (nothing: there was no file).
using FileChange = std::function<std::string(const std::optional<std::string>& old)>;

// The calls a change makes on the disk, each as the system call of its name
// (-1 and errno on failure). Tests put faults into them.
class DiskCalls {
  public:
    virtual ~DiskCalls() = default;
    virtual int makeFolder(const char* path);
    virtual int open(const char* path, int flags, int mode);
    virtual long write(int fd, const char* data, std::size_t size);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
};

// The real disk.
DiskCalls& systemDisk();

// How long a change waits for another copy of the game to finish its own.
inline constexpr int kLockWaitMs = 5000;

// Changes a file as one step (see above), making every missing folder of its
// path. Nothing is written when the bytes stay the same. Returns the
// failure, or nothing when the new file is in place. A file that is there is
// replaced only where it may be written; a change that would make it larger
// than kMaxFileSize is refused.
std::optional<FileError> changeFile(const std::filesystem::path& file, const FileChange& change,
                                    DiskCalls& disk = systemDisk(), int lockWaitMs = kLockWaitMs);

}  // namespace forms
