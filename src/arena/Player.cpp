// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Player.h"

#include <optional>
#include <string>

#include "ai/Tuning.h"

namespace arena {

namespace {

// What follows `kind` (a kind of player and its colon) in a name that
// begins with it.
std::optional<std::string_view> after(std::string_view name, std::string_view kind) {
    // A name shorter than `kind` compares unequal here without throwing, since substr clamps to
    // the name's length; for example "comp" against "computer:" gives nothing.
    if (name.substr(0, kind.size()) != kind) return std::nullopt;
    // The rest may be empty: "computer:" gives an empty view, and "exec:" likewise.
    return name.substr(kind.size());
}

}  // namespace

// Exact names are matched before any prefix, so "computer" and "computer:previous" never reach the
// level parsing of "computer:".
std::unique_ptr<Player> makePlayer(std::string_view name, const PlayerOptions& options) {
    if (name == "random") return makeRandomPlayer();
    if (name == "greedy") return makeGreedyPlayer();
    if (name == "blitzer") return makeBlitzerPlayer();
    if (name == "seller") return makeSellerPlayer();
    if (name == "turtle") return makeTurtlePlayer();
    if (name == "computer") return makeComputerPlayer(ai::kLevels);
    if (name == "computer:previous") return makePreviousComputerPlayer();
    if (const auto level = after(name, "computer:")) {
        // The level must be exactly the decimal text of a number from 1 to ai::kLevels;
        // "computer:01", "computer:0" or "computer:" matches none and throws.
        for (int l = 1; l <= ai::kLevels; ++l)
            if (*level == std::to_string(l)) return makeComputerPlayer(l);
        throw std::invalid_argument("no player " + std::string(name) +
                                    " (the computer's levels are computer:1, computer:2 and "
                                    "computer:3, and computer:previous is the one before)");
    }
    // An "exec:" with nothing after it falls through to the general error below.
    if (const auto command = after(name, "exec:"); command && !command->empty())
        return makeExecPlayer(std::string(*command), options.timeoutMs);
    throw std::invalid_argument("no player " + std::string(name) +
                                " (random, greedy, blitzer, seller, turtle, computer, "
                                "computer:LEVEL, computer:previous or exec:COMMAND)");
}

}  // namespace arena
