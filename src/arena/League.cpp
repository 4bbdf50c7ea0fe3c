// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/League.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/Game.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace arena::league {

namespace {

namespace names = game::names;

// The most money (and any other value) the game's 16 bits hold.
constexpr double kMost = 32767;
// Attacks in one turn at most: the year-1 turn's button comes back for as
// long as he likes, the turn's budget does not.
constexpr int kMostAttacks = 12;
// Housing buildings bought at most for one purchase of units.
constexpr int kMostHousing = 3;

std::optional<double> parsed(const std::string& text) {
    return game::parseNumber(text);
}

}  // namespace

// ------------------------------------------------------------- dice --

double Dice::between(double lo, double hi) {
    // 53 random bits as a fraction, the same on every machine.
    const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

int Dice::whole(int lo, int hi) {
    return std::min(hi, lo + static_cast<int>(between(0, hi - lo + 1)));
}

// ------------------------------------------------------------ sight --

double Sight::strength() const {
    double sum = 0;
    for (const UnitType& u : units)
        sum += u.strength * u.owned;
    return sum;
}

double Sight::count() const {
    double sum = 0;
    for (const UnitType& u : units)
        sum += u.owned;
    return sum;
}

Sight LeaguePlayer::read(const Prompt& p) const {
    Sight s;
    s.year = static_cast<int>(numberOf(p, panel_, names::panel::kYears));
    s.money = numberOf(p, panel_, names::panel::kMoney);
    s.land = numberOf(p, panel_, names::panel::kLand);
    s.mines = numberOf(p, panel_, names::panel::kMines);
    s.housing = numberOf(p, panel_, names::panel::kHousing);
    s.attack = usable(p, panel_, names::panel::kAttack);
    const std::string units = window(names::window::kUnits),
                      upgrades = window(names::window::kUpgrades),
                      buildings = window(names::window::kBuildings),
                      mines = window(names::window::kMines),
                      spy = window(names::window::kEspionage);
    s.upgradesShown = p.view.window(upgrades) != nullptr;
    for (int slot = 1; slot <= 5; ++slot) {
        UnitType& u = s.units[static_cast<std::size_t>(slot - 1)];
        u.strength = numberOf(p, units, names::units::strength(slot));
        u.price = numberOf(p, units, names::units::price(slot));
        u.owned = numberOf(p, units, names::units::owned(slot));
        u.open = usable(p, units, names::units::buy(slot));
        u.upgraded = s.upgradesShown && !usable(p, upgrades, names::upgrades::buy(slot));
        Building& b = s.buildings[static_cast<std::size_t>(slot - 1)];
        b.price = numberOf(p, buildings, names::buildings::price(slot));
        b.land = numberOf(p, buildings, names::buildings::land(slot));
        b.open = usable(p, buildings, names::buildings::buy(slot));
    }
    s.minePrice = numberOf(p, mines, names::mines::kPrice);
    s.mineLand = numberOf(p, mines, names::mines::kLand);
    if (p.view.window(spy)) {
        s.enemyStrength = parsed(textOf(p, spy, names::espionage::kStrength));
        s.enemyLand = parsed(textOf(p, spy, names::espionage::kLand));
        s.enemyMoney = parsed(textOf(p, spy, names::espionage::kMoney));
    }
    return s;
}

std::string LeaguePlayer::window(const char* suffix) const {
    return game::playerForm(header_.seat, suffix);
}

double LeaguePlayer::wage(const Sight& s) const {
    const double wage = race_->parameters.WagePerUnit;
    return rules::upgradeDoublesWage(1) && s.unit(1).upgraded ? 2 * wage : wage;
}

double LeaguePlayer::income(const Sight& s) const {
    return rules::income(s.mines, race_->parameters.MineYield, s.count(), wage(s));
}

double LeaguePlayer::landPrice() const {
    return race_->parameters.TerritoryPrice;
}

std::optional<double> LeaguePlayer::enemyArmy(const Prompt& p, const Sight& s) const {
    // A battle's losses reach the espionage window through two refreshes
    // of the enemy's unit window and a tick of its own.
    const bool fresh = battleClock_ >= 0 && p.clock - battleClock_ < 2600;
    if (s.enemyStrength && !fresh) return s.enemyStrength;
    return enemySeen_ ? enemySeen_ : s.enemyStrength;
}

std::optional<double> LeaguePlayer::enemyReach(const Sight& s) const {
    if (!s.enemyStrength || !s.enemyLand || !s.enemyMoney) return std::nullopt;
    const game::RaceEntry* enemy = game::RaceCatalog::find(header_.enemyRace);
    if (!enemy) return std::nullopt;
    double best = 0;
    for (const game::UnitEntry& u : enemy->units)
        best = std::max(best, double{rules::kUpgradeStrengthFactor} * u.strength / u.price);
    const double money = *s.enemyMoney + std::max(0.0, *s.enemyLand - rules::kLeastLand - 10) *
                                             enemy->parameters.TerritoryPrice;
    return std::min(kMostArmy, *s.enemyStrength + std::max(0.0, money) * best);
}

bool LeaguePlayer::accepts(double, double, const Sight&) {
    return false;
}

// ------------------------------------------------------- the game --

void LeaguePlayer::begin(const Header& header) {
    header_ = header;
    panel_ = game::playerKey(header.seat);
    race_ = game::RaceCatalog::find(header.race);
    if (!race_) race_ = &game::RaceCatalog::entries().front();
    dice_.seed(header.seed);
    enemySeen_.reset();
    battleClock_ = -1;
    year_.clear();
    steps_.clear();
    todo_.clear();
    battle_ = false;
    drawFigures();
}

std::string LeaguePlayer::decide(const Prompt& prompt) {
    if (prompt.mode == Mode::Box) return "answer";
    if (prompt.mode == Mode::Battle) return battleMove(prompt);
    battle_ = false;
    return turnMove(prompt);
}

std::string LeaguePlayer::turnMove(const Prompt& p) {
    const std::string year = textOf(p, panel_, names::panel::kYears);
    if (year != year_) {
        year_ = year;
        todo_.clear();
        steps_ = turn(static_cast<int>(numberOf(p, panel_, names::panel::kYears)));
        step_ = 0;
        attacksThisTurn_ = 0;
        idleWaits_ = 0;
    }
    // The last action of the budget ends the turn, rather than the arena.
    if (p.actionsLeft <= 1) return "end";
    for (int guard = 0; guard < 64; ++guard) {
        if (!todo_.empty()) {
            std::string next = std::move(todo_.front());
            todo_.pop_front();
            return next;
        }
        if (step_ >= steps_.size()) return "end";
        if (steps_[step_](p))
            ++step_;
        else if (todo_.empty())
            return "wait 500";
    }
    return "end";
}

// ----------------------------------------------------------- battle --

std::string LeaguePlayer::battleMove(const Prompt& p) {
    if (!battle_) {
        battle_ = true;
        stacks_.reset();
    }
    battleClock_ = p.clock;
    const StackSight::Look look = stacks_.look(p, header_.seat);
    if (!look.hover.empty()) return look.hover;
    return chooseDrop(look);
}

// The battle is the two armies' sums: every drop takes the same strength
// from both, so the side with the greater sum wins however the stacks
// meet, but for stacks of a negative count, which feed the stack that meets
// them. An enemy's such stack is taken by our weakest stack at once (else
// our last stack could fall while it stands); ours are never thrown in
// while another can fight. Otherwise the strongest enemy stack one of ours
// destroys goes, by the weakest that does, so that the strong units (the
// fewest wages for their strength) are the ones left.
std::string LeaguePlayer::chooseDrop(const StackSight::Look& look) {
    double theirs = 0;
    for (const Stack& t : look.theirs)
        theirs += t.strength;
    enemySeen_ = theirs;
    if (look.mine.empty() || look.theirs.empty()) return "wait 500";
    auto weaker = [](const Stack& a, const Stack& b) { return a.strength < b.strength; };
    std::vector<Stack> fighting;
    for (const Stack& m : look.mine)
        if (m.strength > 0) fighting.push_back(m);
    const Stack* from = nullptr;
    const Stack* to = &*std::min_element(look.theirs.begin(), look.theirs.end(), weaker);
    if (fighting.empty()) {
        from = &*std::max_element(look.mine.begin(), look.mine.end(), weaker);
    } else if (to->strength < 0) {
        from = &*std::min_element(fighting.begin(), fighting.end(), weaker);
    } else {
        std::tie(from, to) = destroyingDrop(fighting, look.theirs);
    }
    // What the drop leaves of the enemy's army.
    enemySeen_ = theirs - to->strength + rules::drop(from->strength, to->strength).defender;
    const char* battle = names::window::kBattle;
    return line("drag", battle, names::battle::stack(from->n)) + " " + battle + "." +
           names::battle::stack(to->n);
}

// ------------------------------------------------------------ steps --

LeaguePlayer::Step LeaguePlayer::look(const std::vector<const char*>& more) {
    return [this, more](const Prompt& p) {
        openWindow(p, names::panel::kBuyUnits, names::window::kUnits);
        openWindow(p, names::panel::kBuyBuildings, names::window::kBuildings);
        openWindow(p, names::panel::kUpgrades, names::window::kUpgrades);
        for (const char* suffix : more) {
            if (std::string_view(suffix) == names::window::kMines)
                openWindow(p, names::panel::kBuyMines, suffix);
            if (std::string_view(suffix) == names::window::kLand)
                openWindow(p, names::panel::kBuyLand, suffix);
        }
        // The panel's values follow its next tick.
        queue("wait 1000");
        return true;
    };
}

LeaguePlayer::Step LeaguePlayer::news() {
    return [this](const Prompt& p) {
        const std::string diplomacy = window(names::window::kDiplomacy);
        if (!p.view.window(diplomacy)) {
            if (!shown(p, panel_, names::panel::kNews)) return true;
            click(panel_, names::panel::kNews);
            return false;
        }
        if (shown(p, diplomacy, names::diplomacy::kAccept)) {
            const auto terms =
                names::messages::readPeaceOffer(textOf(p, diplomacy, names::diplomacy::kSystem));
            const auto turns = terms ? parsed(terms->turns) : std::nullopt;
            const auto money = terms ? parsed(terms->money) : std::nullopt;
            const bool yes = turns && money && accepts(*turns, *money, read(p));
            click(diplomacy, yes ? names::diplomacy::kAccept : names::diplomacy::kRefuse);
        }
        click(diplomacy, names::diplomacy::kOk);
        return true;
    };
}

LeaguePlayer::Step LeaguePlayer::attacks(
    const std::function<bool(const Prompt&, const Sight&)>& worth, int pause) {
    return [this, worth, pause, clicked = std::int64_t{-1}](const Prompt& p) mutable {
        const Sight s = read(p);
        if (s.strength() <= 0 || attacksThisTurn_ >= kMostAttacks || !worth(p, s)) return true;
        // An attack that did not begin (the unit window not yet counting
        // the army) is tried again a moment later.
        if (s.attack && p.clock != clicked) {
            click(panel_, names::panel::kAttack);
            clicked = p.clock;
            ++attacksThisTurn_;
            idleWaits_ = 0;
            return false;
        }
        if ((blitzYear(s) || s.attack) && idleWaits_ < 3) {
            queue("wait " + std::to_string(pause));
            ++idleWaits_;
            return false;
        }
        return true;
    };
}

LeaguePlayer::Step LeaguePlayer::settle(double keep, double landFloor, bool unitsFirst) {
    return [this, keep, landFloor, unitsFirst, waited = false](const Prompt& p) mutable {
        // The panel counts the units of its income a refresh of the unit
        // window and a tick of its own late.
        if (!waited) {
            waited = true;
            queue("wait 1500");
            return false;
        }
        const Sight s = read(p);
        const double after = s.money + income(s);
        if (after > kMost - 500) {
            // Money the next income would take out of its range buys land.
            const double metres = std::floor((after - (kMost - 2000)) / landPrice());
            if (metres >= 1 && metres * landPrice() <= s.money) tradeLand(p, -metres);
            return true;
        }
        double missing = keep - after;
        if (unitsFirst) missing = sellUnits(s, missing);
        missing = sellLand(p, s, missing, landFloor);
        if (!unitsFirst) sellUnits(s, missing);
        return true;
    };
}

double LeaguePlayer::sellLand(const Prompt& p, const Sight& s, double missing, double floor) {
    if (missing <= 0) return missing;
    const double metres = std::min(std::ceil(missing / landPrice()), landToSell(s, s.money, floor));
    if (metres < 1) return missing;
    tradeLand(p, metres);
    return missing - metres * landPrice();
}

double LeaguePlayer::sellUnits(const Sight& s, double missing) {
    if (missing <= 0 || !housed(s)) return missing;
    // The units that give the least strength for their price go first.
    std::vector<int> slots{1, 2, 3, 4, 5};
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
        const UnitType &x = s.unit(a), &y = s.unit(b);
        return x.strength * y.price < y.strength * x.price;
    });
    for (const int slot : slots) {
        const UnitType& u = s.unit(slot);
        if (missing <= 0) break;
        if (u.owned < 1 || u.price <= 0 || !u.open) continue;
        const double count = std::min(u.owned, std::ceil(missing / (u.price + wage(s))));
        trade(slot, -count);
        missing -= count * (u.price + wage(s));
    }
    return missing;
}

LeaguePlayer::Step LeaguePlayer::buildSpy(double keep) {
    return [this, keep](const Prompt& p) {
        const Sight s = read(p);
        const Building& spy = s.building(rules::kSpyBuilding);
        if (!spy.open || rules::leavesTooLittleLand(s.land, spy.land + 1)) return true;
        const double cost = spy.price + race_->parameters.SpyCost + keep;
        const double metres = std::ceil(std::max(0.0, cost - s.money) / landPrice());
        if (metres >= 1) tradeLand(p, metres);
        click(window(names::window::kBuildings), names::buildings::buy(rules::kSpyBuilding));
        // The panel opens its espionage button at its next tick.
        queue("wait 1000");
        return true;
    };
}

LeaguePlayer::Step LeaguePlayer::spy() {
    return [this](const Prompt& p) {
        if (p.view.window(window(names::window::kEspionage))) return true;
        if (!usable(p, panel_, names::panel::kEspionage)) return true;
        click(panel_, names::panel::kEspionage);
        // Its figures come with its first tick.
        queue("wait 1000");
        return true;
    };
}

// --------------------------------------------------------- planning --

Order LeaguePlayer::strongest(const Sight& s, const Funds& f) const {
    Order best;
    double bestScore = 0;
    // The housing buildings that free a place, when none is free.
    const double perBuilding = race_->parameters.HousingPerBuilding;
    const int housing =
        housed(s) ? 0 : static_cast<int>(std::ceil((s.count() + 1 - s.housing) / perBuilding));
    for (int slot = 1; slot <= 5; ++slot) {
        const int building = s.unit(slot).open ? 0 : rules::unlockingBuilding(slot);
        if (!s.unit(slot).open && (building == 0 || !s.building(building).open)) continue;
        for (const bool upgrade : {false, true})
            for (const int places : {0, housing}) {
                if (upgrade && (s.unit(slot).upgraded || !s.upgradesShown)) continue;
                if (places > kMostHousing ||
                    (places > 0 && !s.building(rules::kHousingBuilding).open))
                    continue;
                double score = 0;
                const Order order = priced(s, f, {0, building, upgrade, slot, 0}, places, score);
                if (order.gain > 0 && score > bestScore) {
                    bestScore = score;
                    best = order;
                }
            }
    }
    return best;
}

Order LeaguePlayer::priced(const Sight& s, const Funds& f, Order order, int housing,
                           double& score) const {
    const UnitType& u = s.unit(order.slot);
    const Building& home = s.building(rules::kHousingBuilding);
    double price = housing * home.price, area = housing * home.land;
    if (order.building) {
        price += s.building(order.building).price;
        area += s.building(order.building).land;
    }
    if (order.upgrade) price += rules::upgradePrice(u.price);
    // The buildings' land is not for sale.
    const double land = std::min(f.land, std::floor(s.land - area - f.floor));
    const double money = f.money + std::max(land, 0.0) * landPrice();
    const double w = wage(s), count = s.count(), next = income(s);
    // The doubled wage of the units he has, when the upgrade doubles it.
    const double doubled = order.upgrade && rules::upgradeDoublesWage(order.slot) ? w : 0;
    const double left = money - price + next - doubled * count - f.keep;
    if (land < 0 || price > money || left < 0 || u.price <= 0 || u.strength <= 0) return {};
    const double per = order.upgrade ? rules::kUpgradeStrengthFactor * u.strength : u.strength;
    const double raised = order.upgrade ? u.owned * (per - u.strength) : 0;
    // The unit window counts an army within 16 bits, and nothing beyond.
    const double limit = std::min(f.limit, kMostArmy - s.strength());
    double n = housing > 0 || housed(s) ? std::floor((money - price) / u.price) : 0;
    n = std::min({n, std::floor(left / (u.price + w + doubled)), std::ceil((limit - raised) / per),
                  std::floor(kMost / per) - u.owned});
    if (housing > 0 && n < 1) return {};
    order.count = std::max(n, 0.0);
    order.cost = price + order.count * u.price;
    order.gain = order.count * per + raised;
    order.wages = order.count * (w + doubled) + doubled * count;
    order.housing = housing;
    // Strength less two turns of its wages, at the strength they buy.
    score = order.gain - 2 * order.wages * order.gain / std::max(order.cost, 1.0);
    // The least land that pays for it and its next wages.
    const double short_ = std::max(order.cost, order.cost + order.wages - next + f.keep) - f.money;
    order.metres = std::clamp(std::ceil(short_ / landPrice()), 0.0, std::max(land, 0.0));
    return order;
}

double LeaguePlayer::utmost(const Sight& s, double floor, double keep) const {
    return s.strength() + strongest(s, {s.money, landToSell(s, s.money, floor), floor, keep}).gain;
}

bool LeaguePlayer::reach(const Prompt& p, const Sight& s, const Arming& how) {
    const double need = how.target - s.strength();
    if (need <= 0 && !how.spare) return true;
    Funds funds{s.money, landToSell(s, s.money, how.floor), how.floor, how.keep, need};
    Order order = strongest(s, funds);
    if (order.gain < need && !how.utmost) {
        // Land is sold for an army that does it, or not at all.
        funds.land = 0;
        order = strongest(s, funds);
    }
    if (how.spare) {
        // The rest of his money, with the land that order sells.
        funds.land = order.metres;
        funds.limit = kNoLimit;
        order = strongest(s, funds);
    }
    if (order.gain <= 0) return need <= 0;
    place(p, order);
    queue("wait 1000");
    return order.gain >= need;
}

double LeaguePlayer::landToSell(const Sight& s, double money, double floor) const {
    const double byLand = std::floor(s.land - floor);
    const double byMoney = std::floor((kMost - money) / landPrice());
    return std::max(0.0, std::min(byLand, byMoney));
}

// ---------------------------------------------------------- answers --

void LeaguePlayer::click(const std::string& form, std::string_view control) {
    queue(line("click", form, control));
}

void LeaguePlayer::openWindow(const Prompt& p, const char* button, const char* suffix) {
    if (!p.view.window(window(suffix))) click(panel_, button);
}

void LeaguePlayer::tradeLand(const Prompt& p, double metres) {
    const std::string land = window(names::window::kLand);
    openWindow(p, names::panel::kBuyLand, names::window::kLand);
    queue(line("type", land, names::land::kAmount) + " " + game::text(-metres));
    // The window takes the amount and its price at its next refresh.
    queue("wait 500");
    click(land, names::land::kBuy);
}

void LeaguePlayer::place(const Prompt& p, const Order& order) {
    if (order.metres >= 1) tradeLand(p, order.metres);
    for (int n = 0; n < order.housing; ++n)
        click(window(names::window::kBuildings), names::buildings::buy(rules::kHousingBuilding));
    if (order.building != 0)
        click(window(names::window::kBuildings), names::buildings::buy(order.building));
    if (order.upgrade) click(window(names::window::kUpgrades), names::upgrades::buy(order.slot));
    if (order.count >= 1) trade(order.slot, order.count);
}

void LeaguePlayer::trade(int slot, double count) {
    const std::string units = window(names::window::kUnits);
    queue(line("type", units, names::units::quantity(slot)) + " " + game::text(count));
    click(units, names::units::buy(slot));
}

}  // namespace arena::league
