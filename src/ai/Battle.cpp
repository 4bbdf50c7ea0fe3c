// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Battle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace ai {

namespace {

// A won battle is worth more than any army.
constexpr double kWin = 1e9;

// Turns side 1 into 2 and 2 into 1; any other value gives no side of the battle.
int other(int side) {
    return 3 - side;
}

// Stacks are numbered 1 to 10: side 1 holds 1 to 5 and side 2 holds 6 to 10, so each loop over a
// side runs from firstOf(side) for five numbers.
int firstOf(int side) {
    return side == 1 ? 1 : 6;
}

}  // namespace

bool BattlePosition::sideAlive(int side) const {
    for (int n = firstOf(side); n < firstOf(side) + 5; ++n)
        if (alive(n)) return true;
    return false;
}

// Plays one drop on the position in place: the source stack attacks the target stack and the turn
// passes on.
void apply(BattlePosition& p, Drop drop) {
    const int attacker = BattlePosition::sideOf(drop.source);
    const int defender = BattlePosition::sideOf(drop.target);
    // A drop between stacks of one side, or from or onto a stack already destroyed, leaves the
    // position untouched, even whose turn it is.
    if (attacker == defender || !p.alive(drop.source) || !p.alive(drop.target)) return;
    BattleStack& s = p.stack(drop.source);
    BattleStack& t = p.stack(drop.target);

    int next = defender;
    // Slot 5 of a side whose alieni flag is set may move once more. The first such drop in the
    // battle keeps the turn for the attacker; every later one passes it, because bonusUsed stays
    // set for the rest of the battle.
    const bool twin = BattlePosition::slotOf(drop.source) == 5 &&
                      p.alieni[static_cast<std::size_t>(attacker - 1)];
    if (twin && !p.bonusUsed) next = attacker;
    if (twin) p.bonusUsed = true;

    // The weaker stack is destroyed and the stronger keeps the difference. For example, 7 onto 3
    // leaves the source at 4 and the target at 0, 3 onto 7 leaves 0 and 4, and 5 onto 5 destroys
    // both.
    const double d = s.strength - t.strength;
    if (d < 0) {
        t.strength -= s.strength;
        s.strength = 0;
    } else if (d == 0) {
        s.strength = 0;
        t.strength = 0;
    } else {
        s.strength = d;
        t.strength = 0;
    }
    p.toMove = next;
}

// Lists every pair of a living stack of the side on the move and a living stack of the other side.
// The list is empty when either side has no stack left.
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

// A position as the table of positions met keeps it.
struct Key {
    // Only the strengths, the side on the move and bonusUsed tell positions apart here. Two
    // positions that differ in nothing else share an entry.
    std::array<double, 10> strength{};
    int toMove = 0;
    bool bonusUsed = false;

    bool operator==(const Key&) const = default;
};

Key keyOf(const BattlePosition& p) {
    Key k;
    for (std::size_t i = 0; i < 10; ++i)
        k.strength[i] = p.stacks[i].strength;
    k.toMove = p.toMove;
    k.bonusUsed = p.bonusUsed;
    return k;
}

// The side on the move and the bonus seed the hash, and each strength's bits are then mixed in
// turn, so equal keys always hash alike.
std::uint64_t hashOf(const Key& k) {
    std::uint64_t h =
        0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(k.toMove) * 2 + (k.bonusUsed ? 1 : 0));
    for (double s : k.strength) {
        h ^= std::bit_cast<std::uint64_t>(s + 0.0);  // +0.0: -0 and 0 alike
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 29;
    }
    return h;
}

// What the stored value tells: the value itself, or only a bound on it because a cut ended that
// search early.
enum class Bound : std::uint8_t { Exact, Lower, Upper };

struct Entry {
    Key key;
    double value = 0;
    Drop best;
    Bound bound = Bound::Exact;
    std::uint32_t stamp = 0;  // the search it belongs to
};

class Search {
  public:
    // The table has 32768 entries and mask_ is 32767, so a hash indexes it by its low 15 bits.
    // Each search takes the next stamp, which makes all entries of earlier searches on the thread
    // count as empty.
    Search(int side, const UnitCosts& costs, long budget)
        : side_(side), cost_{costs.side1, costs.side2}, whole_(costs.wholeUnits), budget_(budget) {
        // One table for all searches, each search marking its own entries:
        // clearing it would take longer than a search.
        static thread_local std::vector<Entry> table(std::size_t{1} << 15);
        static thread_local std::uint32_t stamp = 0;
        table_ = &table;
        mask_ = table.size() - 1;
        stamp_ = ++stamp;
    }

    // Searches with the full window from minus to plus infinity and writes the drop chosen for p
    // into best.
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
            // Units count is strength over perUnit. For example, strength 30 at 10 a unit with a
            // cost of 2 is 3 units worth 30 − 6 = 24.
            const double count = s.perUnit != 0 ? s.strength / s.perUnit : 0;
            // With whole units, a stack of less than half a unit counts for nothing.
            if (whole_ && std::nearbyint(count) == 0) continue;
            worth += s.strength - cost_[static_cast<std::size_t>(side - 1)] * count;
        }
        return worth;
    }

    // The end of a battle, for the side searching.
    double ended(const BattlePosition& p) const {
        const bool mine = p.sideAlive(side_);
        const bool theirs = p.sideAlive(other(side_));
        // A side wins only when the other has no stack left. If both are alive or both are gone,
        // only the armies left decide the value.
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
        // Example: the searching side holds 50 and the other 20, so the difference is 30. With 10
        // a unit in its best stack at a cost of 2, that gives kWin + 30 − 6.
        const int winner = difference > 0 ? side_ : difference < 0 ? other(side_) : 0;
        if (winner == 0) return 0;
        const double left = std::abs(difference);
        const double perUnit = best[static_cast<std::size_t>(winner - 1)];
        const double worth =
            left - (perUnit > 0 ? cost_[static_cast<std::size_t>(winner - 1)] * left / perUnit : 0);
        return winner == side_ ? kWin + worth : -kWin - worth;
    }

  private:
    // Drops that look best first: the side on the move destroys the
    // strongest stack it can, with the weakest stack that can; then drops
    // that destroy both stacks; then those that lose a stack for the least.
    std::vector<Drop> ordered(const BattlePosition& p, Drop first) const {
        std::vector<Drop> drops = dropsOf(p);
        // Stacks alike (the same strength and unit, the same bonus) make the
        // same drop: one of them is enough.
        auto alike = [&](int a, int b) {
            return p.stack(a).strength == p.stack(b).strength &&
                   p.stack(a).perUnit == p.stack(b).perUnit &&
                   (BattlePosition::slotOf(a) == 5) == (BattlePosition::slotOf(b) == 5);
        };
        std::vector<Drop> distinct;
        for (const Drop& d : drops) {
            bool seen = false;
            for (const Drop& e : distinct)
                if ((e.source == d.source || alike(e.source, d.source)) &&
                    (e.target == d.target || alike(e.target, d.target)))
                    seen = true;
            if (!seen) distinct.push_back(d);
        }
        // Ranks three groups in order. Drops that destroy only the target come first, the
        // strongest target first and then the weakest source; then drops that destroy both stacks,
        // strongest first; then losing drops, smallest loss first.
        auto rank = [&](const Drop& d) {
            const double s = p.stack(d.source).strength;
            const double t = p.stack(d.target).strength;
            if (s > t) return std::pair{0, -t * 1e6 + s};
            if (s == t) return std::pair{1, -t};
            return std::pair{2, t - s};
        };
        std::stable_sort(distinct.begin(), distinct.end(),
                         [&](const Drop& a, const Drop& b) { return rank(a) < rank(b); });
        // The drop the table remembers for this position is moved to the front and the rest keep
        // their order. A source of 0 means there is no hint.
        if (first.source != 0) {
            const auto at = std::find(distinct.begin(), distinct.end(), first);
            if (at != distinct.end()) std::rotate(distinct.begin(), at, at + 1);
        }
        return distinct;
    }

    // This is a minimax search with alpha-beta cuts and a table of positions met. Only the top
    // call passes bestOut, and that call is never cut short, by the budget or by the table, so it
    // always yields a drop.
    double search(const BattlePosition& p, double alpha, double beta, Drop* bestOut) {
        ++positions_;
        if (p.over()) return ended(p);
        // Past the budget, deeper positions are judged rather than searched, and the choice is
        // then marked not exact.
        if (positions_ > budget_ && !bestOut) {
            exact_ = false;
            return judged(p);
        }
        const Key key = keyOf(p);
        Entry& entry = (*table_)[hashOf(key) & mask_];
        Drop hint;
        if (entry.stamp == stamp_ && entry.key == key) {
            hint = entry.best;
            if (!bestOut) {
                // A stored bound answers only when it already falls outside the window; otherwise
                // the stored drop still serves to order the search.
                if (entry.bound == Bound::Exact) return entry.value;
                if (entry.bound == Bound::Lower && entry.value >= beta) return entry.value;
                if (entry.bound == Bound::Upper && entry.value <= alpha) return entry.value;
            }
        }
        // The searching side maximises and the other side minimises. A bonus move keeps the same
        // side on the move, so it keeps the same direction.
        const bool maximising = p.toMove == side_;
        const double alpha0 = alpha, beta0 = beta;
        double best = maximising ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
        Drop bestDrop;
        for (const Drop& d : ordered(p, hint)) {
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
        // This is the same slot as the probe. Searches below may have filled it with another
        // position, so every field is written anew and the slot always keeps the latest search.
        Entry& slot = (*table_)[hashOf(key) & mask_];
        slot.key = key;
        slot.value = best;
        slot.best = bestDrop;
        slot.stamp = stamp_;
        // The bound is judged against the window the search was entered with. At or below alpha0
        // the true value may be lower; at or above beta0 it may be higher.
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

BattleChoice chooseDrop(const BattlePosition& position, const UnitCosts& costs, long budget) {
    BattleChoice choice;
    // An ended battle gives the default choice, searching nothing.
    if (position.over()) return choice;
    Search search(position.toMove, costs, budget);
    choice.value = search.run(position, choice.drop);
    choice.positions = search.positions();
    choice.exact = search.exact();
    // The search adds the worth of the armies left on top of ±kWin, so half of kWin separates a
    // won battle (1) and a lost one (−1) from a judged draw (0).
    choice.outcome = choice.value > kWin / 2 ? 1 : choice.value < -kWin / 2 ? -1 : 0;
    return choice;
}

}  // namespace ai
