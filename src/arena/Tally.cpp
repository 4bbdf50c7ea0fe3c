// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Tally.h"

#include <cmath>

namespace arena {

void Record::add(int winner) {
    (winner == 1 ? wins : winner == 2 ? losses : draws)++;
}

void Tally::add(int seatOfA, int winner, std::uint64_t fingerprint) {
    const auto seat = static_cast<std::size_t>(seatOfA);
    all_[0].add(winner);
    all_.at(seat).add(winner);
    // The fingerprint holds the end, so a game met again ended alike.
    if (!seen_.insert(fingerprint).second) return;
    distinct_[0].add(winner);
    distinct_.at(seat).add(winner);
}

std::pair<double, double> confidence(int wins, int games) {
    if (games == 0) return {0, 1};
    const double n = games, z = 1.96, p = wins / n, z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {centre - half, centre + half};
}

}  // namespace arena
