// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A disk that fails one kind of call the way a full disk, a read-only folder
// or a failing medium does; every other call reaches the real disk.
#pragma once

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "forms/Files.h"

struct FaultyDisk : forms::DiskCalls {
    enum class Call { None, MakeFolder, OpenLock, OpenTemp, Write, Sync, Close, Rename };

    Call failing = Call::None;
    int code = 0;
    // What the failing write lets through before it fails: a write that
    // breaks off halfway.
    std::size_t writeBudget = 0;

    int makeFolder(const char* path) override {
        return failing == Call::MakeFolder ? fail() : DiskCalls::makeFolder(path);
    }
    int open(const char* path, int flags, int mode) override {
        // The folder is opened to lock it; files to write them.
        const bool lock = (flags & O_DIRECTORY) != 0;
        if ((failing == Call::OpenLock && lock) || (failing == Call::OpenTemp && !lock))
            return fail();
        return DiskCalls::open(path, flags, mode);
    }
    long write(int fd, const char* data, std::size_t size) override {
        if (failing != Call::Write) return DiskCalls::write(fd, data, size);
        if (writeBudget == 0) return fail();
        const std::size_t n = std::min(size, writeBudget);
        writeBudget -= n;
        return DiskCalls::write(fd, data, n);
    }
    int sync(int fd) override { return failing == Call::Sync ? fail() : DiskCalls::sync(fd); }
    int close(int fd) override {
        const int closed = DiskCalls::close(fd);
        return failing == Call::Close ? fail() : closed;
    }
    int rename(const char* from, const char* to) override {
        return failing == Call::Rename ? fail() : DiskCalls::rename(from, to);
    }

  private:
    int fail() const {
        errno = code;
        return -1;
    }
};
