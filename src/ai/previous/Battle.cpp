// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/previous/Battle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "rules/Rules.h"

namespace ai::previous {

namespace {

// A won battle is worth more than any army.
constexpr double kWin = 1e9;

int other(int side) {
    return 3 - side;
}

int firstOf(int side) {
    return side == 1 ? 1 : 6;
}

}  // namespace

bool BattlePosition::sideAlive(int side) const {
    for (int n = firstOf(side); n < firstOf(side) + 5; ++n)
        if (alive(n)) return true;
    return false;
}

void apply(BattlePosition& p, Drop drop) {
    const int attacker = BattlePosition::sideOf(drop.source);
    const int defender = BattlePosition::sideOf(drop.target);
    if (attacker == defender || !p.alive(drop.source) || !p.alive(drop.target)) return;
    BattleStack& s = p.stack(drop.source);
    BattleStack& t = p.stack(drop.target);

    const bool twin = p.earnsSecondMove(drop.source);
    p.toMove = rules::nextToMove(attacker, twin, p.bonusUsed);
    if (twin) p.bonusUsed = true;
    const rules::DropOutcome out = rules::drop(s.strength, t.strength);
    s.strength = out.attacker;
    t.strength = out.defender;
}

void BattlePosition::setRaces(std::string_view race1, std::string_view race2) {
    for (int side = 1; side <= 2; ++side) {
        std::uint8_t& slots = secondMoveSlots[static_cast<std::size_t>(side - 1)];
        slots = 0;
        for (int slot = 1; slot <= 5; ++slot)
            if (rules::earnsSecondMove(side == 1 ? race1 : race2, slot))
                slots = static_cast<std::uint8_t>(slots | 1u << static_cast<unsigned>(slot));
    }
}

bool BattlePosition::earnsSecondMove(int n) const {
    const unsigned slots = secondMoveSlots[static_cast<std::size_t>(sideOf(n) - 1)];
    return (slots >> static_cast<unsigned>(slotOf(n)) & 1u) != 0;
}

std::vector<Drop> dropsOf(const BattlePosition& p) {
    std::vector<Drop> drops;
    const int side = p.toMove;
    for (int s = firstOf(side); s < firstOf(side) + 5; ++s) {
        if (!p.alive(s)) continue;
        for (int t = firstOf(other(side)); t < firstOf(other(side)) + 5; ++t)
            if (p.alive(t)) drops.push_back({s, t});
    }
    return drops;
}

namespace {

// A position as the table of positions met knows it: a 64-bit digest of
// the strengths, the side on the move and the bonus. Two positions of one
// battle that share a digest are too unlikely to matter.
std::uint64_t digestOf(const BattlePosition& p) {
    std::uint64_t h =
        0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(p.toMove) * 2 + (p.bonusUsed ? 1 : 0));
    for (const BattleStack& s : p.stacks) {
        h ^= std::bit_cast<std::uint64_t>(s.strength + 0.0);  // +0.0: -0 and 0 alike
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 29;
    }
    return h | 1;  // never 0, the digest of an empty entry
}

enum class Bound : std::uint8_t { Exact, Lower, Upper };

struct Entry {
    std::uint64_t digest = 0;
    double value = 0;
    std::int8_t source = 0, target = 0;  // the best drop found
    Bound bound = Bound::Exact;
    std::uint32_t stamp = 0;  // the search it belongs to
};

}  // namespace

// The positions met, for all searches, each search marking its own entries:
// clearing the table would take longer than a search.
struct BattleSearch::Table {
    std::vector<Entry> entries = std::vector<Entry>(std::size_t{1} << 14);
    std::uint32_t stamp = 0;
};

namespace {

class Search {
  public:
    Search(int side, const UnitCosts& costs, long budget, BattleSearch::Table& table)
        : side_(side),
          cost_{costs.side1, costs.side2},
          whole_(costs.wholeUnits),
          budget_(budget),
          table_(&table.entries),
          mask_(table.entries.size() - 1),
          stamp_(++table.stamp) {}

    double run(const BattlePosition& p, Drop& best) {
        return search(p, -std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::infinity(), &best);
    }

    long positions() const { return positions_; }
    bool exact() const { return exact_; }

    // What a side's army that is left is worth: its strength less the cost
    // of its units.
    double survivors(const BattlePosition& p, int side) const {
        double worth = 0;
        for (int n = firstOf(side); n < firstOf(side) + 5; ++n) {
            const BattleStack& s = p.stack(n);
            if (s.strength == 0) continue;
            const double count = s.perUnit != 0 ? s.strength / s.perUnit : 0;
            if (whole_ && std::nearbyint(count) == 0) continue;
            worth += s.strength - cost_[static_cast<std::size_t>(side - 1)] * count;
        }
        return worth;
    }

    // The end of a battle, for the side searching.
    double ended(const BattlePosition& p) const {
        const bool mine = p.sideAlive(side_);
        const bool theirs = p.sideAlive(other(side_));
        const double outcome = mine == theirs ? 0 : mine ? kWin : -kWin;
        return outcome + survivors(p, side_) - survivors(p, other(side_));
    }

    // A position not searched to its end: each drop takes as much from
    // both sides, so the side with more strength is judged the winner,
    // keeping the difference in its best units.
    double judged(const BattlePosition& p) const {
        double difference = 0;
        std::array<double, 2> best{};
        for (int n = 1; n <= 10; ++n) {
            const BattleStack& s = p.stack(n);
            if (s.strength == 0) continue;
            const int side = BattlePosition::sideOf(n);
            difference += side == side_ ? s.strength : -s.strength;
            auto& b = best[static_cast<std::size_t>(side - 1)];
            b = std::max(b, s.perUnit);
        }
        const int winner = difference > 0 ? side_ : difference < 0 ? other(side_) : 0;
        if (winner == 0) return 0;
        const double left = std::abs(difference);
        const double perUnit = best[static_cast<std::size_t>(winner - 1)];
        const double worth =
            left - (perUnit > 0 ? cost_[static_cast<std::size_t>(winner - 1)] * left / perUnit : 0);
        return winner == side_ ? kWin + worth : -kWin - worth;
    }

  private:
    // The drops to search, at most five stacks on each side.
    struct Drops {
        std::array<Drop, 25> at;  // the first n
        int n = 0;
    };

    // Drops that look best first: the side on the move destroys the
    // strongest stack it can, with the weakest stack that can; then drops
    // that destroy both stacks; then those that lose a stack for the least.
    // Stacks alike (the same strength and unit, and for a source the same
    // bonus) make the same drop: one of them is enough.
    Drops ordered(const BattlePosition& p, Drop first) const {
        auto alike = [&](int a, int b, bool source) {
            return p.stack(a).strength == p.stack(b).strength &&
                   p.stack(a).perUnit == p.stack(b).perUnit &&
                   (!source ||
                    (BattlePosition::slotOf(a) == 5) == (BattlePosition::slotOf(b) == 5));
        };
        auto distinct = [&](int side, bool source, std::array<int, 5>& out) {
            int n = 0;
            for (int s = firstOf(side); s < firstOf(side) + 5; ++s) {
                if (!p.alive(s)) continue;
                bool seen = false;
                for (int i = 0; i < n && !seen; ++i)
                    seen = alike(out[static_cast<std::size_t>(i)], s, source);
                if (!seen) out[static_cast<std::size_t>(n++)] = s;
            }
            return n;
        };
        std::array<int, 5> sources{}, targets{};
        const int ns = distinct(p.toMove, true, sources);
        const int nt = distinct(other(p.toMove), false, targets);
        Drops drops;
        std::array<std::pair<int, double>, 25> rank;  // of the first drops.n
        for (int i = 0; i < ns; ++i)
            for (int j = 0; j < nt; ++j) {
                const Drop d{sources[static_cast<std::size_t>(i)],
                             targets[static_cast<std::size_t>(j)]};
                const double s = p.stack(d.source).strength;
                const double t = p.stack(d.target).strength;
                const auto r = s > t    ? std::pair{0, -t * 1e6 + s}
                               : s == t ? std::pair{1, -t}
                                        : std::pair{2, t - s};
                // Into its place among those ranked so far, after its equals.
                int at = drops.n++;
                while (at > 0 && r < rank[static_cast<std::size_t>(at - 1)]) {
                    rank[static_cast<std::size_t>(at)] = rank[static_cast<std::size_t>(at - 1)];
                    drops.at[static_cast<std::size_t>(at)] =
                        drops.at[static_cast<std::size_t>(at - 1)];
                    --at;
                }
                rank[static_cast<std::size_t>(at)] = r;
                drops.at[static_cast<std::size_t>(at)] = d;
            }
        // The best drop of an earlier search of this position first.
        for (int i = 1; i < drops.n; ++i)
            if (drops.at[static_cast<std::size_t>(i)] == first) {
                std::rotate(drops.at.begin(), drops.at.begin() + i, drops.at.begin() + i + 1);
                break;
            }
        return drops;
    }

    double search(const BattlePosition& p, double alpha, double beta, Drop* bestOut) {
        ++positions_;
        if (p.over()) return ended(p);
        if (positions_ > budget_ && !bestOut) {
            exact_ = false;
            return judged(p);
        }
        const std::uint64_t digest = digestOf(p);
        Entry& entry = (*table_)[digest & mask_];
        Drop hint;
        if (entry.stamp == stamp_ && entry.digest == digest) {
            hint = {entry.source, entry.target};
            if (!bestOut) {
                if (entry.bound == Bound::Exact) return entry.value;
                if (entry.bound == Bound::Lower && entry.value >= beta) return entry.value;
                if (entry.bound == Bound::Upper && entry.value <= alpha) return entry.value;
            }
        }
        const bool maximising = p.toMove == side_;
        const double alpha0 = alpha, beta0 = beta;
        double best = maximising ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
        Drop bestDrop;
        const Drops drops = ordered(p, hint);
        for (int i = 0; i < drops.n; ++i) {
            const Drop& d = drops.at[static_cast<std::size_t>(i)];
            BattlePosition next = p;
            apply(next, d);
            const double v = search(next, alpha, beta, nullptr);
            if (maximising ? v > best : v < best) {
                best = v;
                bestDrop = d;
            }
            if (maximising)
                alpha = std::max(alpha, v);
            else
                beta = std::min(beta, v);
            if (alpha >= beta) break;
        }
        if (bestOut) *bestOut = bestDrop;
        Entry& slot = (*table_)[digest & mask_];
        slot.digest = digest;
        slot.source = static_cast<std::int8_t>(bestDrop.source);
        slot.target = static_cast<std::int8_t>(bestDrop.target);
        slot.value = best;
        slot.stamp = stamp_;
        slot.bound = best <= alpha0 ? Bound::Upper : best >= beta0 ? Bound::Lower : Bound::Exact;
        return best;
    }

    int side_;
    std::array<double, 2> cost_;
    bool whole_;
    long budget_;
    long positions_ = 0;
    bool exact_ = true;
    std::vector<Entry>* table_ = nullptr;
    std::size_t mask_ = 0;
    std::uint32_t stamp_ = 0;
};

}  // namespace

BattleSearch::BattleSearch() : table_(std::make_unique<Table>()) {}
BattleSearch::~BattleSearch() = default;

BattleChoice BattleSearch::choose(const BattlePosition& position, const UnitCosts& costs,
                                  long budget) {
    BattleChoice choice;
    if (position.over()) return choice;
    Search search(position.toMove, costs, budget, *table_);
    choice.value = search.run(position, choice.drop);
    choice.positions = search.positions();
    choice.exact = search.exact();
    choice.outcome = choice.value > kWin / 2 ? 1 : choice.value < -kWin / 2 ? -1 : 0;
    return choice;
}

}  // namespace ai::previous
