// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Plan.h"

#include <algorithm>
#include <limits>

#include "ai/Economy.h"
#include "ai/Enemy.h"
#include "ai/Peace.h"
#include "ai/Reading.h"
#include "ai/Tuning.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace ai {

Planner::Planner(int seat, int firstYearAttacks, const Style& style, const Windows& w,
                 const game::RaceEntry& me, OwnArmy& own, Enemy& enemy, Diplomat& diplomat,
                 std::mt19937_64& rng)
    : seat_(seat),
      firstYearAttacks_(firstYearAttacks),
      style_(style),
      w_(w),
      me_(me),
      own_(own),
      enemy_(enemy),
      diplomat_(diplomat),
      rng_(rng) {
    // How far it builds mines, within a few mines of the same: drawn from
    // its seed, so that games against the same player differ.
    std::uniform_real_distribution<double> income(1 - kIncomeJitter, 1 + kIncomeJitter);
    targetIncome_ = kTargetIncome * income(rng_);
}

TurnPlan Planner::plan(const Reading& r, const Country& c, int attacks, int actions) {
    enemy_.learnIncome();
    diplomat_.seePeace(c);
    Purchases buy(w_, me_, own_, r, c);
    Threat t;
    t.now = enemy_.now();
    t.next = enemy_.next();
    t.rebuild = enemy_.rebuild();
    if (style_.sellsUnits) return war(r, c, t, attacks, actions, buy);
    TurnPlan out;
    if (attack(c, t, attacks, buy, out)) return out;
    // The first player's first turn: the money waits for the next turn's
    // attacks, when every unit counts.
    if (seat_ == 1 && c.years == 0 && firstYearAttacks_ > 1) return out;
    const bool safe = defend(r, c, t, buy) && diplomat_.peaceWorks();
    grow(r, c, t, safe, buy, out);
    return out;
}

// An attack, when it is won against what the enemy may have. What he can
// buy afterwards does not speak against it: the battle takes as much from
// both armies, so his purchases would meet the army left as they would have
// met the whole one against his. In the first year, when the button comes
// back every second, every victory brings the next attack for nothing.
bool Planner::attack(const Country& c, const Threat& t, int attacks, Purchases& buy,
                     TurnPlan& out) {
    const bool firstYear = c.years == 1;
    if (!c.attack || c.peace || (firstYear && attacks >= firstYearAttacks_)) return false;
    const bool blitz = firstYear && firstYearAttacks_ > 1;
    const double reach = c.strength() + buy.strengthFor(buy.spendable());
    // A whole unit must be left to attack again.
    const double need = t.now + (blitz ? buy.bestStrength() : 1);
    // An army of a negative strength has stacks of a negative count, which
    // swell the army that fights them past what its wages allow: it is
    // attacked only for a victory that ends the game.
    const bool last =
        enemy_.exact && rules::lostByLand(rules::landAfterDefeat(enemy_.land, rules::kSmallShare));
    if (!(reach >= need && ((t.now >= 0 && !enemy_.negative) || last))) return false;
    out.attack = true;
    out.blitz = blitz;
    buy.army(blitz ? 1e9 : need - c.strength());
    // The larger share of the land from the strength that wins it.
    const double s = buy.country().strength();
    const double large = rules::kLargeShareStrength;
    if (s < large && s + buy.strengthFor(buy.spendable()) >= large) buy.army(large - s);
    settle(buy, out);
    return true;
}

// The enemy's next turn: under a peace, or met by an army stronger than his
// can be; else peace is offered, and the army it will take is prepared
// meanwhile.
bool Planner::defend(const Reading& r, const Country& c, const Threat& t, Purchases& buy) {
    const double enemyYears = seat_ == 1 ? c.years : c.years + 1;
    const bool covered = diplomat_.peaceUntil() > enemyYears;
    const bool coveredAfter = diplomat_.peaceUntil() > enemyYears + 1;
    bool offered = false;
    const double gap = t.next + 1 - c.strength();
    if (!covered) {
        if (gap > 0 && buy.strengthFor(buy.spendable()) >= gap)
            buy.army(gap);
        else if (gap > 0 && diplomat_.canOffer(r))
            offered = true;
    } else if (!coveredAfter && diplomat_.canOffer(r)) {
        // The peace ends after the enemy's next turn: it goes on while the
        // army could not meet his.
        const double reachNext = c.strength() + buy.strengthFor(buy.spendable() + c.income());
        if (reachNext <= t.next + t.rebuild) offered = true;
    }
    if (offered) diplomat_.decideToOffer();
    // Against an army of stacks of a negative count, any army of its own
    // wins; none loses.
    if (!covered && c.strength() <= 0 && (enemy_.negative || (enemy_.exact && t.now <= 0)))
        buy.army(buy.bestStrength());
    return covered || offered;
}

// Espionage: the building, then a look, which stays up. Until it can be
// paid, the money waits for it: what the enemy has is worth more than
// anything bought blind. Then what the army will be made of (its building,
// its upgrade), and money beyond what the army will take into mines.
void Planner::grow(const Reading& r, const Country& c, const Threat& t, bool safe, Purchases& buy,
                   TurnPlan& out) {
    double target = t.next + t.rebuild + 1;
    if (target > 700) target = std::max(target, rules::kLargeShareStrength);
    const ArmyChoice choice = armyChoice(c, target, own_, style_.upgrades, rng_);
    bool saving = false;
    if (style_.espionage && !r.shown(w_.spy)) {
        const double cost = me_.parameters.SpyCost;
        const int spy = rules::kSpyBuilding;
        if (!c.building(spy).buyable || buy.building(spy, kLandFloor, cost))
            out.spy = buy.spend(cost);
        saving = !out.spy && c.land - c.building(spy).land >= kLandFloor;
    }
    if (choice.slot != 0 && !saving) {
        if (!c.unit(choice.slot).open)
            buy.building(rules::unlockingBuilding(choice.slot), kLandFloor);
        if (choice.upgrade) buy.upgrade(choice.slot);
    }
    if (safe && !saving) {
        const double surplus = buy.spendable() - choice.cost;
        if (surplus > 0) buy.mines(targetIncome_, surplus);
    }
    settle(buy, out);
}

// Espionage stands before an attack: its window, once up, shows the enemy's
// army at every turn for nothing more. True when the turn waits for it to
// look before it plans on.
bool Planner::lookFirst(const Reading& r, const Country& c, bool may, Purchases& buy,
                        TurnPlan& out) {
    if (!style_.espionage || r.shown(w_.spy)) return false;
    const int spy = rules::kSpyBuilding;
    const double cost = me_.parameters.SpyCost;
    if (c.building(spy).buyable) {
        buy.raise(c.building(spy).price + cost);
        buy.building(spy, kLandFloor, cost);
    }
    if (!buy.country().building(spy).buyable) out.spy = buy.spend(cost);
    out.replan = may && out.spy;
    if (out.replan) settle(buy, out);
    return out.replan;
}

// An attack, with the army the turn raises, when it beats what the enemy
// has; land is sold for it only when the army alone would not. An army it
// cannot see counts as the most his race could keep paying for, its income
// reckoned within 16 bits: units of his strongest type, upgraded, as many as
// that income bears.
bool Planner::strike(const Country& c, const Threat& t, bool blitz, const Mobilising& most,
                     Purchases& buy, TurnPlan& out) {
    const double need = (enemy_.hidden ? std::max(t.now, enemy_.mostKept()) : t.now) + 1;
    Mobilising land = most;
    land.sellLand = style_.armyFromLand;
    for (const Mobilising* how : {&most, static_cast<const Mobilising*>(&land)}) {
        if (how == &land && !land.sellLand) break;
        if (c.strength() + buy.mobilisable(*how) <= need) continue;
        buy.mobilise(*how, rng_);
        out.attack = true;
        out.blitz = blitz;
        settle(buy, out);
        return true;
    }
    return false;
}

TurnPlan Planner::war(const Reading& r, const Country& c, const Threat& t, int attacks, int actions,
                      Purchases& buy) {
    TurnPlan out;
    const bool firstYear = c.years == 1;
    const bool may = c.attack && !c.peace && !(firstYear && attacks >= firstYearAttacks_);
    const bool blitz = firstYear && firstYearAttacks_ > 1;
    // An attack keeps more of the turn's actions: the battle may cost it
    // the units it sold, whose wages it then meets.
    Mobilising most{.target = std::numeric_limits<double>::max(),
                    .actions = actions - (may ? kActionsKeptToAttack : kActionsKept),
                    .upgrades = style_.upgrades,
                    .sellUnits = true,
                    .sellLand = false,
                    .landFloor = kLastLand,
                    // The second player's first turn, before the first
                    // player's first attack (his year-1 blitz under the
                    // classic rule): what stands then is what counts.
                    .keptTurns = seat_ == 2 && c.years == 0 ? kKeptTurnsBeforeBlitz : kKeptTurns};
    if (lookFirst(r, c, may, buy, out)) return out;
    if (may && strike(c, t, blitz, most, buy, out)) return out;
    // Whatever he raises in his turn, this is met by as much as its own
    // turn can raise.
    buy.mobilise(most, rng_);
    buy.balance(kActionsKept / 2, true);
    // A battle it cannot win now, against an army it sees no stronger than
    // its own: a short peace costs it nothing, so it asks the enemy to pay
    // for one (a negative price, a tribute). Its army stands whatever he
    // answers.
    if (may && style_.demandsTribute && !c.peace && enemy_.exact && !enemy_.hidden &&
        enemy_.money >= 2 && enemy_.army <= buy.country().strength() && diplomat_.canOffer(r))
        diplomat_.decideToOffer(kTributeTurns, -static_cast<int>(enemy_.money / 2));
    settle(buy, out);
    return out;
}

std::deque<Command> Planner::close(const Reading& r, const Country& c, int actions) {
    Purchases buy(w_, me_, own_, r, c);
    buy.balance(actions, style_.sellsUnits);
    if (style_.sellsLand) buy.solvency();
    return buy.take();
}

void Planner::settle(Purchases& buy, TurnPlan& out) const {
    if (style_.sellsLand) buy.solvency();
    out.queue = buy.take();
}

}  // namespace ai
