// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A battle searched: which of his stacks a side drops on which enemy stack.
//
// A battle has no chance in it. Each drop destroys the weaker of the two
// stacks (both when they are equal) and takes the weaker's whole strength off
// the stronger, which keeps the strength of one of its units; the side left
// without a stack loses. Every drop so takes the same strength off both
// sides: with stacks of positive strength the stronger army wins whatever
// is dropped where, and what is left to choose is what survives (the counts
// are written back to the unit screens, so a side keeps its strong units
// rather than its weak ones, which cost the same wage each). A stack of a
// negative count (a player may buy a negative number of units) turns that
// around: it makes its attacker stronger, and then the order of the drops
// decides who wins.
//
// The game tree is small: five stacks a side, a drop destroys at least one
// stack, so a battle has at most nine drops. It is searched to its end with
// alpha-beta, the drops ordered, the positions met twice remembered, within
// a budget of positions; a search that reaches the budget judges the
// positions left by their strengths.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ai::previous {

struct BattleStack {
    double strength = 0;  // the whole stack's; 0: gone
    double perUnit = 0;   // the strength of one of its units
};

// Stacks 1..10 are the battle screen's Image1..Image10: side 1's unit types
// 1..5, then side 2's.
struct BattlePosition {
    std::array<BattleStack, 10> stacks{};
    int toMove = 1;  // the side on the move
    // The slots (bits 1..5) whose stacks earn their side a second move, by
    // side, as the races' rules say (setRaces).
    std::array<std::uint8_t, 2> secondMoveSlots{};
    bool bonusUsed = false;  // that second move was had in this battle

    void setRaces(std::string_view race1, std::string_view race2);
    // Whether a drop of stack `n` earns its side a second move.
    bool earnsSecondMove(int n) const;

    BattleStack& stack(int n) { return stacks[static_cast<std::size_t>(n - 1)]; }
    const BattleStack& stack(int n) const { return stacks[static_cast<std::size_t>(n - 1)]; }
    static int sideOf(int n) { return n <= 5 ? 1 : 2; }
    static int slotOf(int n) { return n <= 5 ? n : n - 5; }
    bool alive(int n) const { return stack(n).strength != 0; }
    bool sideAlive(int side) const;
    // Neither side or one side has no stack left.
    bool over() const { return !sideAlive(1) || !sideAlive(2); }
};

struct Drop {
    int source = 0;  // a stack of the side on the move
    int target = 0;  // a stack of the other side

    bool operator==(const Drop&) const = default;
};

// One drop, by the game's rules (rules/Rules.h): the side on the move
// changes, or stays for a stack's first attack that earns a second move.
void apply(BattlePosition& position, Drop drop);

// The drops the side on the move can make.
std::vector<Drop> dropsOf(const BattlePosition& position);

struct BattleChoice {
    Drop drop;
    int outcome = 0;     // for the side that chose: 1 won, 0 drawn, -1 lost
    double value = 0;    // what survives, as judged (see chooseDrop)
    bool exact = true;   // the search reached the end of every line it judged
    long positions = 0;  // positions searched
};

// What one unit costs a side to keep, in strength: a survivor of the battle
// is worth its strength less this for each of its units.
struct UnitCosts {
    double side1 = 0;
    double side2 = 0;
    // A stack left with less than half a unit is worth nothing: the unit
    // screen counts it as no unit, and an army of none cannot attack.
    bool wholeUnits = false;
};

// The positions searched at most for one drop. A position costs about a
// tenth of a microsecond on one core of a desktop machine, so that a drop is
// chosen within half a millisecond, whatever the battle; a battle of a few
// stacks a side is searched to its end well within it.
inline constexpr long kBattleBudget = 4000;

// Searches battles, remembering the positions it met; one table for every
// search, made once (making it takes longer than a search).
class BattleSearch {
  public:
    BattleSearch();
    ~BattleSearch();
    BattleSearch(const BattleSearch&) = delete;
    BattleSearch& operator=(const BattleSearch&) = delete;

    // The best drop for the side on the move, assuming the other side
    // answers best: a win before a draw before a loss, and then the most
    // that survives of his army, each unit counted at its strength less its
    // cost, less what survives of the enemy's. `budget` bounds the positions
    // searched. The same position gives the same choice.
    BattleChoice choose(const BattlePosition& position, const UnitCosts& costs,
                        long budget = kBattleBudget);

    struct Table;

  private:
    std::unique_ptr<Table> table_;
};

}  // namespace ai::previous
