// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the league's players (`blitzer`, `seller`, `turtle`) share. Each is
// a player that knows the game's rules and their corners as a clever person
// does, and plays from his view alone, one answer at a time: his turn is a
// list of steps, each of which reads the view and queues the answers it
// needs; his battle moves and boxes are played alike for all three.
//
// Each draws his figures (thresholds, amounts, timings) from the header's
// seed, so that the games of one match differ.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/Names.h"
#include "arena/Player.h"
#include "arena/Reading.h"
#include "model/RaceCatalog.h"

namespace arena::league {

// A player's seeded source of choices.
class Dice {
  public:
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // A number from lo to hi, every one as likely.
    double between(double lo, double hi);
    // A whole number from lo to hi, both included.
    int whole(int lo, int hi);

  private:
    std::mt19937_64 engine_;
};

// A row of the unit window.
struct UnitType {
    double strength = 0, price = 0, owned = 0;
    bool open = false;      // its "Koupit" can be clicked
    bool upgraded = false;  // its upgrade is bought (the upgrade window says so)
};

// A row of the building window.
struct Building {
    double price = 0, land = 0;
    bool open = false;  // its "Koupit" can be clicked
};

// What a player reads of his windows at one moment. The panel's values
// follow its tick, a second late; the unit window's rows are live.
struct Sight {
    int year = 0;
    double money = 0, land = 0, mines = 0, housing = 0;
    bool attack = false;  // the attack button can be clicked
    bool upgradesShown = false;
    std::array<UnitType, 5> units;
    std::array<Building, 5> buildings;
    double minePrice = 0, mineLand = 0;  // when the mine window is shown
    // The espionage window's figures of the enemy, while it is shown.
    std::optional<double> enemyStrength, enemyLand, enemyMoney;

    const UnitType& unit(int slot) const { return units.at(static_cast<std::size_t>(slot - 1)); }
    const Building& building(int slot) const {
        return buildings.at(static_cast<std::size_t>(slot - 1));
    }
    // The army: its strength and its units, negative counts included.
    double strength() const;
    double count() const;
};

// No limit to the strength wanted.
inline constexpr double kNoLimit = 1e18;
// The largest army the league keeps: the unit window counts its total in
// 16 bits, and a larger one it no longer shows (nor the enemy's espionage,
// nor the battle's start).
inline constexpr double kMostArmy = 32000;

// A purchase for strength: land sold to pay for it, the building that
// opens a unit type, the type's upgrade, and units of it.
struct Order {
    double metres = 0;  // of land sold first
    int building = 0;   // 0 for none
    bool upgrade = false;
    int slot = 0;  // the unit type; 0 for nothing to buy
    double count = 0;
    double cost = 0;   // its money
    double gain = 0;   // the strength it adds
    double wages = 0;  // the wages it adds to a turn
    int housing = 0;   // housing buildings bought first, to free a place
};

// What a purchase may spend: his money, and land down to a floor.
struct Funds {
    double money = 0;
    double land = 0;          // square metres he may sell
    double floor = 0;         // the land he keeps, buildings' included
    double keep = 0;          // his money after the next income, at least
    double limit = kNoLimit;  // the strength wanted
};

class LeaguePlayer : public Player {
  public:
    void begin(const Header& header) final;
    std::string decide(const Prompt& prompt) final;
    void finish(const Result&) override {}

  protected:
    // A step of a turn reads the view and queues answers; it is done, or is
    // asked again once its answers are given (a step that queues nothing
    // and is not done lets half a second pass).
    using Step = std::function<bool(const Prompt&)>;

    // A new game has begun: the player's figures, from dice_.
    virtual void drawFigures() = 0;
    // The steps of his turn in the year his panel shows.
    virtual std::vector<Step> turn(int year) = 0;
    // Whether he takes the enemy's offer of peace for `turns` years and
    // `money` (paid to him; negative: paid by him).
    virtual bool accepts(double turns, double money, const Sight& sight);

    // ------------------------------------------------------- reading --
    Sight read(const Prompt& p) const;
    std::string window(const char* suffix) const;
    const std::string& panel() const { return panel_; }
    // The wage of one unit now, and the income the next "Nový tah" pays
    // once the panel has counted the units he has now.
    double wage(const Sight& s) const;
    double income(const Sight& s) const;
    // The land price of a square metre.
    double landPrice() const;
    // His year-1 turn under the classic rule: the attack button comes back.
    bool blitzYear(const Sight& s) const { return s.year == 1 && !header_.oneAttack; }
    // The enemy's army as best known: what the last battle left of it
    // while the windows have not yet counted that, else the espionage
    // window, else what the last battle left; nothing when never seen.
    std::optional<double> enemyArmy(const Prompt& p, const Sight& s) const;
    // The army the enemy could have at his next attack, by the espionage
    // window: his army, and his money and his land down to the least he
    // may keep spent at his race's best strength for money (an upgraded
    // unit), no more than a unit window counts. Nothing without espionage.
    std::optional<double> enemyReach(const Sight& s) const;

    // ---------------------------------------------------- the steps --
    // Opens his windows (the unit, building and upgrade windows, and those
    // named) and lets the panel show its values.
    Step look(const std::vector<const char*>& more = {});
    // Opens the diplomacy window on news and answers an offer of peace.
    Step news();
    // Attacks while `worth` says so and the button and his army allow;
    // in a year-1 turn under the classic rule waits for the button to come
    // back, `pause` ms at a time.
    Step attacks(const std::function<bool(const Prompt&, const Sight&)>& worth, int pause);
    // Before the end: his money after the next income at least `keep`, by
    // selling land down to `landFloor`, and units he owns (those first,
    // `unitsFirst`). Money the next income would take out of range buys land.
    Step settle(double keep, double landFloor, bool unitsFirst = false);
    // The espionage building, with land sold to pay for it and its first
    // look, leaving `keep`.
    Step buildSpy(double keep);
    // Opens the espionage window (paying for it) once the building allows,
    // and lets it show the enemy.
    Step spy();

    // ------------------------------------------------------ planning --
    // The strongest order of funds: units whose wages leave the money to
    // keep after the next income, the least land sold for them, no more
    // strength than wanted (a little less for many fewer wages); no units
    // when he has no free housing, nor more than the unit window counts
    // (16 bits).
    Order strongest(const Sight& s, const Funds& funds) const;
    // The strongest army he can have now: his, and what his money and his
    // land down to `floor` buy, leaving `keep`.
    double utmost(const Sight& s, double floor, double keep) const;
    // How far he goes for an army: land is sold only when it makes the
    // army (a decisive attack), or as far as the army needs (a defence);
    // his money beyond the army buys strength too, or is kept.
    struct Arming {
        double target = 0;  // the army's strength
        double floor = 0;   // the land he keeps
        double keep = 0;    // his money after the next income
        bool utmost = false;
        bool spare = false;
    };
    // Buys toward an army as `how` says, and queues the answers and a wait
    // for the windows to count the army. Returns whether it is reached.
    bool reach(const Prompt& p, const Sight& s, const Arming& how);
    // Whether the unit window lets him buy or sell units now: a free place.
    bool housed(const Sight& s) const { return s.count() + 1 <= s.housing; }
    // The land he may sell down to `floor`, whole square metres, within the
    // money's range.
    double landToSell(const Sight& s, double money, double floor) const;

    // Sells land down to `floor`, units he owns, for `missing` money;
    // what is still missing.
    double sellLand(const Prompt& p, const Sight& s, double missing, double floor);
    double sellUnits(const Sight& s, double missing);

    // ------------------------------------------------------- answers --
    void queue(std::string line) { todo_.push_back(std::move(line)); }
    void click(const std::string& form, std::string_view control);
    void openWindow(const Prompt& p, const char* button, const char* suffix);
    // Sells (positive metres) or buys back (negative) land, and lets the
    // land window price it.
    void tradeLand(const Prompt& p, double metres);
    void place(const Prompt& p, const Order& order);
    // Buys (positive) or sells (negative) units of a type.
    void trade(int slot, double count);

    Header header_;
    Dice dice_;

  private:
    std::string turnMove(const Prompt& p);
    std::string battleMove(const Prompt& p);
    std::string chooseDrop(const StackSight::Look& look);
    // The order of units of `order`'s type, building and upgrade, with
    // `housing` housing buildings, and how good it is (its strength less
    // its wages); nothing when the funds do not make it.
    Order priced(const Sight& s, const Funds& f, Order order, int housing, double& score) const;

    std::string panel_;
    const game::RaceEntry* race_ = nullptr;
    std::string year_;  // the year counter of the turn under way
    std::vector<Step> steps_;
    std::size_t step_ = 0;
    std::deque<std::string> todo_;
    bool battle_ = false;              // the last prompt was a battle move
    std::optional<double> enemySeen_;  // the enemy's army when the last battle ended
    std::int64_t battleClock_ = -1;    // the clock of his last battle move
    int attacksThisTurn_ = 0;
    StackSight stacks_;
    int idleWaits_ = 0;  // waits for the attack button in a row
};

}  // namespace arena::league
