// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Programs.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace arena {

namespace {

// The signal handler reads these: lock-free atomics only.
std::atomic<int> interrupted{0};
std::array<std::atomic<pid_t>, 16> groups{};

void onInterrupt(int signal) {
    interrupted.store(signal);
    for (auto& group : groups)
        if (const pid_t g = group.load(); g > 0) kill(-g, SIGKILL);
}

bool enlisted(pid_t pid) {
    for (const auto& group : groups)
        if (group.load() == pid) return true;
    return false;
}

// The processes whose parent is the arena, from /proc.
std::vector<pid_t> children() {
    std::vector<pid_t> found;
    const std::string self = std::to_string(getpid());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        std::getline(in, stat);
        // pid (name) state ppid ...: the name may hold anything but ends
        // at the last parenthesis.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::string state, parent;
        std::istringstream fields(stat.substr(close + 1));
        fields >> state >> parent;
        if (parent == self) found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

}  // namespace

void watchPrograms() {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int interruption() {
    return interrupted.load();
}

bool enlist(pid_t group) {
    for (auto& slot : groups) {
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, group)) break;
    }
    return interrupted.load() == 0 && enlisted(group);
}

void dismiss(pid_t group) {
    for (auto& slot : groups) {
        pid_t mine = group;
        slot.compare_exchange_strong(mine, 0);
    }
}

void endStrays() {
    // Each round ends the strays found; their own children then become the
    // arena's, for the next round.
    for (int round = 0; round < 1000; ++round) {
        bool any = false;
        for (const pid_t pid : children()) {
            if (enlisted(pid)) continue;
            any = true;
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
        }
        if (!any) return;
    }
}

}  // namespace arena
