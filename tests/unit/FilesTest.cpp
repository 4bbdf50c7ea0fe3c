// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Changing a file of the game as one step: the new file in place, or on any
// failure the old one exactly as it was, with no temporary file left behind;
// what a killed change left removed by the next; a file that may not be
// replaced, or would grow too large to read, left as it is; two changes at
// once both kept.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "FaultyDisk.h"
#include "TestFiles.h"
#include "forms/Files.h"

namespace {

namespace fs = std::filesystem;
using forms::FileError;
using Step = FileError::Step;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(data_); }
    // The names in a folder.
    static std::set<std::string> names(const fs::path& folder) {
        std::set<std::string> all;
        for (const auto& entry : fs::directory_iterator(folder))
            all.insert(entry.path().filename().string());
        return all;
    }
    static forms::FileChange append(const std::string& line) {
        return [line](const std::optional<std::string>& old) { return old.value_or("") + line; };
    }

    testfiles::TempFolder folder_{"zarvokan-files"};
    const fs::path& root_ = folder_.path;
    const fs::path data_ = root_ / "Data";
    const fs::path file_ = data_ / "data.ini";
};

const std::string kOld = "[Koněv]\r\nbodu=50\r\nname=Koněv\r\n";

TEST_F(FilesTest, TheNewFileTakesThePlaceOfTheOld) {
    testfiles::writeBytes(file_, kOld);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::optional<std::string> seen;
    EXPECT_EQ(forms::changeFile(file_,
                                [&](const std::optional<std::string>& old) {
                                    seen = old;
                                    return old.value_or("") + "[Nový]\r\n";
                                }),
              std::nullopt);
    EXPECT_EQ(seen, kOld);
    EXPECT_EQ(testfiles::readBytes(file_), kOld + "[Nový]\r\n");
    EXPECT_EQ(names(data_), std::set<std::string>{"data.ini"});
    EXPECT_EQ(fs::status(file_).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Every missing folder of the path is made, as for a user whose data folder
// (~/.local/share/zarvokan/Data) does not exist yet.
TEST_F(FilesTest, AMissingFileAndEveryMissingFolderAreMade) {
    fs::remove_all(data_);
    const fs::path deep = root_ / "home" / ".local" / "share" / "zarvokan" / "Data" / "data.ini";
    for (const fs::path& file : {file_, deep}) {
        SCOPED_TRACE(file);
        std::optional<std::string> seen = "not called";
        EXPECT_EQ(forms::changeFile(file,
                                    [&](const std::optional<std::string>& old) {
                                        seen = old;
                                        return std::string("[A]\r\n");
                                    }),
                  std::nullopt);
        EXPECT_EQ(seen, std::nullopt);
        EXPECT_EQ(testfiles::readBytes(file), "[A]\r\n");
        EXPECT_EQ(names(file.parent_path()), std::set<std::string>{"data.ini"});
    }
}

TEST_F(FilesTest, NothingIsWrittenWhenNothingChanges) {
    testfiles::writeBytes(file_, kOld);
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    EXPECT_EQ(forms::changeFile(file_, append("")), std::nullopt);
    struct stat after {};
    ASSERT_EQ(::stat(file_.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(FilesTest, ALinkLeadsToTheFileThatChanges) {
    testfiles::writeBytes(data_ / "real.ini", kOld);
    fs::create_symlink("real.ini", file_);
    EXPECT_EQ(forms::changeFile(file_, append("x\r\n")), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(testfiles::readBytes(data_ / "real.ini"), kOld + "x\r\n");
}

// Every way a change can fail on the disk: the old file stays to the byte,
// nothing is left beside it, and the failure names the step and the cause.
TEST_F(FilesTest, AFailedChangeLeavesTheOldFile) {
    using Call = FaultyDisk::Call;
    const struct {
        const char* name;
        Call call;
        int code;
        std::size_t budget;
        FileError expected;
    } cases[] = {
        {"the disk fills up halfway", Call::Write, ENOSPC, 20, {Step::Write, ENOSPC, {}}},
        {"the quota is used up", Call::Write, EDQUOT, 0, {Step::Write, EDQUOT, {}}},
        {"a read-only disk", Call::OpenTemp, EROFS, 0, {Step::Write, EROFS, {}}},
        {"a folder that cannot be opened to lock it",
         Call::OpenLock,
         EACCES,
         0,
         {Step::Lock, EACCES, {}}},
        {"no new file in the folder", Call::OpenTemp, EACCES, 0, {Step::Write, EACCES, {}}},
        {"the flush fails", Call::Sync, EIO, 0, {Step::Write, EIO, {}}},
        {"the close fails", Call::Close, EIO, 0, {Step::Write, EIO, {}}},
        {"the rename fails", Call::Rename, EBUSY, 0, {Step::Write, EBUSY, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testfiles::writeBytes(file_, kOld);
        FaultyDisk disk;
        disk.failing = c.call;
        disk.code = c.code;
        disk.writeBudget = c.budget;
        EXPECT_EQ(forms::changeFile(file_, append(std::string(100, 'n')), disk), c.expected);
        EXPECT_EQ(testfiles::readBytes(file_), kOld);
        EXPECT_EQ(names(data_), std::set<std::string>{"data.ini"});
    }
}

// The failure names the folder of the path that could not be made.
TEST_F(FilesTest, AFolderThatCannotBeMade) {
    fs::remove_all(data_);
    FaultyDisk disk;
    disk.failing = FaultyDisk::Call::MakeFolder;
    disk.code = EACCES;
    EXPECT_EQ(forms::changeFile(file_, append("x"), disk),
              (FileError{Step::Folder, EACCES, data_}));
    EXPECT_EQ(forms::changeFile(root_ / "a" / "b" / "data.ini", append("x"), disk),
              (FileError{Step::Folder, EACCES, root_ / "a"}));
    EXPECT_FALSE(fs::exists(data_));
    EXPECT_FALSE(fs::exists(root_ / "a"));
    // A file where the folder should be, or where one above it should be.
    testfiles::writeBytes(data_, "not a folder");
    EXPECT_EQ(forms::changeFile(file_, append("x")), (FileError{Step::Folder, ENOTDIR, data_}));
    EXPECT_EQ(forms::changeFile(data_ / "more" / "data.ini", append("x")),
              (FileError{Step::Folder, ENOTDIR, data_}));
    EXPECT_EQ(testfiles::readBytes(data_), "not a folder");
}

TEST_F(FilesTest, AFileThatCannotBeReadIsNotReplaced) {
    fs::create_directories(file_ / "inside");
    bool called = false;
    EXPECT_EQ(forms::changeFile(file_,
                                [&](const std::optional<std::string>&) {
                                    called = true;
                                    return std::string();
                                }),
              (FileError{Step::Read, EISDIR, {}}));
    EXPECT_FALSE(called);
    EXPECT_TRUE(fs::is_directory(file_ / "inside"));
    const auto read = forms::readWholeFile(file_);
    EXPECT_EQ(read.bytes, std::nullopt);
    EXPECT_EQ(read.error, (FileError{Step::Read, EISDIR, {}}));
}

TEST_F(FilesTest, ReadingFindsTheBytesOrNoFile) {
    testfiles::writeBytes(file_, std::string("a\0b\r\n", 5));
    EXPECT_EQ(forms::readWholeFile(file_).bytes, std::string("a\0b\r\n", 5));
    const auto absent = forms::readWholeFile(data_ / "none.ini");
    EXPECT_EQ(absent.bytes, std::nullopt);
    EXPECT_EQ(absent.error, std::nullopt);
    // A pipe of that name is no file, and reading does not wait for it.
    ASSERT_EQ(::mkfifo((data_ / "pipe.ini").c_str(), 0666), 0);
    EXPECT_EQ(forms::readWholeFile(data_ / "pipe.ini").error, (FileError{Step::Read, EINVAL, {}}));
    testfiles::writeBytes(root_ / "file", "x");
    const auto underAFile = forms::readWholeFile(root_ / "file" / "data.ini");
    EXPECT_EQ(underAFile.bytes, std::nullopt);
    EXPECT_EQ(underAFile.error, std::nullopt);
}

// A disk on which the program is killed halfway through writing the new file.
struct KilledWhileWriting : forms::DiskCalls {
    long write(int fd, const char* data, std::size_t size) override {
        DiskCalls::write(fd, data, size / 2);
        ::raise(SIGKILL);
        return -1;
    }
};

// Changes killed halfway leave their temporary files, and earlier versions
// of the game their lock file; the next change removes them, and nothing
// else of the folder.
TEST_F(FilesTest, WhatAKilledChangeLeftIsRemovedByTheNext) {
    testfiles::writeBytes(file_, kOld);
    for (int kill = 0; kill < 3; ++kill) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KilledWhileWriting disk;
            (void)forms::changeFile(file_, append(std::string(5000, 'x')), disk);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(testfiles::readBytes(file_), kOld);
    // Each change removed what the one before left: one temporary file.
    EXPECT_EQ(names(data_).size(), 2u);
    testfiles::writeBytes(data_ / "data.ini.lock", "");
    // Not what a change leaves: kept.
    testfiles::writeBytes(data_ / ".data.ini.tmp", "the player's");
    testfiles::writeBytes(data_ / "data.ini.bak", kOld);
    testfiles::writeBytes(data_ / ".other.ini.1-2-3.tmp", "another file's");
    fs::create_directories(data_ / ".data.ini.1-2-3.tmp" / "inside");
    EXPECT_EQ(forms::changeFile(file_, append("x")), std::nullopt);
    EXPECT_EQ(testfiles::readBytes(file_), kOld + "x");
    EXPECT_EQ(names(data_), (std::set<std::string>{"data.ini", ".data.ini.tmp", "data.ini.bak",
                                                   ".other.ini.1-2-3.tmp", ".data.ini.1-2-3.tmp"}));
}

// A change the game could not read back, or of a file the player made
// read-only, is refused and the file stays as it was. A file of exactly the
// largest size the game reads is still written.
TEST_F(FilesTest, AChangeTheFileMayNotTakeIsRefused) {
    const std::string nearlyFull(forms::kMaxFileSize - 10, ';');
    const struct {
        const char* what;
        std::string old;
        mode_t mode;
        std::string added;
        std::optional<FileError> expected;
    } cases[] = {
        {"too large to read again", nearlyFull, 0644, std::string(11, 'x'),
         FileError{Step::Refused, EFBIG, {}}},
        {"as large as the game reads", nearlyFull, 0644, std::string(10, 'x'), std::nullopt},
        {"read-only", kOld, 0444, "x", FileError{Step::Refused, EACCES, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testfiles::writeBytes(file_, c.old);
        ::chmod(file_.c_str(), c.mode);
        EXPECT_EQ(forms::changeFile(file_, append(c.added)), c.expected);
        EXPECT_EQ(testfiles::readBytes(file_) == c.old, c.expected.has_value());
        if (!c.expected) {
            EXPECT_TRUE(forms::readWholeFile(file_).bytes.has_value());
        }
        EXPECT_EQ(names(data_), std::set<std::string>{"data.ini"});
        fs::remove(file_);
    }
}

// On the real disk, as a plain user: what permissions refuse is refused with
// its cause and leaves everything as it was; a lock file that is not ours to
// open, or a folder of its name, stands in no change's way.
TEST(FilesAsAPlainUser, PermissionsRefuseAndLeftoversDoNot) {
    testfiles::asPlainUser([] {
        const struct {
            const char* what;
            // Makes the case in `data` with the file `file`.
            std::function<void(const fs::path& data, const fs::path& file)> make;
            std::optional<FileError> expected;  // place: a folder relative to `data`
        } cases[] = {
            {"a read-only file",
             [](const fs::path&, const fs::path& file) { ::chmod(file.c_str(), 0444); },
             FileError{Step::Refused, EACCES, {}}},
            {"a file that may not be read",
             [](const fs::path&, const fs::path& file) { ::chmod(file.c_str(), 0200); },
             FileError{Step::Read, EACCES, {}}},
            {"a read-only folder",
             [](const fs::path& data, const fs::path&) { ::chmod(data.c_str(), 0555); },
             FileError{Step::Write, EACCES, {}}},
            {"a missing folder in a read-only one",
             [](const fs::path& data, const fs::path& file) {
                 fs::remove(file);
                 ::chmod(data.c_str(), 0555);
             },
             FileError{Step::Folder, EACCES, "new"}},
            {"a lock file another user left, not to be opened",
             [](const fs::path& data, const fs::path&) {
                 testfiles::writeBytes(data / "data.ini.lock", "");
                 ::chmod((data / "data.ini.lock").c_str(), 0);
             },
             std::nullopt},
            {"a folder where the lock file was",
             [](const fs::path& data, const fs::path&) {
                 fs::create_directories(data / "data.ini.lock" / "inside");
             },
             std::nullopt},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            testfiles::TempFolder folder("zarvokan-permissions");
            const fs::path data = folder.path / "Data";
            const bool deeper = c.expected && c.expected->step == Step::Folder;
            const fs::path file = deeper ? data / "new" / "data.ini" : data / "data.ini";
            testfiles::writeBytes(data / "data.ini", kOld);
            c.make(data, data / "data.ini");
            const bool existed = fs::exists(file);
            std::optional<FileError> expected = c.expected;
            if (expected && !expected->place.empty()) expected->place = data / expected->place;
            EXPECT_EQ(forms::changeFile(file,
                                        [](const std::optional<std::string>& old) {
                                            return old.value_or("") + "[Nový]\r\n";
                                        }),
                      expected);
            ::chmod(data.c_str(), 0755);
            ::chmod(file.c_str(), 0644);
            if (existed) {
                EXPECT_EQ(testfiles::readBytes(file), expected ? kOld : kOld + "[Nový]\r\n");
            } else {
                EXPECT_FALSE(fs::exists(file.parent_path()));
            }
            for (const auto& entry : fs::directory_iterator(data))
                EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
        }
    });
}

// Another copy of the game holds the lock of the folder: the change waits,
// then gives up and touches nothing; once the lock is free it goes through.
TEST_F(FilesTest, AHeldLockIsWaitedFor) {
    testfiles::writeBytes(file_, kOld);
    const int held = ::open(data_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(forms::changeFile(file_, append("x"), forms::systemDisk(), 50),
              (FileError{Step::Lock, EWOULDBLOCK, {}}));
    EXPECT_EQ(testfiles::readBytes(file_), kOld);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(held);
    });
    EXPECT_EQ(forms::changeFile(file_, append("x"), forms::systemDisk(), 5000), std::nullopt);
    release.join();
    EXPECT_EQ(testfiles::readBytes(file_), kOld + "x");
}

// Two copies changing the file at once: every change is kept.
TEST_F(FilesTest, ChangesAtOnceLoseNothing) {
    constexpr int kEach = 40;
    auto adder = [&](char who) {
        for (int i = 0; i < kEach; ++i)
            ASSERT_EQ(forms::changeFile(file_, append(who + std::to_string(i) + "\n")),
                      std::nullopt);
    };
    std::thread a(adder, 'a');
    std::thread b(adder, 'b');
    a.join();
    b.join();
    std::istringstream lines(testfiles::readBytes(file_));
    std::set<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.insert(line);
    EXPECT_EQ(all.size(), 2u * kEach);
    EXPECT_EQ(names(data_), std::set<std::string>{"data.ini"});
}

}  // namespace
