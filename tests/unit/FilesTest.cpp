// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Changing a file of the game as one step: the new file in place, or on any
// failure the old one exactly as it was, with no temporary or lock file left
// behind; two changes at once both kept.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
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

TEST_F(FilesTest, AMissingFileAndFolderAreMade) {
    fs::remove_all(data_);
    std::optional<std::string> seen = "not called";
    EXPECT_EQ(forms::changeFile(file_,
                                [&](const std::optional<std::string>& old) {
                                    seen = old;
                                    return std::string("[A]\r\n");
                                }),
              std::nullopt);
    EXPECT_EQ(seen, std::nullopt);
    EXPECT_EQ(testfiles::readBytes(file_), "[A]\r\n");
    EXPECT_EQ(names(data_), std::set<std::string>{"data.ini"});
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
        {"the disk fills up halfway", Call::Write, ENOSPC, 20, {Step::Write, ENOSPC}},
        {"the quota is used up", Call::Write, EDQUOT, 0, {Step::Write, EDQUOT}},
        {"a read-only disk", Call::OpenTemp, EROFS, 0, {Step::Write, EROFS}},
        {"a folder nobody may write", Call::OpenLock, EACCES, 0, {Step::Lock, EACCES}},
        {"no new file in the folder", Call::OpenTemp, EACCES, 0, {Step::Write, EACCES}},
        {"the flush fails", Call::Sync, EIO, 0, {Step::Write, EIO}},
        {"the close fails", Call::Close, EIO, 0, {Step::Write, EIO}},
        {"the rename fails", Call::Rename, EBUSY, 0, {Step::Write, EBUSY}},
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

TEST_F(FilesTest, AFolderThatCannotBeMade) {
    fs::remove_all(data_);
    FaultyDisk disk;
    disk.failing = FaultyDisk::Call::MakeFolder;
    disk.code = EACCES;
    EXPECT_EQ(forms::changeFile(file_, append("x"), disk), (FileError{Step::Folder, EACCES}));
    EXPECT_FALSE(fs::exists(data_));
    // A file where the folder should be.
    testfiles::writeBytes(data_, "not a folder");
    EXPECT_EQ(forms::changeFile(file_, append("x")), (FileError{Step::Folder, ENOTDIR}));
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
              (FileError{Step::Read, EISDIR}));
    EXPECT_FALSE(called);
    EXPECT_TRUE(fs::is_directory(file_ / "inside"));
    const auto read = forms::readWholeFile(file_);
    EXPECT_EQ(read.bytes, std::nullopt);
    EXPECT_EQ(read.error, (FileError{Step::Read, EISDIR}));
}

TEST_F(FilesTest, ReadingFindsTheBytesOrNoFile) {
    testfiles::writeBytes(file_, std::string("a\0b\r\n", 5));
    EXPECT_EQ(forms::readWholeFile(file_).bytes, std::string("a\0b\r\n", 5));
    const auto absent = forms::readWholeFile(data_ / "none.ini");
    EXPECT_EQ(absent.bytes, std::nullopt);
    EXPECT_EQ(absent.error, std::nullopt);
    // A pipe of that name is no file, and reading does not wait for it.
    ASSERT_EQ(::mkfifo((data_ / "pipe.ini").c_str(), 0666), 0);
    EXPECT_EQ(forms::readWholeFile(data_ / "pipe.ini").error, (FileError{Step::Read, EINVAL}));
    testfiles::writeBytes(root_ / "file", "x");
    const auto underAFile = forms::readWholeFile(root_ / "file" / "data.ini");
    EXPECT_EQ(underAFile.bytes, std::nullopt);
    EXPECT_EQ(underAFile.error, std::nullopt);
}

// Another copy of the game holds the lock: the change waits, then gives up
// and touches nothing; once the lock is free it goes through.
TEST_F(FilesTest, AHeldLockIsWaitedFor) {
    testfiles::writeBytes(file_, kOld);
    const int held = ::open((file_.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(forms::changeFile(file_, append("x"), forms::systemDisk(), 50),
              (FileError{Step::Lock, EWOULDBLOCK}));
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
