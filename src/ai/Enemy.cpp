// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Enemy.h"

#include <algorithm>
#include <cmath>

#include "ai/Battle.h"
#include "ai/Reading.h"
#include "ai/Tuning.h"
#include "app/Names.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace ai {

// Starts from the race's opening strength, money and yield, so the guesses hold before any spy
// report or battle; `reckonsPurchases` decides whether now, next and rebuild add what his money
// could buy.
Enemy::Enemy(const game::RaceEntry& race, bool reckonsPurchases)
    : army(rules::startingStrength(race)),
      funds(race.parameters.Money),
      income(rules::startingYield(race)),
      race_(race),
      reckons_(reckonsPurchases) {}

void Enemy::see(const Reading& r, const Windows& w) {
    namespace m = game::names::messages;
    const std::string& shown = r.text(game::names::window::kMessage, game::names::message::kText);
    // A message refusing his army strength as out of range marks him hidden; `3 - w.seat` is taken
    // as his seat.
    if (!shown.empty() && shown == m::outOfRange(m::armyStrength(3 - w.seat))) hidden = true;
    // Cleared on each look and set again only when the spy window gives strength, land and money
    // together.
    exact = false;
    if (!r.shown(w.spy)) return;
    namespace e = game::names::espionage;
    const auto strength = r.number(w.spy, e::kStrength);
    const auto shownLand = r.number(w.spy, e::kLand);
    const auto shownMoney = r.number(w.spy, e::kMoney);
    if (!strength || !shownLand || !shownMoney) return;
    exact = true;
    army = *strength;
    land = *shownLand;
    money = *shownMoney;
    // Money keeps a negative reading for learnIncome, while funds, which bestPurchase spends, stop
    // at zero.
    funds = std::max(0.0, *shownMoney);
}

void Enemy::turnPassed() {
    ++turns_;
    // The first turn passed adds no income.
    if (turns_ > 1) funds += income;
}

void Enemy::learnIncome() {
    if (exact && lastMoney) {
        // What his money grew by in a turn is at least his income, unless
        // he sold what he had (a negative purchase pays its price back).
        const double start = rules::startingYield(race_);
        const double growth = money - *lastMoney;
        // Growth above three opening yields counts as a sale, and income only rises: with a yield
        // of 100, a growth of 250 raises it to 250, but 400 leaves it unchanged.
        if (growth <= 3 * start) income = std::max(income, growth);
    }
    if (exact) lastMoney = money;
}

void Enemy::seenInBattle(const BattlePosition& p, int side) {
    hidden = false;
    double seen = 0;
    negative = false;
    // Stacks 1 to 10 cover both sides; sideOf keeps his, and any negative stack sets the flag.
    for (int n = 1; n <= 10; ++n) {
        if (BattlePosition::sideOf(n) != side) continue;
        seen += p.stack(n).strength;
        if (p.stack(n).strength < 0) negative = true;
    }
    // A spy reading outranks what the battle showed.
    if (exact) return;
    army = seen;
    // The shown army counts as all he has, so nothing is left to buy with.
    funds = 0;
    const int first = side == 1 ? 1 : 6;
    const double per = p.stack(first).perUnit;
    // His first stack (1 or 6) gives the type 1 count; a zero per-unit strength gives 0 rather
    // than a division.
    type1Count = per > 0 ? p.stack(first).strength / per : 0;
}

void Enemy::afterBattle(double mine, double myStart, double theirStart) {
    if (mine > 0) negative = false;
    if (!exact) army = mine > 0 ? 0 : std::max(0.0, theirStart - myStart);
}

// Units of a type he has, or a building and the units it allows, or the
// upgrade of his first unit type and units of it.
double Enemy::bestPurchase(double budget) const {
    if (budget <= 0) return 0;
    const auto& u1 = race_.unit(1);
    // Type 1 alone is the baseline: 250 money at price 30 and strength 4 buys 8 units, 32
    // strength.
    double best = std::floor(budget / u1.price) * u1.strength;
    for (int b = 1; b <= 3; ++b) {
        const double price = race_.building(b).price;
        if (budget < price) continue;
        for (const int slot : rules::unlockedUnits(b)) {
            const auto& u = race_.unit(slot);
            best = std::max(best, std::floor((budget - price) / u.price) * u.strength);
        }
    }
    const double upgrade = rules::upgradePrice(u1.price);
    // The upgrade lifts both his counted type 1 units and those bought with what is left.
    if (budget >= upgrade)
        best = std::max(best, type1Count * u1.strength + std::floor((budget - upgrade) / u1.price) *
                                                             rules::kUpgradeStrengthFactor *
                                                             u1.strength);
    // Later in a game he may own every building: his best price for
    // strength, with room for an upgrade.
    if (budget > 400) {
        double ratio = 0;
        for (int slot = 1; slot <= 5; ++slot)
            ratio = std::max(
                ratio, static_cast<double>(race_.unit(slot).strength) / race_.unit(slot).price);
        best = std::max(best, budget * ratio * 1.25);
    }
    return best;
}

double Enemy::mostKept() const {
    double strongest = 0;
    for (int slot = 1; slot <= 5; ++slot)
        strongest = std::max(strongest, static_cast<double>(race_.unit(slot).strength) *
                                            rules::kUpgradeStrengthFactor);
    // The strongest upgraded unit, times the units whose wages fit under the income ceiling, at
    // least one.
    return std::max(1.0, kIncomeCeiling / race_.parameters.WagePerUnit) * strongest;
}

double Enemy::now() const {
    if (exact || !reckons_) return army;
    return army + bestPurchase(funds);
}

double Enemy::next() const {
    if (!reckons_) return army;
    if (exact) return army + bestPurchase(money + income);
    return army + bestPurchase(funds + income);
}

double Enemy::rebuild() const {
    if (!reckons_) return 0;
    return bestPurchase((exact ? money : funds) + income);
}

}  // namespace ai
