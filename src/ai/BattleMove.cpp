// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/BattleMove.h"

#include "ai/Enemy.h"
#include "ai/Reading.h"
#include "ai/Tuning.h"
#include "app/Names.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace ai {

namespace names = game::names;

namespace {

constexpr const char* kBattle = names::window::kBattle;

const game::ControlView* stackAt(const Reading& r, int n) {
    return r.find(kBattle, names::battle::stack(n));
}

}  // namespace

BattlePlayer::BattlePlayer(int seat, const game::RaceEntry& race, const game::RaceEntry& enemyRace,
                           long budget)
    : seat_(seat), race_(race), enemyRace_(enemyRace), budget_(budget) {}

const std::string& BattlePlayer::raceOfSide(int side) const {
    return side == seat_ ? race_.key : enemyRace_.key;
}

Command BattlePlayer::move(const Reading& r, const OwnArmy& own, Enemy& enemy, bool wholeUnits) {
    BattlePosition p;
    p.toMove = seat_;
    p.setRaces(raceOfSide(1), raceOfSide(2));
    std::array<std::string, 10> seen;
    std::array<bool, 10> shown{};
    for (int n = 1; n <= 10; ++n) {
        const game::ControlView* stack = stackAt(r, n);
        seen[static_cast<std::size_t>(n - 1)] = stack ? stack->tooltip : "";
        shown[static_cast<std::size_t>(n - 1)] = stack != nullptr;
    }
    notice(seen, shown);
    learnHovered(r);
    if (auto hover = readStacks(r, own, seen, p)) return *hover;
    memory_.seen = seen;
    p.bonusUsed = memory_.bonusUsed;
    count(p);
    enemy.seenInBattle(p, 3 - seat_);
    return choose(r, p, wholeUnits);
}

// A battle begins when a stack shows that had no count at the last look;
// in a battle under way, an enemy stack that earns a second move and has
// changed since the last look (and was not the target of its own last drop)
// has attacked: the second move of the battle is had.
void BattlePlayer::notice(const std::array<std::string, 10>& seen,
                          const std::array<bool, 10>& shown) {
    bool newBattle = memory_.fresh;
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (shown[i] && memory_.seen[i].empty() && !memory_.fresh) newBattle = true;
    if (newBattle) {
        memory_ = Memory{};
        memory_.fresh = false;
        return;
    }
    const int side = 3 - seat_;
    for (int slot = 1; slot <= 5; ++slot) {
        if (!rules::earnsSecondMove(raceOfSide(side), slot)) continue;
        const std::size_t i = static_cast<std::size_t>((side - 1) * 5 + slot - 1);
        if (seen[i] != memory_.seen[i] && !memory_.seen[i].empty()) memory_.bonusUsed = true;
    }
}

// The strength shown for the stack the pointer rested on.
void BattlePlayer::learnHovered(const Reading& r) {
    if (!memory_.hovered) return;
    const std::size_t i = static_cast<std::size_t>(*memory_.hovered - 1);
    const auto strength = r.number(kBattle, names::battle::kStrength);
    const auto count = r.number(kBattle, names::battle::kCount);
    if (strength && count && *count != 0) {
        memory_.perUnit[i] = *strength / *count;
        lastPerUnit_[i] = *strength / *count;
    }
    memory_.hovered.reset();
}

// Each stack's strength into the position; the pointer rested on a stack
// whose unit it does not know yet.
std::optional<Command> BattlePlayer::readStacks(const Reading& r, const OwnArmy& own,
                                                const std::array<std::string, 10>& seen,
                                                BattlePosition& p) {
    for (int n = 1; n <= 10; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const game::ControlView* stack = stackAt(r, n);
        const auto count = stack ? game::parseNumber(stack->tooltip) : std::nullopt;
        if (!count || *count == 0) continue;
        double& perUnit = memory_.perUnit[i];
        if (perUnit == 0 && BattlePosition::sideOf(n) == seat_)
            perUnit = own.perUnit[static_cast<std::size_t>(BattlePosition::slotOf(n) - 1)];
        if (perUnit == 0) {
            // The pointer may rest on it already, from the last battle: what
            // the labels show is then what a hover would.
            const auto shownStrength = r.number(kBattle, names::battle::kStrength);
            if (r.text(kBattle, names::battle::kCount) != stack->tooltip || !shownStrength ||
                *shownStrength / *count != lastPerUnit_[i]) {
                memory_.hovered = n;
                memory_.seen = seen;
                return hover(kBattle, names::battle::stack(n));
            }
            perUnit = lastPerUnit_[i];
        }
        p.stack(n) = {*count * perUnit, perUnit};
    }
    return std::nullopt;
}

// Both armies at the battle's start, as first seen whole.
void BattlePlayer::count(const BattlePosition& p) {
    if (memory_.counted) return;
    double army = 0, mine = 0;
    for (int n = 1; n <= 10; ++n)
        (BattlePosition::sideOf(n) == seat_ ? mine : army) += p.stack(n).strength;
    memory_.counted = true;
    memory_.myStart = mine;
    memory_.theirStart = army;
}

Command BattlePlayer::choose(const Reading& r, const BattlePosition& p, bool wholeUnits) {
    // The own stacks on the move; none: the move is not ours after all.
    bool movable = false;
    for (int n = 1; n <= 10; ++n) {
        const game::ControlView* stack = stackAt(r, n);
        if (stack && stack->draggable && BattlePosition::sideOf(n) == seat_) movable = true;
    }
    if (!movable) return wait(500);
    // A side left with nothing: the battle's next ticks hide its stacks and
    // end the battle, within a second.
    if (p.over()) return wait(1000);
    const double cost = kUnitCost * race_.parameters.WagePerUnit;
    const double theirCost = kUnitCost * enemyRace_.parameters.WagePerUnit;
    UnitCosts costs = seat_ == 1 ? UnitCosts{cost, theirCost} : UnitCosts{theirCost, cost};
    costs.wholeUnits = wholeUnits;
    const BattleChoice choice = search_.choose(p, costs, budget_);
    if (choice.drop.source == 0) return wait(500);
    if (p.earnsSecondMove(choice.drop.source)) memory_.bonusUsed = true;
    return drag(kBattle, names::battle::stack(choice.drop.source),
                names::battle::stack(choice.drop.target));
}

void BattlePlayer::afterBattle(const Reading& r, const Windows& w, Enemy& enemy) {
    memory_.fresh = true;
    double mine = 0;
    for (int slot = 1; slot <= 5; ++slot)
        mine += r.number(w.units, names::units::owned(slot), 0) *
                r.number(w.units, names::units::strength(slot), 0);
    enemy.afterBattle(mine, memory_.myStart, memory_.theirStart);
}

}  // namespace ai
