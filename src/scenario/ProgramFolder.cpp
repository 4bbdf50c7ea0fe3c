// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/ProgramFolder.h"

#include <stdlib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "forms/Files.h"

namespace script {

namespace {

// Copies the folder `from` into `to` as the game meets it: plain files
// (links followed) and folders, and pipes made anew as pipes, every one of
// them one the run may write and remove whatever the original's
// permissions. Anything else (a socket, a device) is left out. Throws
// std::runtime_error naming what could not be copied.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::filesystem::path& shown, int depth = 0) {
    namespace fs = std::filesystem;
    auto fail = [&](const fs::path& what, const std::error_code& error) {
        throw std::runtime_error("cannot copy " + what.string() + ": " + error.message());
    };
    // Links can make a folder hold itself.
    if (depth > 32) fail(shown, std::make_error_code(std::errc::too_many_symbolic_link_levels));
    std::error_code error;
    if (!fs::create_directory(to, error) && error) fail(shown, error);
    fs::directory_iterator entries(from, error);
    if (error) fail(shown, error);
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) fail(shown, error);
        const fs::path name = entries->path().filename();
        const fs::file_status status = fs::status(entries->path(), error);
        if (fs::is_directory(status)) {
            copyFolder(entries->path(), to / name, shown / name, depth + 1);
        } else if (fs::is_regular_file(status)) {
            // Read without waiting should it turn into a pipe meanwhile.
            const forms::FileContents bytes =
                forms::readWholeFile(entries->path(), std::numeric_limits<std::size_t>::max());
            if (!bytes.bytes)
                fail(shown / name, std::error_code(bytes.error ? bytes.error->code : ENOENT,
                                                   std::generic_category()));
            std::ofstream out(to / name, std::ios::binary);
            out << *bytes.bytes;
            if (!out.flush()) fail(shown / name, std::make_error_code(std::errc::io_error));
        } else if (fs::is_fifo(status)) {
            if (::mkfifo((to / name).c_str(), 0600) != 0)
                fail(shown / name, std::error_code(errno, std::generic_category()));
        }
    }
    if (error) fail(shown, error);
}

constexpr std::string_view kPrefix = "zarvokan-";
// The lock its run holds in a program folder while the folder is in use;
// made under the second name, locked, then given the first, so that a
// folder whose lock has its name and is free is one no run uses.
constexpr const char* kLock = ".zarvokan-run.lock";
constexpr const char* kNewLock = ".zarvokan-run.lock.new";

// A folder as mkdtemp names one of ours: the prefix and six characters.
bool ourName(const std::string& name) {
    return name.size() == kPrefix.size() + 6 && name.compare(0, kPrefix.size(), kPrefix) == 0;
}

// Locks the fresh folder `path` for this run; the lock's descriptor.
int lockFolder(const std::filesystem::path& path) {
    const std::filesystem::path made = path / kNewLock;
    const int fd = ::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(made.c_str(), (path / kLock).c_str())) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes `folder` when it is a program folder of ours whose run ended
// without removing it (killed): a folder, not a link, of this user, with
// its lock, which no run holds.
void removeIfStranded(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return;
    const int fd = ::open((folder / kLock).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    ::close(fd);
}

}  // namespace

void ProgramFolder::removeStranded(const std::filesystem::path& temporary) {
    std::error_code error;
    std::filesystem::directory_iterator entries(temporary, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
        if (ourName(entries->path().filename().string())) removeIfStranded(entries->path());
}

ProgramFolder::ProgramFolder(const std::filesystem::path& original) {
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    // Once a program run: the folders of runs that were killed.
    static const bool swept = (removeStranded(temporary), true);
    (void)swept;
    std::string name = (temporary / "zarvokan-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a program folder");
    path_ = name;
    lock_ = lockFolder(path_);
    if (lock_ < 0) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
        throw std::runtime_error("cannot lock the program folder " + name);
    }
    if (original.empty()) return;
    try {
        for (const char* folder : {"Pictures", "Data", "translations"}) {
            std::error_code error;
            if (std::filesystem::is_directory(original / folder, error))
                copyFolder(original / folder, path_ / folder, folder);
        }
    } catch (...) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
        ::close(lock_);
        throw;
    }
}

ProgramFolder::~ProgramFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    ::close(lock_);
}

}  // namespace script
