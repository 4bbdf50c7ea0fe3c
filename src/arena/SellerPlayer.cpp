// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `seller`: a player who turns land, and units he does not have, into an
// army. Land sells at his race's price per square metre, and the unit
// window sells units at full price even when one has none of them: the
// count goes below zero, the money rises, and the wages fall with the
// count. A stack of a negative count weakens its army's sum by its
// strength, but it also frees housing (the window lets in a purchase of
// any size while one place is free) and pays wages instead of costing
// them.
//
// In year 0 he sells his land down to his floor (in as many sales as the
// money's range takes), buys the building that opens the unit type of the
// most strength for money and its upgrade, and an army of it; then he
// sells units of his cheapest type for its strength that he does not
// have, for a sum of his own choosing and as many more as keep a housing
// place free, and buys more of his best type with the money. From the
// first seat (the classic rule), not having seen the enemy, he makes his
// army in his year-1 turn all the unit window counts, with more units he
// does not have, and attacks again and again; from the second seat his
// army waits for the enemy's attack and then attacks in his own year-1
// turn. Later he attacks whenever he can and has not seen a stronger
// enemy, makes his army up again each turn (his housing place stays
// free), buys land back when rich, and sells his units back, then land,
// when his money would not pay his next turn.
//
// His figures come from the header's seed.
#include <algorithm>
#include <cmath>

#include "arena/League.h"
#include "rules/Rules.h"

namespace arena {

namespace {

using league::Sight;
using league::UnitType;

// The least a unit window's stack may count, and the most.
constexpr double kLeastCount = -32768;
constexpr double kMostStack = 32767;

class SellerPlayer : public league::LeaguePlayer {
  protected:
    void drawFigures() override {
        floor_ = dice_.between(120, 220);
        raise_ = dice_.between(3000, 12000);
        army_ = dice_.between(12000, 31000);
        cash_ = dice_.between(300, 3000);
        rich_ = dice_.between(6000, 16000);
        regain_ = dice_.between(250, 450);
        pause_ = dice_.whole(700, 1000);
        sales_ = 0;
    }

    std::vector<Step> turn(int year) override {
        std::vector<Step> steps{news(), look()};
        if (year == 0)
            steps.push_back([this](const Prompt& p) { return convert(p); });
        else
            steps.push_back([this](const Prompt& p) { return rearm(p); });
        if (year > 0) {
            steps.push_back(attacks(
                [this](const Prompt& p, const Sight& s) {
                    const auto enemy = enemyArmy(p, s);
                    return !enemy || s.strength() > *enemy;
                },
                pause_));
            steps.push_back([this](const Prompt& p) { return regain(p); });
        }
        steps.push_back(settle(cash_ / 4, floor_ * 0.8, true));
        return steps;
    }

  private:
    // Year 0: land sold down to his floor and turned into an army, a sale
    // at a time (the money holds 16 bits), each followed by its purchase.
    bool convert(const Prompt& p) {
        const Sight s = read(p);
        // The land of the building his army needs stays his.
        const int building =
            strongest(s, {s.money, landToSell(s, s.money, floor_), floor_, cash_}).building;
        const double metres =
            landToSell(s, s.money, floor_ + (building ? s.building(building).land : 0));
        if (metres < 1 || sales_ >= 3 || s.strength() >= army_) return true;
        ++sales_;
        tradeLand(p, metres);
        Sight after = s;
        after.money += metres * landPrice();
        after.land -= metres;
        invest(p, after, army_, sales_ == 1 ? raise_ : 0);
        queue("wait 1000");
        return false;
    }

    // A later year: his army made up again, stronger than the enemy's as
    // far as he has seen it, with his money and units he does not have.
    bool rearm(const Prompt& p) {
        const Sight s = read(p);
        const auto enemy = enemyArmy(p, s);
        double target = std::max(army_, enemy ? *enemy * 1.1 + 100 : 0);
        // His year-1 turn, blind: all the army the unit window counts.
        if (blitzYear(s) && !enemy) target = league::kMostArmy;
        if (housed(s)) invest(p, s, std::min(target, league::kMostArmy), 0);
        return true;
    }

    // Land bought back when rich.
    bool regain(const Prompt& p) {
        const Sight s = read(p);
        if (s.money <= rich_ || s.land >= regain_) return true;
        const double metres =
            std::min(std::floor((s.money - cash_) / landPrice()), std::floor(regain_ - s.land));
        if (metres >= 1) tradeLand(p, -metres);
        return true;
    }

    // An army of `target`: the best units his money buys, then more of
    // them for units he does not have, sold for `raise` money at least
    // (and as many more as keep a housing place free).
    void invest(const Prompt& p, const Sight& s, double target, double raise) {
        const league::Order order = strongest(
            s, {s.money, 0, rules::kLeastLand, cash_, std::max(0.0, target - s.strength())});
        if (order.slot != 0) place(p, order);
        const int best = order.slot ? order.slot : strongestOpen(s);
        const int cheap = best ? cheapest(s, best) : 0;
        if (cheap == 0) return;
        const UnitType &b = s.unit(best), &c = s.unit(cheap);
        const double per = order.upgrade ? rules::kUpgradeStrengthFactor * b.strength : b.strength;
        const double strength = s.strength() + order.gain, count = s.count() + order.count;
        // What a unit sold brings in strength, its money buying the best.
        const double share = c.price / b.price, gain = share * per - c.strength;
        double sold = std::ceil(raise / c.price);
        if (gain > 0) sold = std::max(sold, std::ceil((target - strength) / gain));
        // A housing place: each unit sold frees one, each bought takes one.
        if (share < 1) sold = std::max(sold, std::ceil((count - s.housing + 2) / (1 - share)));
        // Within 16 bits: his money, the stack's count, the sale's price.
        sold = std::min({sold, std::floor((kMostStack - (s.money - order.cost)) / c.price),
                         c.owned - kLeastCount, std::floor(kMostStack / c.price)});
        if (sold < 1) return;
        const double more = std::min({std::floor(sold * share),
                                      std::floor((target - strength + sold * c.strength) / per),
                                      std::floor(kMostStack / per) - b.owned - order.count});
        trade(cheap, -sold);
        if (more >= 1) trade(best, more);
        queue("wait 1000");
    }

    // The open unit type of the most strength for its price; 0 for none.
    static int strongestOpen(const Sight& s) {
        int best = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            const UnitType& u = s.unit(slot);
            if (!u.open || u.price <= 0) continue;
            if (best == 0 || u.strength * s.unit(best).price > s.unit(best).strength * u.price)
                best = slot;
        }
        return best;
    }

    // The open unit type, other than `best`, of the least strength for its
    // price (of two alike, the cheaper: more wages and housing for the
    // money); 0 for none.
    static int cheapest(const Sight& s, int best) {
        int cheap = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            const UnitType& u = s.unit(slot);
            if (slot == best || !u.open || u.price <= 0) continue;
            if (cheap == 0) {
                cheap = slot;
                continue;
            }
            const UnitType& c = s.unit(cheap);
            const double a = u.strength * c.price, z = c.strength * u.price;
            if (a < z || (a == z && u.price < c.price)) cheap = slot;
        }
        return cheap;
    }

    double floor_ = 170;   // the land he keeps in year 0
    double raise_ = 6000;  // money from units he does not have, in year 0
    double army_ = 20000;  // the army he wants
    double cash_ = 1000;   // the money he keeps
    double rich_ = 10000;  // money that buys land back
    double regain_ = 300;  // the land he buys back up to
    int pause_ = 1000;     // ms, waiting for the attack button
    int sales_ = 0;        // of land, in year 0
};

}  // namespace

std::unique_ptr<Player> makeSellerPlayer() {
    return std::make_unique<SellerPlayer>();
}

}  // namespace arena
