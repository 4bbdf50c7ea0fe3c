// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `greedy`: a baseline that plays by a fixed recipe from its view. Each turn
// it reads its panel and its unit, mine and building windows, spends what
// its money allows in a fixed order (mines while its income is low, housing
// when no place is free, the building that unlocks a stronger unit, then as
// many of the strongest affordable units as its income can pay, and mines
// again with what is left), attacks when its army's strength exceeds what it
// last saw of the enemy's, and accepts every peace offer. In a battle it
// learns each stack's strength by resting the pointer on it, and destroys
// the strongest enemy stack it can, with its weakest stack that can.
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "app/Game.h"
#include "app/Names.h"
#include "arena/Player.h"
#include "arena/Reading.h"
#include "model/Numbers.h"
#include "rules/Rules.h"

namespace arena {

namespace {

using game::ControlView;
namespace names = game::names;

// Income below this buys mines first.
constexpr double kLowIncome = 60;
// Income the units may not take below.
constexpr double kIncomeFloor = 5;
// The least land its mines and buildings leave it (the defeat limit is 100).
constexpr double kLandFloor = 160;

class GreedyPlayer : public Player {
  public:
    void begin(const Header& header) override {
        seat_ = header.seat;
        panel_ = game::playerKey(seat_);
        enemySeen_ = 0;
        year_.clear();
        battle_ = false;
    }

    std::string decide(const Prompt& prompt) override {
        if (prompt.mode == Mode::Box) return "answer";
        if (prompt.mode == Mode::Battle) return battleMove(prompt);
        battle_ = false;
        return turnMove(prompt);
    }

    void finish(const Result&) override {}

  private:
    enum class Stage { Messages, Diplomacy, Open, Plan, Buying, Attack, End };

    // ------------------------------------------------------------ turn --

    std::string turnMove(const Prompt& p) {
        const std::string year = textOf(p, panel_, names::panel::kYears);
        if (year != year_) {
            year_ = year;
            stage_ = Stage::Messages;
            plan_.clear();
        }
        const std::string units = window(names::window::kUnits),
                          mines = window(names::window::kMines),
                          buildings = window(names::window::kBuildings),
                          diplomacy = window(names::window::kDiplomacy);
        switch (stage_) {
            case Stage::Messages:
                stage_ = Stage::Diplomacy;
                if (shown(p, panel_, names::panel::kNews))
                    return line("click", panel_, names::panel::kNews);
                [[fallthrough]];
            case Stage::Diplomacy:
                if (p.view.window(diplomacy)) {
                    if (shown(p, diplomacy, names::diplomacy::kAccept))
                        return line("click", diplomacy, names::diplomacy::kAccept);
                    return line("click", diplomacy, names::diplomacy::kOk);
                }
                stage_ = Stage::Open;
                [[fallthrough]];
            case Stage::Open:
                if (!p.view.window(units)) return line("click", panel_, names::panel::kBuyUnits);
                if (!p.view.window(mines)) return line("click", panel_, names::panel::kBuyMines);
                if (!p.view.window(buildings))
                    return line("click", panel_, names::panel::kBuyBuildings);
                stage_ = Stage::Plan;
                // What the windows show follows on their next ticks.
                return "wait 1000";
            case Stage::Plan:
                plan(p);
                stage_ = Stage::Buying;
                [[fallthrough]];
            case Stage::Buying:
                if (!plan_.empty()) {
                    std::string line = plan_.front();
                    plan_.pop_front();
                    return line;
                }
                stage_ = Stage::Attack;
                // The army's strength follows two refreshes of the unit window.
                return "wait 1500";
            case Stage::Attack: {
                stage_ = Stage::End;
                const ControlView* attack = p.view.find(panel_, names::panel::kAttack);
                const double strength = numberOf(p, units, names::units::kStrength);
                if (attack && attack->enabled && strength > 0 && strength > enemySeen_)
                    return line("click", panel_, names::panel::kAttack);
                return "end";
            }
            case Stage::End:
                return "end";
        }
        return "end";
    }

    // The purchases of the turn, as lines, by the recipe.
    void plan(const Prompt& p) {
        const std::string units = window(names::window::kUnits),
                          mines = window(names::window::kMines),
                          buildings = window(names::window::kBuildings);
        double money = numberOf(p, panel_, names::panel::kMoney);
        double income = numberOf(p, panel_, names::panel::kIncome);
        double land = numberOf(p, panel_, names::panel::kLand);
        double free = numberOf(p, panel_, names::panel::kFreeHousing);
        const double mineCount = numberOf(p, panel_, names::panel::kMines);
        const double unitCount = numberOf(p, units, names::units::kCount);
        if (unitCount > 0) wage_ = numberOf(p, units, names::units::kWages) / unitCount;
        const double yield = mineCount > 0 ? (income + unitCount * wage_) / mineCount : 0;
        const double minePrice = numberOf(p, mines, names::mines::kPrice);
        const double mineLand = numberOf(p, mines, names::mines::kLand);

        auto buyMines = [&](double untilIncome) {
            while (income < untilIncome && minePrice > 0 && money >= minePrice &&
                   land - mineLand >= kLandFloor) {
                plan_.push_back(line("click", mines, names::mines::kBuy));
                money -= minePrice;
                land -= mineLand;
                income += yield;
            }
        };
        auto buyBuilding = [&](int slot) {
            const ControlView* buy = p.view.find(buildings, names::buildings::buy(slot));
            const double price = numberOf(p, buildings, names::buildings::price(slot));
            const double area = numberOf(p, buildings, names::buildings::land(slot));
            if (!buy || !buy->enabled || price <= 0 || money < price || land - area < kLandFloor)
                return false;
            plan_.push_back(line("click", buildings, names::buildings::buy(slot)));
            money -= price;
            land -= area;
            return true;
        };

        buyMines(kLowIncome);
        if (free <= 0 && buyBuilding(5)) free += 1;

        // The unit types by strength, the strongest first.
        struct Type {
            int slot;
            double strength, price;
            bool open;
        };
        std::vector<Type> types;
        for (int slot = 1; slot <= 5; ++slot) {
            const ControlView* buy = p.view.find(units, names::units::buy(slot));
            types.push_back({slot, numberOf(p, units, names::units::strength(slot)),
                             numberOf(p, units, names::units::price(slot)), buy && buy->enabled});
        }
        std::stable_sort(types.begin(), types.end(),
                         [](const Type& a, const Type& b) { return a.strength > b.strength; });
        // A stronger type behind a building is unlocked first.
        for (Type& t : types) {
            if (t.open) break;
            if (buyBuilding(rules::unlockingBuilding(t.slot))) {
                for (Type& u : types)
                    if (rules::unlockingBuilding(u.slot) == rules::unlockingBuilding(t.slot) &&
                        u.slot > 1)
                        u.open = true;
                break;
            }
        }
        if (free > 0 && wage_ > 0)
            for (const Type& t : types) {
                if (!t.open || t.price <= 0 || money < t.price) continue;
                const double afford = std::floor(money / t.price);
                const double pay = std::floor((income - kIncomeFloor) / wage_);
                const double count = std::min(afford, pay);
                if (count < 1) break;
                const std::string quantity = game::text(count);
                const std::string box = names::units::quantity(t.slot);
                if (textOf(p, units, box) != quantity)
                    plan_.push_back(line("type", units, box).append(" ").append(quantity));
                plan_.push_back(line("click", units, names::units::buy(t.slot)));
                money -= count * t.price;
                income -= count * wage_;
                break;
            }
        buyMines(1e9);
    }

    // ---------------------------------------------------------- battle --

    static std::string stack(int n) { return names::battle::stack(n); }
    static constexpr const char* kBattle = names::window::kBattle;

    std::string battleMove(const Prompt& p) {
        if (!battle_) {
            battle_ = true;
            stacks_.reset();
        }
        StackSight::Look look = stacks_.look(p, seat_);
        if (!look.hover.empty()) return look.hover;
        const std::vector<Stack>& mine = look.mine;
        const std::vector<Stack>& theirs = look.theirs;
        enemySeen_ = 0;
        for (const Stack& s : theirs)
            enemySeen_ += s.strength;
        if (mine.empty() || theirs.empty()) return "wait 500";

        // The strongest enemy stack one of ours destroys, by the weakest
        // that does; else our strongest against their weakest.
        const auto [from, to] = destroyingDrop(mine, theirs);
        return line("drag", kBattle, stack(from->n)) + " " + kBattle + "." + stack(to->n);
    }

    std::string window(const char* suffix) const { return game::playerForm(seat_, suffix); }

    int seat_ = 1;
    std::string panel_;
    std::string year_;  // the year counter of the turn under way
    Stage stage_ = Stage::Messages;
    std::deque<std::string> plan_;
    double wage_ = 5;
    double enemySeen_ = 0;  // the enemy army's strength, as last seen in a battle
    bool battle_ = false;
    StackSight stacks_;
};

}  // namespace

std::unique_ptr<Player> makeGreedyPlayer() {
    return std::make_unique<GreedyPlayer>();
}

}  // namespace arena
