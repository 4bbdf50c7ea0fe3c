// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Economy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "ai/Tuning.h"
#include "app/Names.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace ai {

namespace names = game::names;

Purchases::Purchases(const Windows& w, const game::RaceEntry& me, OwnArmy& own, const Reading& r,
                     const Country& c)
    : w_(w), me_(me), own_(own), r_(r), c_(c) {
    // The housing check reads the unit screen's count of units as its last
    // refreshes wrote it: right after a battle that is still the count from
    // before it, whatever the battle left.
    free_ = c_.housing - (r_.shown(w_.units) ? own_.housingCount() : c_.unitCount());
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
    deal(slot, n);
    // One free place lets a whole purchase in, and the screen counts the
    // units it has seen: the next purchase of the turn passes too.
}

void Purchases::deal(int slot, double quantity) {
    UnitType& u = c_.unit(slot);
    const std::string box = names::units::quantity(slot);
    const std::string text = game::text(quantity);
    std::string& typed = typed_[static_cast<std::size_t>(slot - 1)];
    if (typed != text && (!typed.empty() || r_.text(w_.units, box) != text))
        lines_.push_back(type(w_.units, box, text));
    typed = text;
    lines_.push_back(click(w_.units, names::units::buy(slot)));
    c_.money -= quantity * u.price;
    // The screen rounds the count it holds before it adds the quantity.
    u.count = std::nearbyint(u.count) + quantity;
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
    if (own_.upgraded[i] || upgradedNow_[i]) return;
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
    upgradedNow_[i] = true;
    if (!dry_) own_.upgraded[i] = true;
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
    if (area >= 1) sellLand(area);
}

void Purchases::sellLand(double area) {
    landDeal(-area);
}

void Purchases::buyLand(double area) {
    landDeal(area);
}

void Purchases::landDeal(double area) {
    if (!r_.shown(w_.territory) && !landOpened_)
        lines_.push_back(click(w_.panel, names::panel::kBuyLand));
    landOpened_ = true;
    const std::string amount = game::text(area);
    if (landTyped_ != amount &&
        (!landTyped_.empty() || r_.text(w_.territory, names::land::kAmount) != amount)) {
        lines_.push_back(type(w_.territory, names::land::kAmount, amount));
        // The screen prices what is typed at its next refresh.
        lines_.push_back(wait(600));
    }
    landTyped_ = amount;
    lines_.push_back(click(w_.territory, names::land::kBuy));
    c_.money -= area * me_.parameters.TerritoryPrice;
    c_.land += area;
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

namespace {

constexpr double kMost = std::numeric_limits<game::int16>::max();
constexpr double kLeast = std::numeric_limits<game::int16>::min();

}  // namespace

// The pair of types that adds the most strength: every type it may buy
// (with its building, with its upgrade or without), against every open
// type it may sell. The reckoning is rough (what the money, the land and
// the sales bring at the pair's rates, within the counts, the income and
// the turn's actions); mobilise then does what the rules let it.
Purchases::Pairing Purchases::pairing(const Mobilising& how) const {
    Pairing best;
    const double units = c_.unitCount();
    const double yield = c_.yield * c_.mines;
    const double area = how.sellLand ? std::max(0.0, std::floor(c_.land - how.landFloor)) : 0;
    const double landMoney = area * me_.parameters.TerritoryPrice;
    // A sale and a purchase each turn of a chunk of about the most money
    // holds.
    const double chunks = std::max(0, how.actions - 6) / 2.0;
    for (int b = 1; b <= 5; ++b) {
        const UnitType& u = c_.unit(b);
        if (u.price <= 0 || u.strength <= 0) continue;
        double building = 0;
        int opener = 0;
        if (!u.open) {
            opener = rules::unlockingBuilding(b);
            if (opener == 0) continue;
            const Building& h = c_.building(opener);
            if (!h.buyable || c_.land - h.land < kLandFloor) continue;
            building = h.price;
        }
        const std::size_t i = static_cast<std::size_t>(b - 1);
        for (const bool up : {false, true}) {
            if (up && (!how.upgrades || own_.upgraded[i] || upgradedNow_[i])) continue;
            const double factor = up ? rules::kUpgradeStrengthFactor : 1;
            const double wage = c_.wage * (up && rules::upgradeDoublesWage(b) ? 2 : 1);
            const double rate = u.strength * factor / u.price;
            const double cost = building + (up ? rules::upgradePrice(u.price) : 0);
            const double money = c_.money + landMoney - cost;
            if (money < u.price && !how.sellUnits) continue;
            // What the money and the land buy, as the wages let it.
            const double byWage = std::max(0.0, (yield - kIncomeFloor) / wage - units);
            const double plainMoney = std::max(0.0, std::min(money, byWage * u.price));
            Pairing here{b,        up, 0, 0, plainMoney * rate + (up ? u.count * u.strength : 0),
                         landMoney};
            for (int w = 1; how.sellUnits && w <= 5; ++w) {
                const UnitType& v = c_.unit(w);
                const bool opened =
                    v.open || (opener != 0 && rules::unlockingBuilding(w) == opener);
                const std::size_t j = static_cast<std::size_t>(w - 1);
                if (w == b || !opened || v.price <= 0 || own_.upgraded[j] || upgradedNow_[j])
                    continue;
                const double margin = rate - v.strength / v.price;
                if (margin <= 0) continue;
                // The units, and so the income, each unit of money moves.
                const double drift = 1 / u.price - 1 / v.price;
                const double least = -(kIncomeCeiling - yield) / wage;
                const double most = (yield - kIncomeFloor) / wage;
                double m = chunks * (kMost - 2 * u.price);
                if (drift < 0) m = std::min(m, (units - least) / -drift);
                if (drift > 0) m = std::min(m, std::max(0.0, most - units) / drift);
                m = std::min(
                    {m, (v.count - kLeast) * v.price, (kMost - u.count) * u.price,
                     std::max(0.0, keepable(wage, how.keptTurns) - c_.countOf(1)) * u.price});
                // The units it buys cost their wages, which a battle that
                // destroys the stacks sold no longer meets: the strong type
                // with the fewest units for the strength (a turn of their
                // wages weighs against it).
                const double wages = m / u.price * wage;
                const double gain = std::max(0.0, money) * rate + std::max(0.0, m) * margin -
                                    wages + (up ? u.count * u.strength : 0);
                if (gain > here.gain) here = {b, up, w, 0, gain, landMoney};
            }
            // A second type sold in turn with the first: should the enemy
            // destroy one of the two stacks of a negative count, the other
            // still keeps the units under the housing, so that units can
            // still be sold, and the wages low.
            for (int w = 1; here.sell != 0 && w <= 5; ++w) {
                const UnitType& v = c_.unit(w);
                const std::size_t j = static_cast<std::size_t>(w - 1);
                if (w == b || w == here.sell || !v.open || v.price <= 0 || own_.upgraded[j] ||
                    upgradedNow_[j] || rate <= v.strength / v.price)
                    continue;
                if (here.sell2 == 0 ||
                    v.strength / v.price < c_.unit(here.sell2).strength / c_.unit(here.sell2).price)
                    here.sell2 = w;
            }
            if (here.gain > best.gain) best = here;
        }
    }
    return best;
}

// The money the turn's end leaves, with the income, within what the 16-bit
// money holds, by a margin: too much, and units are bought (their price and
// their wages take it), of type 1 first, and when the money does not pay
// for enough of them, its own units of the dearest type are sold back for
// the money; too little, and units of type 1 are sold, which it need not
// own (their price comes in and their wages go).
void Purchases::balance(int actions, bool sellUnits) {
    const std::size_t start = lines_.size();
    const auto room = [&](std::size_t more) {
        return lines_.size() - start + more <= static_cast<std::size_t>(std::max(0, actions));
    };
    UnitType& cheap = c_.unit(1);
    for (int round = 0; round < 12 && room(1); ++round) {
        const double after = c_.money + c_.income();
        const double each = cheap.price + c_.wage;
        if (after > kMoneyCeiling) {
            double n =
                std::min({std::ceil((after - kMoneyTarget) / each),
                          std::floor(c_.money / cheap.price), kMost - std::nearbyint(cheap.count),
                          std::max(0.0, -std::nearbyint(cheap.count)) +
                              std::max(0.0, kCountSpan - c_.countOf(1))});
            if (n >= 1 && cheap.open) {
                deal(1, n);
                continue;
            }
            // Its dearest units it owns pay for the cheap ones.
            int dear = 0;
            for (int slot = 2; slot <= 5; ++slot) {
                const UnitType& u = c_.unit(slot);
                if (u.open && u.count >= 1 && (dear == 0 || u.price > c_.unit(dear).price))
                    dear = slot;
            }
            if (dear == 0 || free_ < 1 || !room(2)) break;
            const UnitType& d = c_.unit(dear);
            // Each sold and bought again as cheap units raises the units by
            // this much, and the wages with them.
            const double gainUnits = d.price / cheap.price - 1;
            if (gainUnits <= 0) break;
            const double want = std::ceil((after - kMoneyTarget) / (c_.wage * gainUnits));
            const double sold = std::min({want, std::floor(std::nearbyint(d.count)),
                                          std::floor((kMost - c_.money) / d.price)});
            if (sold < 1) break;
            deal(dear, -sold);
            n = std::min(std::floor(c_.money / cheap.price), kMost - std::nearbyint(cheap.count));
            if (n >= 1) deal(1, n);
            continue;
        }
        if ((after < kMoneyFloor || c_.money < kMoneyFloor) && sellUnits && cheap.open &&
            free_ >= 1) {
            // Units of type 1 sold, and what they bring, while the money
            // cannot hold it, spent on land: the wages fall by each unit
            // sold, and the land stays.
            const double price = me_.parameters.TerritoryPrice;
            const double k = std::min(
                {std::max(std::ceil((kMoneyFloor - after) / each),
                          std::ceil((kMoneyFloor - c_.money) / cheap.price)),
                 std::floor(kMoneyTarget / cheap.price), std::nearbyint(cheap.count) - kLeast,
                 std::max(0.0, std::nearbyint(cheap.count)) + kCountSpan + c_.countOf(-1)});
            if (k < 1) break;
            if (c_.money + k * cheap.price > kMost) {
                const double area =
                    std::min(std::floor(k * cheap.price / price), kLandCeiling - c_.land);
                if (area < 1 || !room(landTyped_ == game::text(area) ? 2 : 4)) break;
                buyLand(area);
            }
            if (c_.money + k * cheap.price > kMost) break;
            deal(1, -k);
            continue;
        }
        break;
    }
}

// The units it can keep paying for a few turns with its money and the land
// it may sell, should a battle destroy the stacks sold for them.
double Purchases::keepable(double wage, double turns) const {
    const double land = std::max(0.0, c_.land - kLastLand) * me_.parameters.TerritoryPrice;
    // Nor more than the panel can reckon the wages of in 16 bits.
    return std::min((std::max(0.0, c_.money) + land) / (wage * turns) + std::max(0.0, c_.housing),
                    kIncomeCeiling / wage);
}

bool Purchases::raise(double money) {
    if (c_.money >= money) return true;
    const UnitType& u = c_.unit(1);
    if (!u.open || u.price <= 0 || free_ < 1) return false;
    const double k = std::ceil((money - c_.money) / u.price);
    if (saleOf(1, k) < k) return false;
    deal(1, -k);
    return true;
}

double Purchases::mobilisable(const Mobilising& how) const {
    Purchases reckoning = *this;
    reckoning.dry_ = true;
    std::mt19937_64 still(0);
    return reckoning.mobilise(how, still);
}

// The most units of `w` a sale may take now, up to `most`: what the money
// holds, the 16-bit count, the income ceiling and the unit screen's total.
double Purchases::saleOf(int w, double most) const {
    const UnitType& v = c_.unit(w);
    const double yield = c_.yield * c_.mines;
    const double least = -std::floor((kIncomeCeiling - yield) / c_.wage);
    const double k =
        std::min({most, std::floor((kMost - c_.money) / v.price), std::nearbyint(v.count) - kLeast,
                  c_.unitCount() - least, kCountSpan + c_.countOf(-1)});
    return std::max(0.0, std::floor(k));
}

// The building and the upgrade of the type bought, with money a sale of
// units of type 1 brings if it falls short, and a free housing place;
// false when the army cannot be raised.
bool Purchases::prepare(const Pairing& p, const Mobilising& how) {
    const UnitType& b = c_.unit(p.buy);
    const int opener = b.open ? 0 : rules::unlockingBuilding(p.buy);
    const double prerequisites =
        (opener ? c_.building(opener).price : 0) + (p.upgrade ? rules::upgradePrice(b.price) : 0);
    if (c_.money < prerequisites && how.sellUnits && c_.unit(1).open && p.buy != 1 && free_ >= 1) {
        const double k = saleOf(1, std::ceil((prerequisites - c_.money) / c_.unit(1).price));
        if (k >= 1) deal(1, -k);
    }
    if (opener && !building(opener, kLandFloor)) return false;
    if (p.upgrade) upgrade(p.buy);
    return free_ >= 1 || housing();
}

// The size of the sales, in units of the first type sold: as large as the
// money holds, a little less by the seed, and a whole number of purchases of
// the strong type.
double Purchases::chunkOf(const Pairing& p, std::mt19937_64& rng) const {
    const UnitType& b = c_.unit(p.buy);
    const UnitType& weak = c_.unit(p.sell == 0 ? 1 : p.sell);
    const double step =
        p.sell == 0 ? 1
                    : b.price / static_cast<double>(std::gcd(static_cast<long long>(b.price),
                                                             static_cast<long long>(weak.price)));
    std::uniform_real_distribution<double> jitter(1 - kSaleJitter, 1);
    const double chunk = std::floor((kMost - 2 * b.price) / weak.price * jitter(rng) / step) * step;
    return chunk >= 1 ? chunk : std::floor((kMost - 2 * b.price) / weak.price);
}

// The units of the strong type the next purchase takes.
double Purchases::purchaseOf(const Pairing& p, const Mobilising& how, bool shown) const {
    const UnitType& b = c_.unit(p.buy);
    const UnitType& weak = c_.unit(p.sell == 0 ? 1 : p.sell);
    const double need = std::ceil((how.target - c_.strength()) / b.strength);
    double n = std::min({std::floor(c_.money / b.price), kMost - std::nearbyint(b.count), need,
                         std::floor(keepable(c_.wage, how.keptTurns) - c_.countOf(1)),
                         kCountSpan - c_.countOf(1)});
    // The income its wages leave stays above the floor; when units are sold
    // for them, the sales bring the wages down again, and the end of the
    // turn is balanced.
    if (p.sell == 0 || 1 / b.price > 1 / weak.price)
        n = std::min(n,
                     std::floor((c_.yield * c_.mines - kIncomeFloor) / c_.wage - c_.unitCount()));
    // The army's strength, in the unit screen's 16-bit total, is what the
    // battle takes its start strength from: it is let show a strength that
    // wins the larger share before it grows past what the total holds.
    if (!shown && n >= 1)
        n = std::min(n, std::floor((kMost - std::max(0.0, c_.strength())) / b.strength));
    return n;
}

// The two types sold take turns, the one with the smaller stack of a
// negative count first.
int Purchases::nextSeller(const Pairing& p) const {
    if (p.sell2 != 0 && c_.unit(p.sell2).count * c_.unit(p.sell2).price >
                            c_.unit(p.sell).count * c_.unit(p.sell).price)
        return p.sell2;
    return p.sell;
}

double Purchases::mobilise(const Mobilising& how, std::mt19937_64& rng) {
    const double before = c_.strength();
    if (how.target <= before || how.actions < 4) return 0;
    const Pairing p = pairing(how);
    if (p.buy == 0) return 0;
    const std::size_t start = lines_.size();
    const auto room = [&](std::size_t more) {
        return lines_.size() - start + more <= static_cast<std::size_t>(how.actions);
    };
    if (!prepare(p, how)) return c_.strength() - before;
    const UnitType& b = c_.unit(p.buy);
    const UnitType& weak = c_.unit(p.sell == 0 ? 1 : p.sell);
    // Land for money, as far as the money holds it.
    double landLeft = how.sellLand ? std::floor(c_.land - how.landFloor) : 0;
    const double landPrice = me_.parameters.TerritoryPrice;
    const double chunk = chunkOf(p, rng);
    bool shown = r_.number(w_.units, names::units::kStrength, 0) >= rules::kLargeShareStrength;
    while (c_.strength() < how.target && room(2)) {
        const double n = purchaseOf(p, how, shown);
        const int seller = nextSeller(p);
        const UnitType& sold = c_.unit(seller == 0 ? 1 : seller);
        const double size = std::floor(chunk * weak.price / sold.price);
        // The unit screen refuses any purchase, a sale too, while its
        // count of units fills the housing.
        const double k = seller && free_ >= 1 ? saleOf(seller, size) : 0;
        const bool full = seller == 0 || k < size || c_.money + size * sold.price > kMost;
        if (n >= 1 && (full || n * b.price >= size * sold.price || !room(3))) {
            deal(p.buy, n);
            if (!shown && c_.strength() >= rules::kLargeShareStrength && room(1)) {
                lines_.push_back(wait(1100));
                shown = true;
            }
            continue;
        }
        // A sale only with room for the purchase it pays for, and not the
        // small ones the limits leave at the end, each a line of its own.
        if (k >= std::max(1.0, size / 4) && room(3)) {
            deal(seller, -k);
            continue;
        }
        if (landLeft < 1) break;
        const double area = std::min(landLeft, std::floor((kMost - c_.money) / landPrice));
        if (area < 1 || !room(4)) break;
        sellLand(area);
        landLeft -= area;
    }
    return c_.strength() - before;
}

ArmyChoice armyChoice(const Country& c, double strength, const OwnArmy& own, bool upgrades,
                      std::mt19937_64& rng) {
    // Choices that cost about the same are drawn between.
    std::uniform_real_distribution<double> leeway(1, 1 + kChoiceJitter);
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
            const double total = (money + n * c.wage * kWageTurns) * leeway(rng);
            if (best.slot == 0 || total < bestTotal) {
                best = {slot, up, money};
                bestTotal = total;
            }
        }
    }
    return best;
}

}  // namespace ai
