// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files for tests: a private folder under the system's temporary folder,
// removed with all it holds when the test is done; whole files read and
// written byte for byte; a named pipe nothing may wait for; and a test's
// body run as a plain user, for whom permissions hold.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace testfiles {

struct TempFolder {
    // A new empty folder named PREFIX-XXXXXX.
    explicit TempFolder(const std::string& prefix) : path(make(prefix)) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path path;

  private:
    static std::filesystem::path make(const std::string& prefix) {
        std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder for " + prefix);
        return name;
    }
};

// The file's bytes; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes the file, making its folders.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A named pipe at `path`, which the code under test must never wait for. A
// reader that does wait in its open() is let go after a few seconds (the
// pipe is opened from the other end), so the test fails instead of hanging;
// waited() says whether that happened.
class Pipe {
  public:
    explicit Pipe(std::filesystem::path path) : path_(std::move(path)) {
        if (::mkfifo(path_.c_str(), 0666) != 0)
            throw std::runtime_error("no pipe " + path_.string());
        watch_ = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            while (!done_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) continue;
                // Succeeds only while someone waits to read.
                const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer < 0) continue;
                waited_ = true;
                ::close(writer);
            }
        });
    }
    ~Pipe() {
        done_ = true;
        watch_.join();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool waited() const { return waited_; }

  private:
    std::filesystem::path path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> waited_{false};
    std::thread watch_;
};

// Runs `body` as a plain user, for whom the permissions of files and folders
// hold: in a child process, which first becomes the user nobody when the
// tests run as root (root may read and write whatever the permissions say,
// so a test of read-only files run by root would test nothing). Run by
// anyone else, the child stays that user. The body makes its own files,
// owned by that user. Its failures are printed by the child as they happen
// and fail the test through the child's exit status.
inline void asPlainUser(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
                std::fprintf(stderr, "cannot become the user nobody\n");
                ::_exit(3);
            }
        }
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "as a plain user (" << (::geteuid() == 0 ? "nobody" : "this user")
        << ") the test failed";
}

}  // namespace testfiles
