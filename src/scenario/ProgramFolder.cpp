// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/ProgramFolder.h"

#include <stdlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>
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

}  // namespace

ProgramFolder::ProgramFolder(const std::filesystem::path& original) {
    std::string name = (std::filesystem::temp_directory_path() / "zarvokan-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a program folder");
    path_ = name;
    if (original.empty()) return;
    try {
        for (const char* folder : {"Pictures", "Data"}) {
            std::error_code error;
            if (std::filesystem::is_directory(original / folder, error))
                copyFolder(original / folder, path_ / folder, folder);
        }
    } catch (...) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
        throw;
    }
}

ProgramFolder::~ProgramFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace script
