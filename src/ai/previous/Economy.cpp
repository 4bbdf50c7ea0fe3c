// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/previous/Economy.h"

#include <algorithm>
#include <cmath>

#include "ai/previous/Tuning.h"
#include "app/Names.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace ai::previous {

namespace names = game::names;

Purchases::Purchases(const Windows& w, const game::RaceEntry& me, OwnArmy& own, const Reading& r,
                     const Country& c)
    : w_(w), me_(me), own_(own), r_(r), c_(c) {
    free_ = c_.housing - c_.unitCount();
}

double Purchases::spendable() const {
    const double income = c_.income();
    return std::max(0.0, c_.money - std::max(0.0, -income * 2));
}

int Purchases::bestType() const {
    int best = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const UnitType& u = c_.unit(slot);
        if (!u.open || u.price <= 0 || u.strength <= 0) continue;
        if (best == 0 || u.strength > c_.unit(best).strength ||
            (u.strength == c_.unit(best).strength && u.price < c_.unit(best).price))
            best = slot;
    }
    return best;
}

double Purchases::bestStrength() const {
    const int slot = bestType();
    return slot ? c_.unit(slot).strength : 0;
}

// How many units of a type the money buys and the income keeps.
double Purchases::affordable(int slot, double money) const {
    const UnitType& u = c_.unit(slot);
    const double byMoney = std::floor(money / u.price);
    const double byWage = std::floor((c_.income() - kIncomeFloor) / c_.wage);
    return std::max(0.0, std::min(byMoney, byWage));
}

double Purchases::strengthFor(double money) const {
    const int slot = bestType();
    if (slot == 0) return 0;
    double n = affordable(slot, money);
    if (free_ < 1) {
        // A housing building first.
        const Building& h = c_.building(rules::kHousingBuilding);
        if (money < h.price || c_.land - h.land < kLandFloor) return 0;
        n = affordable(slot, money - h.price);
    }
    return n * c_.unit(slot).strength;
}

void Purchases::army(double strength) {
    if (strength <= 0) return;
    const int slot = bestType();
    if (slot == 0) return;
    if (free_ < 1 && !housing()) return;
    UnitType& u = c_.unit(slot);
    double n = std::min(std::ceil(strength / u.strength), affordable(slot, spendable()));
    if (n < 1) return;
    const std::string box = names::units::quantity(slot);
    const std::string quantity = game::text(n);
    if (typed_[static_cast<std::size_t>(slot - 1)] != quantity &&
        r_.text(w_.units, box) != quantity)
        lines_.push_back(type(w_.units, box, quantity));
    typed_[static_cast<std::size_t>(slot - 1)] = quantity;
    lines_.push_back(click(w_.units, names::units::buy(slot)));
    c_.money -= n * u.price;
    u.count += n;
    // One free place lets a whole purchase in, and the screen counts the
    // units it has seen: the next purchase of the turn passes too.
}

bool Purchases::housing() {
    const Building& h = c_.building(rules::kHousingBuilding);
    if (c_.money < h.price || c_.land - h.land < kLandFloor) return false;
    lines_.push_back(click(w_.buildings, names::buildings::buy(rules::kHousingBuilding)));
    c_.money -= h.price;
    c_.land -= h.land;
    c_.housing += me_.parameters.HousingPerBuilding;
    free_ += me_.parameters.HousingPerBuilding;
    return true;
}

bool Purchases::spend(double money) {
    if (spendable() < money) return false;
    c_.money -= money;
    return true;
}

bool Purchases::building(int slot, double floor, double besides) {
    Building& b = c_.building(slot);
    if (!b.buyable || spendable() < b.price + besides || c_.land - b.land < floor) return false;
    lines_.push_back(click(w_.buildings, names::buildings::buy(slot)));
    c_.money -= b.price;
    c_.land -= b.land;
    b.buyable = false;
    b.owned += 1;
    for (const int unit : rules::unlockedUnits(slot))
        c_.unit(unit).open = true;
    return true;
}

// Twice the strength for four times the unit's price; the window shows its
// prices after its first refresh.
void Purchases::upgrade(int slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    if (own_.upgraded[i]) return;
    const std::string button = names::upgrades::buy(slot);
    if (r_.shown(w_.upgrades) && !r_.usable(w_.upgrades, button)) {
        own_.upgraded[i] = true;
        return;
    }
    const auto cost = r_.number(w_.upgrades, names::upgrades::price(slot));
    if (!cost || *cost != rules::upgradePrice(c_.unit(slot).price) || spendable() < *cost) return;
    lines_.push_back(click(w_.upgrades, button));
    c_.money -= *cost;
    c_.unit(slot).strength *= rules::kUpgradeStrengthFactor;
    if (rules::upgradeDoublesWage(slot)) c_.wage *= 2;
    own_.upgraded[i] = true;
}

// An army that battles against units of a negative count have swollen costs
// more wages than the mines bring, and cannot be sent home while it has no
// housing (a negative purchase needs a free place too). As little land is
// sold as keeps the money at nought and the land above the limit.
void Purchases::solvency() {
    const double after = c_.money + c_.income();
    if (after >= 0) return;
    const double price = me_.parameters.TerritoryPrice;
    const double most = std::floor(c_.land - kLastLand);
    const double area = std::min(most, std::ceil(-after / price));
    if (area < 1) return;
    if (!r_.shown(w_.territory)) lines_.push_back(click(w_.panel, names::panel::kBuyLand));
    const std::string amount = game::text(-area);
    if (r_.text(w_.territory, names::land::kAmount) != amount)
        lines_.push_back(type(w_.territory, names::land::kAmount, amount));
    // The screen prices what is typed at its next refresh.
    lines_.push_back(wait(600));
    lines_.push_back(click(w_.territory, names::land::kBuy));
    c_.money += area * price;
    c_.land -= area;
}

void Purchases::mines(double targetIncome, double money) {
    while (c_.income() < targetIncome && c_.minePrice > 0 && money >= c_.minePrice &&
           spendable() >= c_.minePrice && c_.land - c_.mineLand() >= kLandFloor) {
        money -= c_.minePrice;
        lines_.push_back(click(w_.mines, names::mines::kBuy));
        c_.money -= c_.minePrice;
        c_.land -= c_.mineLand();
        c_.mines += 1;
    }
}

ArmyChoice armyChoice(const Country& c, double strength, const OwnArmy& own, bool upgrades) {
    ArmyChoice best;
    double bestTotal = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const UnitType& u = c.unit(slot);
        if (u.price <= 0 || u.strength <= 0) continue;
        double building = 0;
        if (!u.open) {
            // A type no building opens cannot be bought while it is closed.
            const int opener = rules::unlockingBuilding(slot);
            if (opener == 0) continue;
            const Building& b = c.building(opener);
            if (!b.buyable || c.land - b.land < kLandFloor) continue;
            building = b.price;
        }
        for (const bool up : {false, true}) {
            if (up && (!upgrades || rules::upgradeDoublesWage(slot) ||
                       own.upgraded[static_cast<std::size_t>(slot - 1)]))
                continue;
            const double each = u.strength * (up ? rules::kUpgradeStrengthFactor : 1);
            const double add = strength - c.strength() - (up ? u.count * u.strength : 0);
            const double n = std::max(0.0, std::ceil(add / each));
            const double money = building + (up ? rules::upgradePrice(u.price) : 0) + n * u.price;
            const double total = money + n * c.wage * kWageTurns;
            if (best.slot == 0 || total < bestTotal) {
                best = {slot, up, money};
                bestTotal = total;
            }
        }
    }
    return best;
}

}  // namespace ai::previous
