// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Computer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "ai/Battle.h"
#include "app/Game.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"
#include "scenario/Scenario.h"

namespace ai {

namespace {

using game::ControlView;
using game::Mode;
using game::PlayerView;
using script::Command;
using script::makeCommand;

// ------------------------------------------------------------ the words --

Command click(const std::string& form, const std::string& control) {
    return makeCommand("click", {form + "." + control});
}
Command type(const std::string& form, const std::string& control, std::string value) {
    return makeCommand("type", {form + "." + control}, std::move(value));
}
Command wait(std::int64_t ms) {
    return makeCommand("wait", {}, std::to_string(std::max<std::int64_t>(1, ms)));
}
Command endTurn() {
    return makeCommand("end");
}
std::string stackName(int n) {
    return "Form1.Image" + std::to_string(n);
}

// ---------------------------------------------------------- the reading --

// What a control of the view says.
class Reading {
  public:
    explicit Reading(const PlayerView& view) : view_(view) {}

    bool shown(const std::string& form) const { return view_.window(form) != nullptr; }
    const ControlView* find(const std::string& form, const std::string& control) const {
        return view_.find(form, control);
    }
    bool shown(const std::string& form, const std::string& control) const {
        return find(form, control) != nullptr;
    }
    bool usable(const std::string& form, const std::string& control) const {
        const ControlView* c = find(form, control);
        return c && c->enabled;
    }
    std::string text(const std::string& form, const std::string& control) const {
        const ControlView* c = find(form, control);
        return c ? c->text : std::string();
    }
    std::optional<double> number(const std::string& form, const std::string& control) const {
        const ControlView* c = find(form, control);
        return c ? game::parseNumber(c->text) : std::nullopt;
    }
    double number(const std::string& form, const std::string& control, double otherwise) const {
        return number(form, control).value_or(otherwise);
    }

  private:
    const PlayerView& view_;
};

// A whole number as the game reads one from a text: rounded, within 16 bits.
std::optional<double> whole(const std::string& text) {
    const auto n = game::tryInteger(std::string_view(text));
    if (!n) return std::nullopt;
    return static_cast<double>(*n);
}

// ------------------------------------------------------------- the game --

// What one unit type gives: strength for money, strength for wage.
struct UnitType {
    double strength = 0;  // of one unit
    double count = 0;
    double price = 0;
    bool open = false;  // its "Koupit" is enabled
};

struct Building {
    double price = 0;
    double land = 0;
    double owned = 0;
    bool buyable = false;  // its "Koupit" is enabled
};

// The computer's own country as its windows show it.
struct Country {
    double money = 0;
    double land = 0;
    double mines = 0;
    double housing = 0;
    double years = 0;
    bool peace = false;
    double peaceUntil = 0;
    bool attack = false;  // "Zaútočit" enabled
    bool spy = false;     // "Špionáž" enabled
    bool news = false;    // "NOVÁ ZPRÁVA"
    std::array<UnitType, 5> units{};
    std::array<Building, 5> buildings{};
    double minePrice = 0;
    double wage = 5;
    double yield = 0;

    UnitType& unit(int slot) { return units[static_cast<std::size_t>(slot - 1)]; }
    const UnitType& unit(int slot) const { return units[static_cast<std::size_t>(slot - 1)]; }
    Building& building(int slot) { return buildings[static_cast<std::size_t>(slot - 1)]; }
    const Building& building(int slot) const {
        return buildings[static_cast<std::size_t>(slot - 1)];
    }

    // The units as the unit screen counts them: each type's count rounded.
    double unitCount() const {
        double n = 0;
        for (const UnitType& u : units)
            n += std::nearbyint(u.count);
        return n;
    }
    double strength() const {
        double s = 0;
        for (const UnitType& u : units)
            s += u.strength * u.count;
        return s;
    }
    double income() const { return rules::income(mines, yield, unitCount(), wage); }
    // The land the next mine takes.
    double mineLand() const {
        return static_cast<double>(rules::mineLand(static_cast<long long>(mines)));
    }
};

// The enemy, as far as the computer knows him.
struct Enemy {
    double army = 0;                  // his army's strength when last seen
    double type1Count = 1;            // his units of type 1 then, as far as known
    double funds = 0;                 // money he may have had to spend since, at most
    bool exact = false;               // the espionage window shows his army now
    double money = 0;                 // the espionage window's, when exact
    double land = 500;                // likewise
    double income = 0;                // what a turn brings him, at least as seen
    std::optional<double> lastMoney;  // the espionage window's at the last turn
    bool negative = false;            // a stack of a negative count was seen
};

// Who may move next in a battle, and how strong each stack is.
struct BattleMemory {
    std::array<double, 10> perUnit{};  // 0: not known yet
    std::array<std::string, 10> seen;  // each stack's count as last seen, "" when hidden
    std::optional<int> hovered;        // the stack the pointer rests on
    int lastSource = 0;                // the own stack of the last drop
    bool bonusUsed = false;
    bool fresh = true;     // no battle since it last looked at its turn
    bool counted = false;  // the armies at the start are known
    double myStart = 0, theirStart = 0;
};

class Brain {
  public:
    explicit Brain(const Identity& id)
        : id_(id),
          me_(*game::RaceCatalog::find(id.race)),
          them_(*game::RaceCatalog::find(id.enemyRace)),
          panel_(game::playerKey(id.seat)),
          units_(game::playerForm(id.seat, "Units")),
          buildings_(game::playerForm(id.seat, "Budovy")),
          mines_(game::playerForm(id.seat, "Doly")),
          upgrades_(game::playerForm(id.seat, "Special")),
          spy_(game::playerForm(id.seat, "Spionaz")),
          territory_(game::playerForm(id.seat, "Uzemi")),
          diplomacy_(game::playerForm(id.seat, "Diplomacie")),
          general_(game::playerForm(id.seat, "General")) {
        // At the start every player has one unit of type 1 and the race's
        // money; the enemy has had a turn before the second player's first.
        enemy_.army = rules::startingStrength(them_);
        enemy_.funds = them_.parameters.Money;
        enemy_.income = rules::startingYield(them_);
        for (int slot = 1; slot <= 5; ++slot)
            myPerUnit_[static_cast<std::size_t>(slot - 1)] = me_.unit(slot).strength;
    }

    Command decide(const PlayerView& view, const Situation& s) {
        searched_ = 0;
        if (s.mode == Mode::Box) return makeCommand("answer");
        if (s.mode == Mode::Battle) return battleMove(view, s);
        return turnMove(view, s);
    }

    long lastSearch() const { return searched_; }

  private:
    // --------------------------------------------------------- the turn --

    struct Turn {
        std::string year;
        std::int64_t started = 0;
        bool settled = false;
        bool messagesRead = false;
        bool noted = false;
        bool planned = false;
        std::deque<Command> queue;
        bool attack = false;
        bool blitz = false;  // year 1: the button comes back every second
        int attacks = 0;
        std::int64_t lastBuy = -1000000;
        std::optional<std::pair<int, int>> offer;  // peace: turns, money
        bool spy = false;
        bool upgradesOpened = false;
        double armyBefore = 0;  // before an attack
    };

    Command turnMove(const PlayerView& view, const Situation& s) {
        const Reading r(view);
        if (!battle_.fresh) {
            afterBattle(r);
            // A battle of its own turn: the turn is planned again from what
            // it left, but for the first year's attacks, which go on.
            if (!turn_.blitz) {
                turn_.planned = false;
                turn_.queue.clear();
                turn_.attack = false;
            }
        }
        const std::string year = r.text(panel_, "lbllet");
        if (ended_ || year != turn_.year) newTurn(s, year);
        // Leave a little of the budget for ending the turn itself.
        if (s.actionsLeft <= 2 || s.timeLeft <= 3000) return finish(s);

        // The windows it reads stay up from turn to turn once opened.
        for (const auto& [window, button] :
             {std::pair{units_, "Command2"}, std::pair{mines_, "Command4"},
              std::pair{buildings_, "Command6"}, std::pair{upgrades_, "Command10"}})
            if (!r.shown(window)) {
                turn_.settled = false;
                return click(panel_, button);
            }
        // What the windows show follows the game's timers: a moment for them
        // to catch up with what happened since it last looked.
        if (!turn_.settled) {
            turn_.settled = true;
            return wait(2000);
        }
        if (!generalMade_) return makeGeneral(r);
        if (auto c = readMessages(r)) return *c;

        Country c = read(r);
        if (!turn_.planned) {
            turn_.planned = true;
            plan(r, c);
        }
        while (!turn_.queue.empty()) {
            Command next = turn_.queue.front();
            turn_.queue.pop_front();
            if (!stillPossible(r, next)) continue;
            if (next.verb == "click") turn_.lastBuy = s.clock;
            return next;
        }
        if (turn_.offer) return offerPeace(r);
        if (turn_.spy && !r.shown(spy_)) {
            if (r.usable(panel_, "cmdspionaz")) {
                turn_.spy = false;
                return click(panel_, "cmdspionaz");
            }
            // The panel enables the button within a second of the purchase.
            if (s.clock - turn_.lastBuy < 3000) return wait(1000);
        }
        turn_.spy = false;
        if (turn_.attack) return attack(s, r, c);
        return finish(s);
    }

    void newTurn(const Situation& s, const std::string& year) {
        const bool first = turn_.year.empty();
        turn_ = Turn{};
        turn_.year = year;
        turn_.started = s.clock;
        ended_ = false;
        ++turns_;
        // The enemy has had a turn since the last one of ours (the second
        // player's first turn comes after the first player's first).
        if (!first || id_.seat == 2) enemyTurn();
    }

    // The enemy's turn has passed: what he may have spent on his army.
    void enemyTurn() {
        ++enemyTurns_;
        if (enemyTurns_ > 1) enemy_.funds += enemy_.income;
    }

    Command finish(const Situation& s) {
        ended_ = true;
        lastEnd_ = s.clock;
        return endTurn();
    }

    // A general, made new (the general file is never written).
    Command makeGeneral(const Reading& r) {
        if (!r.shown(general_)) return click(panel_, "Command12");
        if (r.shown(general_, "Command3")) {
            if (r.text(general_, "Text1") != kGeneralName)
                return type(general_, "Text1", kGeneralName);
            return click(general_, "Command3");
        }
        generalMade_ = true;
        return click(general_, "Command4");
    }

    // "NOVÁ ZPRÁVA": the diplomacy window is read, an offer of peace
    // answered, and the window closed.
    std::optional<Command> readMessages(const Reading& r) {
        const bool open = r.shown(diplomacy_);
        if (!open) {
            if (r.shown(panel_, "lblNew") && !turn_.messagesRead) {
                turn_.messagesRead = true;
                return click(panel_, "lblNew");
            }
            return std::nullopt;
        }
        const std::string said = r.text(diplomacy_, "lblSYS");
        if (said == "Mír byl odmítnut" && !turn_.noted) {
            turn_.noted = true;
            ++peaceRefused_;
        }
        if (r.shown(diplomacy_, "cmdSouhl")) {
            const Country c = read(r);
            return click(diplomacy_, acceptPeace(r, c) ? "cmdSouhl" : "cmdNesouhl");
        }
        if (turn_.offer) return std::nullopt;  // the offer is written in it
        return click(diplomacy_, "Command3");
    }

    // ---------------------------------------------------- reading itself --

    Country read(const Reading& r) {
        Country c;
        c.money = r.number(panel_, "lblpenez", 0);
        c.land = r.number(panel_, "lbluzemi", 0);
        c.mines = r.number(panel_, "lblDolu", 0);
        c.housing = r.number(panel_, "lblmist", 0);
        c.years = r.number(panel_, "lbllet", 0);
        c.peace = r.shown(panel_, "lblMirDoKola");
        c.peaceUntil = r.number(panel_, "lblMirDoKola", 0);
        c.attack = r.usable(panel_, "Command3");
        c.spy = r.usable(panel_, "cmdspionaz");
        c.news = r.shown(panel_, "lblNew");
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string n = std::to_string(slot);
            UnitType& u = c.unit(slot);
            u.strength = r.number(units_, "vs" + n, me_.unit(slot).strength);
            u.count = r.number(units_, "p" + n, 0);
            u.price = r.number(units_, "c" + n, me_.unit(slot).price);
            u.open = r.usable(units_, "Command" + n);
            myPerUnit_[static_cast<std::size_t>(slot - 1)] = u.strength;
            Building& b = c.building(slot);
            b.price = r.number(buildings_, "c" + n, me_.building(slot).price);
            b.land = r.number(buildings_, "u" + n, me_.building(slot).territory);
            b.owned = r.number(buildings_, "p" + n, 0);
            b.buyable = r.usable(buildings_, "Command" + n);
        }
        c.minePrice = r.number(mines_, "lblBudeStat", me_.parameters.MinePrice);
        c.wage = me_.parameters.WagePerUnit * (upgraded_[0] ? 2 : 1);
        c.yield = me_.parameters.MineYield;

        enemy_.exact = false;
        if (r.shown(spy_)) {
            const auto strength = r.number(spy_, "lblVS");
            const auto land = r.number(spy_, "lblU");
            const auto money = r.number(spy_, "lblP");
            if (strength && land && money) {
                enemy_.exact = true;
                enemy_.army = *strength;
                enemy_.land = *land;
                enemy_.money = *money;
                enemy_.funds = std::max(0.0, *money);
            }
        }
        return c;
    }

    // ------------------------------------------------- what the enemy has --

    const game::UnitEntry& theirUnit(int slot) const { return them_.unit(slot); }

    // The most strength `funds` buy the enemy in one turn: units of a type
    // he has, or a building and the units it allows, or the upgrade of his
    // first unit type and units of it.
    double bestPurchase(double funds) const {
        if (funds <= 0) return 0;
        const auto& u1 = theirUnit(1);
        double best = std::floor(funds / u1.price) * u1.strength;
        for (int b = 1; b <= 3; ++b) {
            const double price = them_.building(b).price;
            if (funds < price) continue;
            for (int slot = 2; slot <= 5; ++slot) {
                if (rules::unlockingBuilding(slot) != b) continue;
                const auto& u = theirUnit(slot);
                best = std::max(best, std::floor((funds - price) / u.price) * u.strength);
            }
        }
        const double upgrade = rules::upgradePrice(u1.price);
        if (funds >= upgrade)
            best = std::max(best, enemy_.type1Count * u1.strength +
                                      std::floor((funds - upgrade) / u1.price) *
                                          rules::kUpgradeStrengthFactor * u1.strength);
        // Later in a game the enemy may own every building: his best price
        // for strength, with room for an upgrade.
        if (funds > 400) {
            double ratio = 0;
            for (int slot = 1; slot <= 5; ++slot)
                ratio = std::max(
                    ratio, static_cast<double>(theirUnit(slot).strength) / theirUnit(slot).price);
            best = std::max(best, funds * ratio * 1.25);
        }
        return best;
    }

    // The enemy's army now, at most.
    double enemyNow() const {
        if (enemy_.exact) return enemy_.army;
        return enemy_.army + bestPurchase(enemy_.funds);
    }

    // The enemy's army at its next turn, at most.
    double enemyNext() const {
        if (enemy_.exact) return enemy_.army + bestPurchase(enemy_.money + enemy_.income);
        return enemy_.army + bestPurchase(enemy_.funds + enemy_.income);
    }

    // ----------------------------------------------------------- the plan --

    // The turn's purchases, and whether it attacks or offers peace.
    void plan(const Reading& r, const Country& c) {
        if (enemy_.exact && enemy_.lastMoney) {
            // What his money grew by in a turn is at least his income, unless
            // he sold what he had (a negative purchase pays its price back).
            const double start = rules::startingYield(them_);
            const double growth = enemy_.money - *enemy_.lastMoney;
            if (growth <= 3 * start) enemy_.income = std::max(enemy_.income, growth);
        }
        if (enemy_.exact) enemy_.lastMoney = enemy_.money;
        if (c.peace) peaceUntil_ = c.peaceUntil;

        Purchases buy(*this, r, c);
        const double now = enemyNow();
        const double next = enemyNext();
        const double rebuild =
            bestPurchase((enemy_.exact ? enemy_.money : enemy_.funds) + enemy_.income);
        const bool opening = id_.seat == 1 && c.years == 0;

        // An attack, when it is won against what the enemy may have. What
        // he can buy afterwards does not speak against it: the battle takes
        // as much from both armies, so his purchases would meet the army
        // left as they would have met the whole one against his. In the
        // first year, when the button comes back every second, every
        // victory brings the next attack for nothing.
        if (c.attack && !c.peace) {
            const bool blitz = c.years == 1;
            const double reach = c.strength() + buy.strengthFor(buy.spendable());
            // A whole unit must be left to attack again.
            const double need = now + (blitz ? buy.bestStrength() : 1);
            // An army of a negative strength has stacks of a negative count,
            // which swell the army that fights them past what its wages
            // allow: it is attacked only for a victory that ends the game.
            const bool last = enemy_.exact && rules::lostByLand(rules::landAfterDefeat(
                                                  enemy_.land, rules::kSmallShare));
            if (reach >= need && ((now >= 0 && !enemy_.negative) || last)) {
                turn_.attack = true;
                turn_.blitz = blitz;
                buy.army(blitz ? 1e9 : need - c.strength());
                // The larger share of the land from the strength that wins it.
                const double s = buy.country().strength();
                const double large = rules::kLargeShareStrength;
                if (s < large && s + buy.strengthFor(buy.spendable()) >= large) buy.army(large - s);
                buy.solvency();
                turn_.queue = buy.take();
                return;
            }
        }
        // The first player's first turn: the money waits for the next
        // turn's attack, when every unit counts.
        if (opening) return;

        // The enemy's next turn: under a peace, or met by an army stronger
        // than his can be; else peace is offered, and the army it will take
        // is prepared meanwhile.
        const double enemyYears = id_.seat == 1 ? c.years : c.years + 1;
        const bool covered = peaceUntil_ > enemyYears;
        const bool coveredAfter = peaceUntil_ > enemyYears + 1;
        const bool peaceWorks = peaceRefused_ == 0;
        double target = next + rebuild + 1;
        if (target > 700) target = std::max(target, rules::kLargeShareStrength);
        const ArmyChoice choice = armyChoice(c, target);
        bool offered = false;
        const double gap = next + 1 - c.strength();
        if (!covered) {
            if (gap > 0 && buy.strengthFor(buy.spendable()) >= gap)
                buy.army(gap);
            else if (gap > 0 && canOfferPeace(r))
                offered = true;
        } else if (!coveredAfter && canOfferPeace(r)) {
            // The peace ends after the enemy's next turn: it goes on while
            // the army could not meet his.
            const double reachNext = c.strength() + buy.strengthFor(buy.spendable() + c.income());
            if (reachNext <= next + rebuild) offered = true;
        }
        if (offered) {
            turn_.offer = std::pair{kPeaceTurns, 0};
            ++peaceOffers_;
        }
        const bool safe = (covered || offered) && peaceWorks;
        // Against an army of stacks of a negative count, any army of its own
        // wins; none loses.
        if (!covered && c.strength() <= 0 && (enemy_.negative || (enemy_.exact && now <= 0)))
            buy.army(buy.bestStrength());

        // Espionage: the building, then a look, which stays up. Until it can
        // be paid, the money waits for it: what the enemy has is worth more
        // than anything bought blind.
        bool saving = false;
        if (!r.shown(spy_)) {
            const double cost = me_.parameters.SpyCost;
            const int spy = rules::kSpyBuilding;
            if (!c.building(spy).buyable || buy.building(spy, kLandFloor, cost))
                turn_.spy = buy.spend(cost);
            saving = !turn_.spy && c.land - c.building(spy).land >= kLandFloor;
        }
        // What the army will be made of: its building, its upgrade.
        if (choice.slot != 0 && !saving) {
            if (!c.unit(choice.slot).open)
                buy.building(rules::unlockingBuilding(choice.slot), kLandFloor);
            if (choice.upgrade) buy.upgrade(choice.slot);
        }
        // Money beyond what the army will take goes into mines.
        if (safe && !saving) {
            const double surplus = buy.spendable() - choice.cost;
            if (surplus > 0) buy.mines(kTargetIncome, surplus);
        }
        buy.solvency();
        turn_.queue = buy.take();
    }

    // The unit type an army of `strength` is best made of, and whether it
    // is upgraded first: the least money, with the wages of a few turns.
    struct ArmyChoice {
        int slot = 0;
        bool upgrade = false;
        double cost = 0;  // money still to spend on it
    };
    ArmyChoice armyChoice(const Country& c, double strength) const {
        ArmyChoice best;
        double bestTotal = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            const UnitType& u = c.unit(slot);
            if (u.price <= 0 || u.strength <= 0) continue;
            double building = 0;
            if (!u.open) {
                const Building& b = c.building(rules::unlockingBuilding(slot));
                if (!b.buyable || c.land - b.land < kLandFloor) continue;
                building = b.price;
            }
            for (const bool up : {false, true}) {
                if (up && (rules::upgradeDoublesWage(slot) ||
                           upgraded_[static_cast<std::size_t>(slot - 1)]))
                    continue;
                const double each = u.strength * (up ? rules::kUpgradeStrengthFactor : 1);
                const double add = strength - c.strength() - (up ? u.count * u.strength : 0);
                const double n = std::max(0.0, std::ceil(add / each));
                const double money =
                    building + (up ? rules::upgradePrice(u.price) : 0) + n * u.price;
                const double total = money + n * c.wage * kWageTurns;
                if (best.slot == 0 || total < bestTotal) {
                    best = {slot, up, money};
                    bestTotal = total;
                }
            }
        }
        return best;
    }

    // A peace offer can be written: none of ours waits, and not too many
    // have been made.
    bool canOfferPeace(const Reading& r) const {
        if (peaceOffers_ >= kPeaceOffers) return false;
        return !r.shown(diplomacy_) || r.usable(diplomacy_, "txtKola");
    }

    // What a turn buys, in order, as the lines that buy it; kept within the
    // money, the land, the housing and the income.
    class Purchases {
      public:
        Purchases(Brain& brain, const Reading& r, const Country& c) : b_(brain), r_(r), c_(c) {
            free_ = c_.housing - c_.unitCount();
        }

        const Country& country() const { return c_; }
        std::deque<Command> take() { return std::move(lines_); }

        // Money that may be spent: what keeps the end of the turn and the
        // next one above the limit.
        double spendable() const {
            const double income = c_.income();
            return std::max(0.0, c_.money - std::max(0.0, -income * 2));
        }

        // The best unit type open to it: the most strength per unit, the
        // wage being the same for each.
        int bestType() const {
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

        // The strength of one unit of the best type open.
        double bestStrength() const {
            const int slot = bestType();
            return slot ? c_.unit(slot).strength : 0;
        }

        // How many units of a type the money buys and the income keeps.
        double affordable(int slot, double money) const {
            const UnitType& u = c_.unit(slot);
            const double byMoney = std::floor(money / u.price);
            const double byWage = std::floor((c_.income() - kIncomeFloor) / c_.wage);
            return std::max(0.0, std::min(byMoney, byWage));
        }

        double strengthFor(double money) const {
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

        // Units of the best type, for `strength` more, as the money allows.
        void army(double strength) {
            if (strength <= 0) return;
            const int slot = bestType();
            if (slot == 0) return;
            if (free_ < 1 && !housing()) return;
            UnitType& u = c_.unit(slot);
            double n = std::min(std::ceil(strength / u.strength), affordable(slot, spendable()));
            if (n < 1) return;
            const std::string s = std::to_string(slot);
            const std::string quantity = game::text(n);
            if (typed_[static_cast<std::size_t>(slot - 1)] != quantity &&
                r_.text(b_.units_, "Text" + s) != quantity)
                lines_.push_back(type(b_.units_, "Text" + s, quantity));
            typed_[static_cast<std::size_t>(slot - 1)] = quantity;
            lines_.push_back(click(b_.units_, "Command" + s));
            c_.money -= n * u.price;
            u.count += n;
            // One free place lets a whole purchase in, and the screen counts
            // the units it has seen: the next purchase of the turn passes too.
        }

        bool housing() {
            const Building& h = c_.building(rules::kHousingBuilding);
            if (c_.money < h.price || c_.land - h.land < kLandFloor) return false;
            lines_.push_back(click(b_.buildings_, "Command5"));
            c_.money -= h.price;
            c_.land -= h.land;
            c_.housing += b_.me_.parameters.HousingPerBuilding;
            free_ += b_.me_.parameters.HousingPerBuilding;
            return true;
        }

        // Money put aside for what is not bought here.
        bool spend(double money) {
            if (spendable() < money) return false;
            c_.money -= money;
            return true;
        }

        bool building(int slot, double floor, double besides = 0) {
            Building& b = c_.building(slot);
            if (!b.buyable || spendable() < b.price + besides || c_.land - b.land < floor)
                return false;
            lines_.push_back(click(b_.buildings_, "Command" + std::to_string(slot)));
            c_.money -= b.price;
            c_.land -= b.land;
            b.buyable = false;
            b.owned += 1;
            for (int unit = 2; unit <= 5; ++unit)
                if (rules::unlockingBuilding(unit) == slot) c_.unit(unit).open = true;
            return true;
        }

        // The building that opens a unit type stronger than the best open.
        void unlock() {
            const int best = bestType();
            const double now = best ? c_.unit(best).strength : 0;
            int target = 0;
            for (int slot = 2; slot <= 5; ++slot) {
                const UnitType& u = c_.unit(slot);
                if (u.open || u.strength <= now) continue;
                if (target == 0 || u.strength > c_.unit(target).strength) target = slot;
            }
            if (target) building(rules::unlockingBuilding(target), kLandFloor);
        }

        // The upgrade of a unit type: twice the strength for four times its
        // price. The screen shows its prices after its first refresh.
        void upgrade(int slot) {
            const std::size_t i = static_cast<std::size_t>(slot - 1);
            if (b_.upgraded_[i]) return;
            const std::string button = "Command" + std::to_string(slot + 1);
            if (r_.shown(b_.upgrades_) && !r_.usable(b_.upgrades_, button)) {
                b_.upgraded_[i] = true;
                return;
            }
            const auto cost = r_.number(b_.upgrades_, "c" + std::to_string(slot));
            if (!cost || *cost != rules::upgradePrice(c_.unit(slot).price) || spendable() < *cost)
                return;
            lines_.push_back(click(b_.upgrades_, button));
            c_.money -= *cost;
            c_.unit(slot).strength *= rules::kUpgradeStrengthFactor;
            if (rules::upgradeDoublesWage(slot)) c_.wage *= 2;
            b_.upgraded_[i] = true;
        }

        // The money at the end of the turn, with the income, must not fall
        // below the limit: an army that battles against units of a negative
        // count have swollen costs more wages than the mines bring, and
        // cannot be sent home while it has no housing (a negative purchase
        // needs a free place too). Land is sold for it, the last resort, as
        // little as keeps the money at nought and the land above the limit.
        void solvency() {
            const double after = c_.money + c_.income();
            if (after >= 0) return;
            const double price = b_.me_.parameters.TerritoryPrice;
            const double most = std::floor(c_.land - kLastLand);
            const double area = std::min(most, std::ceil(-after / price));
            if (area < 1) return;
            if (!r_.shown(b_.territory_)) lines_.push_back(click(b_.panel_, "Command5"));
            const std::string amount = game::text(-area);
            if (r_.text(b_.territory_, "Text1") != amount)
                lines_.push_back(type(b_.territory_, "Text1", amount));
            // The screen prices what is typed at its next refresh.
            lines_.push_back(wait(600));
            lines_.push_back(click(b_.territory_, "Command1"));
            c_.money += area * price;
            c_.land -= area;
        }

        void mines(double targetIncome, double money) {
            while (c_.income() < targetIncome && c_.minePrice > 0 && money >= c_.minePrice &&
                   spendable() >= c_.minePrice && c_.land - c_.mineLand() >= kLandFloor) {
                money -= c_.minePrice;
                lines_.push_back(click(b_.mines_, "Command1"));
                c_.money -= c_.minePrice;
                c_.land -= c_.mineLand();
                c_.mines += 1;
            }
        }

      private:
        Brain& b_;
        const Reading& r_;
        Country c_;
        double free_ = 0;
        std::deque<Command> lines_;
        std::array<std::string, 5> typed_;
    };

    // A line planned earlier that can no longer be carried out is dropped.
    bool stillPossible(const Reading& r, const Command& c) const {
        if (c.verb != "click" && c.verb != "type") return true;
        const std::string& target = c.words[0];
        const auto dot = target.find('.');
        const std::string form = target.substr(0, dot);
        const std::string control = target.substr(dot + 1);
        // Opening a window that is open already would do nothing.
        if (form == panel_) {
            for (const auto& [button, window] :
                 {std::pair{"Command2", &units_}, std::pair{"Command4", &mines_},
                  std::pair{"Command5", &territory_}, std::pair{"Command6", &buildings_},
                  std::pair{"Command7", &diplomacy_}, std::pair{"Command10", &upgrades_},
                  std::pair{"Command12", &general_}})
                if (control == button && r.shown(*window)) return false;
        }
        return r.usable(form, control);
    }

    // ------------------------------------------------------------ attack --

    Command attack(const Situation& s, const Reading& r, const Country& c) {
        // The army's strength reaches the battle's start strength two
        // refreshes of the unit screen after a purchase; what the espionage
        // window shows may be two seconds behind the enemy's.
        const std::int64_t ready = std::max(turn_.lastBuy + 1100, turn_.started + 2100);
        if (s.clock < ready) return wait(ready - s.clock);
        // In the first year the button comes back within a second.
        const bool again = turn_.blitz && turn_.attacks > 0 && c.strength() > 0;
        if (!c.attack) {
            if (again) return wait(1000);
            turn_.attack = false;
            return finish(s);
        }
        // An army the unit screen counts as nothing cannot attack: its
        // units are fractions left by battles.
        if (r.text(units_, "lblVS") == "0") {
            turn_.attack = false;
            return finish(s);
        }
        const double enemy = turn_.attacks > 0 && turn_.blitz ? 0 : enemyNow();
        if (c.strength() <= enemy) {
            turn_.attack = false;
            return finish(s);
        }
        ++turn_.attacks;
        turn_.armyBefore = c.strength();
        return click(panel_, "Command3");
    }

    // ----------------------------------------------------------- peace --

    // Writes and sends the offer, then closes the window.
    Command offerPeace(const Reading& r) {
        if (!r.shown(diplomacy_)) return click(panel_, "Command7");
        const auto [turns, money] = *turn_.offer;
        if (!r.usable(diplomacy_, "txtKola")) {
            // An offer of ours waits still: it stands.
            turn_.offer.reset();
            return click(diplomacy_, "Command3");
        }
        const std::string t = std::to_string(turns), m = std::to_string(money);
        if (r.text(diplomacy_, "txtKola") != t) return type(diplomacy_, "txtKola", t);
        if (r.text(diplomacy_, "txtPenez") != m) return type(diplomacy_, "txtPenez", m);
        turn_.offer.reset();
        return click(diplomacy_, "Command2");
    }

    // An offer of peace is taken when it reads as whole numbers, ends, costs
    // little, and the computer is not the stronger.
    bool acceptPeace(const Reading& r, const Country& c) {
        const std::string text = r.text(diplomacy_, "lblSYS");
        const std::string head = "Byl vám nabídnut mír na ";
        const std::string middle = " kol za ";
        const std::string tail = " peněz";
        if (text.rfind(head, 0) != 0 || text.size() < head.size() + tail.size() ||
            text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
            return false;
        const std::string body = text.substr(head.size(), text.size() - head.size() - tail.size());
        const auto at = body.find(middle);
        if (at == std::string::npos) return false;
        const auto turns = whole(body.substr(0, at));
        const auto money = whole(body.substr(at + middle.size()));
        if (!turns || !money) return false;
        // A peace of no turns never ends; a long one ends the game in a draw.
        if (*turns < 1 || *turns > kPeaceTurns * 2) return false;
        const double after = c.money + *money;
        if (after > 32767 || after + c.income() < 0 || *money < -c.money / 2) return false;
        // Not when its army could beat the enemy's now.
        const Purchases buy(*this, r, c);
        if (c.attack && c.strength() + buy.strengthFor(buy.spendable()) > enemyNow()) return false;
        return c.strength() <= enemyNext() || *money > 0;
    }

    // ----------------------------------------------------------- battle --

    Command battleMove(const PlayerView& view, const Situation&) {
        const Reading r(view);
        BattlePosition p;
        p.toMove = id_.seat;
        p.setRaces(raceOfSide(1), raceOfSide(2));
        bool newBattle = battle_.fresh;
        std::array<std::string, 10> seen;
        for (int n = 1; n <= 10; ++n) {
            const ControlView* stack = r.find("Form1", "Image" + std::to_string(n));
            seen[static_cast<std::size_t>(n - 1)] = stack ? stack->tooltip : "";
            if (stack && battle_.seen[static_cast<std::size_t>(n - 1)].empty() && !battle_.fresh)
                newBattle = true;
        }
        if (newBattle) {
            battle_ = BattleMemory{};
            battle_.fresh = false;
        } else {
            noteEnemyDrops(seen);
        }
        // The strength shown for the stack the pointer rested on.
        if (battle_.hovered) {
            const int n = *battle_.hovered;
            const auto strength = r.number("Form1", "lblVS");
            const auto count = r.number("Form1", "lblP");
            if (strength && count && *count != 0) {
                battle_.perUnit[static_cast<std::size_t>(n - 1)] = *strength / *count;
                lastPerUnit_[static_cast<std::size_t>(n - 1)] = *strength / *count;
            }
            battle_.hovered.reset();
        }
        for (int n = 1; n <= 10; ++n) {
            const std::size_t i = static_cast<std::size_t>(n - 1);
            const ControlView* stack = r.find("Form1", "Image" + std::to_string(n));
            const auto count = stack ? game::parseNumber(stack->tooltip) : std::nullopt;
            if (!count || *count == 0) continue;
            const bool own = BattlePosition::sideOf(n) == id_.seat;
            if (battle_.perUnit[i] == 0 && own)
                battle_.perUnit[i] =
                    myPerUnit_[static_cast<std::size_t>(BattlePosition::slotOf(n) - 1)];
            if (battle_.perUnit[i] == 0) {
                // The pointer may rest on it already, from the last battle:
                // what the labels show is then what a hover would.
                const auto shownStrength = r.number("Form1", "lblVS");
                if (r.text("Form1", "lblP") == stack->tooltip && shownStrength &&
                    *shownStrength / *count == lastPerUnit_[i]) {
                    battle_.perUnit[i] = lastPerUnit_[i];
                    p.stack(n) = {*count * battle_.perUnit[i], battle_.perUnit[i]};
                    continue;
                }
                battle_.hovered = n;
                battle_.seen = seen;
                return makeCommand("hover", {stackName(n)});
            }
            p.stack(n) = {*count * battle_.perUnit[i], battle_.perUnit[i]};
        }
        battle_.seen = seen;
        p.bonusUsed = battle_.bonusUsed;
        noteEnemyArmy(p);
        // The own stacks on the move; none: the move is not ours after all.
        bool movable = false;
        for (int n = 1; n <= 10; ++n) {
            const ControlView* stack = r.find("Form1", "Image" + std::to_string(n));
            if (stack && stack->draggable && BattlePosition::sideOf(n) == id_.seat) movable = true;
        }
        if (!movable || p.over()) return wait(500);
        const double cost = kUnitCost * me_.parameters.WagePerUnit;
        const double theirCost = kUnitCost * them_.parameters.WagePerUnit;
        UnitCosts costs = id_.seat == 1 ? UnitCosts{cost, theirCost} : UnitCosts{theirCost, cost};
        costs.wholeUnits = turn_.blitz;
        const BattleChoice choice = search_.choose(p, costs);
        searched_ = choice.positions;
        if (choice.drop.source == 0) return wait(500);
        battle_.lastSource = choice.drop.source;
        if (p.earnsSecondMove(choice.drop.source)) battle_.bonusUsed = true;
        return makeCommand("drag", {stackName(choice.drop.source), stackName(choice.drop.target)});
    }

    const std::string& raceOfSide(int side) const {
        return side == id_.seat ? id_.race : id_.enemyRace;
    }

    // An Alieni type-5 stack of the enemy that changed since its last look,
    // and was not the target of its own last drop, has attacked: the second
    // move of the battle is had.
    void noteEnemyDrops(const std::array<std::string, 10>& seen) {
        const int side = 3 - id_.seat;
        if (raceOfSide(side) != "alieni") return;
        const int twin = side == 1 ? 5 : 10;
        const std::size_t i = static_cast<std::size_t>(twin - 1);
        if (seen[i] != battle_.seen[i] && !battle_.seen[i].empty()) battle_.bonusUsed = true;
    }

    // A battle is over: each drop took as much from both armies, so the
    // side left with stacks keeps the difference, and the other nothing.
    void afterBattle(const Reading& r) {
        battle_.fresh = true;
        double mine = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string n = std::to_string(slot);
            mine += r.number(units_, "p" + n, 0) * r.number(units_, "vs" + n, 0);
        }
        if (mine > 0) enemy_.negative = false;
        if (!enemy_.exact)
            enemy_.army = mine > 0 ? 0 : std::max(0.0, battle_.theirStart - battle_.myStart);
    }

    // What the battle shows of the enemy's army is the best knowledge of
    // it.
    void noteEnemyArmy(const BattlePosition& p) {
        double army = 0, mine = 0;
        const int side = 3 - id_.seat;
        for (int n = 1; n <= 10; ++n)
            (BattlePosition::sideOf(n) == side ? army : mine) += p.stack(n).strength;
        enemy_.negative = false;
        for (int n = 1; n <= 10; ++n)
            if (BattlePosition::sideOf(n) == side && p.stack(n).strength < 0)
                enemy_.negative = true;
        if (!battle_.counted) {
            battle_.counted = true;
            battle_.myStart = mine;
            battle_.theirStart = army;
        }
        if (!enemy_.exact) {
            enemy_.army = army;
            enemy_.funds = 0;
            const int first = side == 1 ? 1 : 6;
            const double per = p.stack(first).perUnit;
            enemy_.type1Count = per > 0 ? p.stack(first).strength / per : 0;
        }
    }

    // -------------------------------------------------------- constants --

    static constexpr const char* kGeneralName = "Žižka";
    static constexpr double kLandFloor = 170;
    static constexpr double kLastLand = 130;  // what a sale of land leaves
    static constexpr double kIncomeFloor = 5;
    static constexpr double kTargetIncome = 120;
    static constexpr int kPeaceTurns = 4;
    static constexpr int kPeaceOffers = 12;
    static constexpr double kWageTurns = 4;
    static constexpr double kUnitCost = 3;

    Identity id_;
    const game::RaceEntry& me_;
    const game::RaceEntry& them_;
    std::string panel_, units_, buildings_, mines_, upgrades_, spy_, territory_, diplomacy_,
        general_;
    Turn turn_;
    bool ended_ = true;
    std::int64_t lastEnd_ = 0;
    int turns_ = 0;
    int enemyTurns_ = 0;
    Enemy enemy_;
    std::array<double, 5> myPerUnit_{};
    std::array<bool, 5> upgraded_{};
    bool generalMade_ = false;
    int peaceOffers_ = 0;
    int peaceRefused_ = 0;    // offers the enemy refused
    double peaceUntil_ = -1;  // the year the last peace seen ends in
    BattleMemory battle_;
    std::array<double, 10> lastPerUnit_{};  // each stack's unit as last hovered
    BattleSearch search_;
    long searched_ = 0;
};

}  // namespace

struct Computer::Impl {
    explicit Impl(const Identity& id) : brain(id) {}
    Brain brain;
};

Computer::Computer(const Identity& identity) : impl_(std::make_unique<Impl>(identity)) {}
Computer::~Computer() = default;

script::Command Computer::decide(const game::PlayerView& view, const Situation& situation) {
    return impl_->brain.decide(view, situation);
}

long Computer::lastSearch() const {
    return impl_->brain.lastSearch();
}

}  // namespace ai
