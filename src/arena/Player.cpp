// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Player.h"

namespace arena {

std::unique_ptr<Player> makePlayer(std::string_view name, const PlayerOptions& options) {
    if (name == "random") return makeRandomPlayer();
    if (name == "greedy") return makeGreedyPlayer();
    if (name == "computer") return makeComputerPlayer();
    constexpr std::string_view exec = "exec:";
    if (name.substr(0, exec.size()) == exec && name.size() > exec.size())
        return makeExecPlayer(std::string(name.substr(exec.size())), options.timeoutMs);
    throw std::invalid_argument("no player " + std::string(name) +
                                " (random, greedy, computer or exec:COMMAND)");
}

}  // namespace arena
