// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of a match, as A's: his wins, draws and losses, in all the
// games and from each seat, and the same over the distinct games alone.
// The rules have no chance in them and a player need not play by his seed,
// so a match of many games may be a few games played again and again; a
// game played twice tells nothing new of who is stronger, and the share of
// wins and its confidence are figures of the distinct games, each counted
// once (GameOutcome's fingerprint tells them apart).
#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace arena {

// Wins, draws and losses.
struct Record {
    int wins = 0;
    int draws = 0;
    int losses = 0;

    int games() const { return wins + draws + losses; }
    // Adds a game: `winner` 1 is a win, 2 a loss, 0 a draw.
    void add(int winner);
};

class Tally {
  public:
    // A game that A played from `seatOfA` (1 or 2), won by `winner` (1 A,
    // 2 B, 0 none).
    void add(int seatOfA, int winner, std::uint64_t fingerprint);

    const Record& games() const { return all_[0]; }
    const Record& distinct() const { return distinct_[0]; }
    // Of the games A played from a seat (1 or 2).
    const Record& games(int seat) const { return all_.at(static_cast<std::size_t>(seat)); }
    const Record& distinct(int seat) const { return distinct_.at(static_cast<std::size_t>(seat)); }

  private:
    std::array<Record, 3> all_;  // every game, then those from seat 1, seat 2
    std::array<Record, 3> distinct_;
    std::unordered_set<std::uint64_t> seen_;
};

// The 95 % confidence interval of the share of wins among games (Wilson's);
// 0 to 1 when there are none.
std::pair<double, double> confidence(int wins, int games);

}  // namespace arena
