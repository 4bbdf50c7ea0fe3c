// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `blitzer`: a player who wins in the first year when he can. Under the
// classic rule the attack button comes back every second of a player's
// year-1 turn, and a battle against an enemy without an army is won at
// once: who first has the stronger army in his year-1 turn takes 40 % of
// the enemy's land again and again, until it is under 100 m².
//
// From the first seat (the classic rule) his year 0 only prepares: the
// building that opens the unit type with the most strength for money (an
// upgraded type counts twice its strength), its upgrade, and the espionage
// building, with a few square metres of land sold to pay for them. In his
// year-1 turn he looks at the enemy and sells land for an army that beats
// the enemy's (in one purchase, while a housing place is free): best by
// his margin and by the 1000 of strength that take 40 % of the land at
// every later battle, else by a little; blind, a probe that a lost battle
// does not make fatal. Then he attacks every time the button comes back.
// From the second seat, and under the one-attack rule, he looks at the
// enemy in year 0 and arms against a share of the army the enemy could
// have (his army, money and land spent), land sold as far as it takes, so
// that an early attack breaks on it. Later he buys the strongest units he
// can pay for, sells land when that buys a battle he wins, else arms over
// the enemy's army by his margin; he attacks whenever he has an army and
// the enemy's seen one is weaker, and sells land to pay his wages.
//
// His figures (margins, the land he keeps, the armies he buys blind, the
// waits for the button) come from the header's seed.
#include <algorithm>
#include <cmath>

#include "arena/League.h"
#include "rules/Rules.h"

namespace arena {

namespace {

namespace names = game::names;
using league::Sight;

class BlitzerPlayer : public league::LeaguePlayer {
  protected:
    void drawFigures() override {
        margin_ = dice_.between(1.1, 1.4);
        defenceFloor_ = dice_.between(150, 240);
        blitzFloor_ = dice_.between(112, 150);
        defence_ = dice_.between(4000, 12000);
        pause_ = dice_.whole(600, 1000);
        keep_ = dice_.between(0, 120);
        blind_ = dice_.between(2500, 8000);
        fear_ = dice_.between(0.4, 1.0);
    }

    std::vector<Step> turn(int year) override {
        std::vector<Step> steps{news(), look()};
        if (year == 0 && header_.seat == 1 && !header_.oneAttack) {
            steps.push_back([this](const Prompt& p) { return prepare(p); });
        } else {
            if (year == 0) steps.push_back(buildSpy(keep_));
            steps.push_back(spy());
            steps.push_back([this](const Prompt& p) { return arm(p); });
        }
        if (year > 0)
            steps.push_back(attacks(
                [this](const Prompt& p, const Sight& s) {
                    const auto enemy = enemyArmy(p, s);
                    return !enemy || s.strength() > *enemy;
                },
                pause_));
        steps.push_back(settle(keep_, blitzFloor_));
        return steps;
    }

  private:
    // Year 0 of the first seat: the building and the upgrade of the type
    // his year-1 army will be of, and the espionage building.
    bool prepare(const Prompt& p) {
        const Sight s = read(p);
        league::Order order =
            strongest(s, {s.money, landToSell(s, s.money, blitzFloor_), blitzFloor_, keep_});
        order.metres = 0;
        order.count = 0;
        double cost = order.building ? s.building(order.building).price : 0;
        if (order.upgrade) cost += rules::upgradePrice(s.unit(order.slot).price);
        const league::Building& spy = s.building(rules::kSpyBuilding);
        if (spy.open) cost += spy.price;
        const double metres = std::ceil(std::max(0.0, cost + keep_ - s.money) / landPrice());
        if (metres >= 1) tradeLand(p, metres);
        place(p, order);
        if (spy.open)
            click(window(names::window::kBuildings), names::buildings::buy(rules::kSpyBuilding));
        return true;
    }

    // His army for the turn: one that wins a battle now, if his money and
    // land make one (in his turn the enemy's army stands as he sees it);
    // else one that the enemy cannot attack.
    bool arm(const Prompt& p) {
        const Sight s = read(p);
        const auto enemy = enemyArmy(p, s);
        if (s.year == 0) return defend(p, s, enemy);
        if (!enemy) {
            // Blind, in the blitz year a probe that a lost battle does not
            // make fatal; later what his money buys.
            const bool probe = blitzYear(s);
            reach(p, s,
                  {probe ? blind_ : 0, probe ? defenceFloor_ : blitzFloor_, keep_, false, true});
            return true;
        }
        // Best, an army that keeps the 1000 of strength the 40 % share takes
        // after the first battle; else one that just wins.
        const double decisive =
            *enemy + std::max(rules::kLargeShareStrength + 100, *enemy * (margin_ - 1));
        const double winning = *enemy * 1.02 + 30;
        const double most = utmost(s, blitzFloor_, keep_);
        for (const double target : {decisive, winning})
            if (most >= target) {
                reach(p, s, {target, blitzFloor_, keep_, false, true});
                return true;
            }
        return defend(p, s, enemy);
    }

    // An army the enemy cannot attack: over his by the margin, and in year
    // 0 over a share of what he could buy, land sold as far as it takes.
    bool defend(const Prompt& p, const Sight& s, std::optional<double> enemy) {
        const double seen = enemy.value_or(0);
        double target = seen * margin_;
        if (s.year == 0) {
            const auto threat = enemyReach(s);
            target = std::max(defence_, threat ? (seen + fear_ * (*threat - seen)) * margin_ : 0);
        }
        reach(p, s, {target, defenceFloor_, keep_, true, false});
        return true;
    }

    double margin_ = 1.2;        // his army over the enemy's, to attack
    double defenceFloor_ = 200;  // the land he keeps when arming in year 0
    double blitzFloor_ = 130;    // the land he keeps for a decisive attack
    double defence_ = 8000;      // his year-0 army when he sees nothing
    int pause_ = 1000;           // ms, waiting for the attack button
    double keep_ = 50;           // money left after the next income
    double blind_ = 5000;        // his blitz army when he sees nothing
    double fear_ = 0.7;          // the share he fears of what the enemy could buy
};

}  // namespace

std::unique_ptr<Player> makeBlitzerPlayer() {
    return std::make_unique<BlitzerPlayer>();
}

}  // namespace arena
