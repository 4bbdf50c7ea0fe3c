// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `turtle`: an economist who sees before he acts. In his first turn he
// builds for espionage and opens its window, which, once paid for, shows
// the enemy's army, land and money for the rest of the game; he keeps an
// army above the enemy's seen army times his margin, land sold for it
// down to his floor and housing built for it as needed, and puts his
// spare money into mines while his land allows.
//
// Diplomacy is his other weapon. When the enemy's army is stronger than
// his he offers peace and pays for it; when his own is far stronger he
// demands tribute, a peace the enemy pays for (a negative amount), sized
// from the enemy's money as espionage shows it: more than that ruins an
// enemy who accepts it, whose money falls under the limit. He accepts an
// offer of peace unless his army could win now, and a tribute demanded of
// him only when the enemy is stronger and his money pays it. He attacks
// when his army beats the enemy's seen one by his margin, in his year-1
// turn under the classic rule again and again.
//
// His figures (the margin, his floor of land, the peace's years and price,
// the tribute) come from the header's seed.
#include <algorithm>
#include <cmath>

#include "arena/League.h"
#include "model/Numbers.h"
#include "rules/Rules.h"

namespace arena {

namespace {

namespace names = game::names;
using league::Sight;

class TurtlePlayer : public league::LeaguePlayer {
  protected:
    void drawFigures() override {
        margin_ = dice_.between(1.2, 2.0);
        floor_ = dice_.between(200, 320);
        mineFloor_ = floor_ + dice_.between(20, 120);
        least_ = dice_.between(400, 1600);
        keep_ = dice_.between(50, 250);
        reserve_ = dice_.between(100, 600);
        peaceYears_ = dice_.whole(3, 8);
        peaceShare_ = dice_.between(0.1, 0.4);
        far_ = dice_.between(2.5, 4.0);
        tributeYears_ = dice_.whole(2, 6);
        tribute_ = dice_.between(0.6, 1.6);
        pause_ = dice_.whole(800, 1000);
    }

    std::vector<Step> turn(int year) override {
        std::vector<Step> steps{news(), look({names::window::kMines}), buildSpy(keep_), spy(),
                                [this](const Prompt& p) { return guard(p); }};
        if (year > 0)
            steps.push_back(attacks(
                [this](const Prompt& p, const Sight& s) {
                    const auto enemy = enemyArmy(p, s);
                    return enemy && s.strength() > *enemy * margin_;
                },
                pause_));
        steps.push_back([this](const Prompt& p) { return diplomacy(p); });
        steps.push_back([this](const Prompt& p) { return mines(p); });
        steps.push_back(settle(keep_, floor_ * 0.8));
        return steps;
    }

    bool accepts(double, double money, const Sight& s) override {
        const double enemy = s.enemyStrength.value_or(0);
        // No peace while his army could win a battle now.
        if (s.strength() > enemy * margin_) return false;
        if (money >= 0) return true;
        return enemy > s.strength() && s.money + money + income(s) >= keep_;
    }

  private:
    // His army over the enemy's seen one by his margin, as far as his
    // money, land down to his floor and housing allow.
    bool guard(const Prompt& p) {
        const Sight s = read(p);
        const double enemy = enemyArmy(p, s).value_or(0);
        reach(p, s, {std::max(least_, enemy * margin_), floor_, keep_, true, false});
        return true;
    }

    // Peace offered, and paid for, to a stronger enemy; tribute demanded
    // of a far weaker one. One offer at a time, none in a peace.
    bool diplomacy(const Prompt& p) {
        const Sight s = read(p);
        const auto enemy = enemyArmy(p, s);
        if (!enemy || shown(p, panel(), names::panel::kPeaceUntil)) return true;
        double price = 0;
        int years = 0;
        if (*enemy > s.strength()) {
            years = peaceYears_;
            price = std::floor(peaceShare_ * std::max(0.0, s.money - keep_ - reserve_));
        } else if (s.strength() > std::max(*enemy, 1.0) * far_ && s.enemyMoney &&
                   *s.enemyMoney > 0) {
            years = tributeYears_;
            price = -std::ceil(tribute_ * *s.enemyMoney);
            // What he gets must leave his own money within range.
            price = std::max(price, s.money - 32000);
        } else {
            return true;
        }
        const std::string window = this->window(names::window::kDiplomacy);
        if (!p.view.window(window)) {
            click(panel(), names::panel::kDiplomacy);
            return false;
        }
        // His boxes are locked while his last offer waits for an answer.
        if (usable(p, window, names::diplomacy::kTurns)) {
            queue(line("type", window, names::diplomacy::kTurns) + " " + std::to_string(years));
            queue(line("type", window, names::diplomacy::kPrice) + " " + game::text(price));
            click(window, names::diplomacy::kOffer);
        }
        click(window, names::diplomacy::kOk);
        return true;
    }

    // Mines with the money beyond his reserve, while his land allows.
    bool mines(const Prompt& p) {
        const Sight s = read(p);
        double money = s.money + std::min(0.0, income(s)) - keep_ - reserve_, land = s.land;
        const std::string window = this->window(names::window::kMines);
        if (s.minePrice <= 0) return true;
        for (int n = 0; n < 4 && money >= s.minePrice && land - s.mineLand >= mineFloor_; ++n) {
            click(window, names::mines::kBuy);
            money -= s.minePrice;
            land -= s.mineLand;
        }
        return true;
    }

    double margin_ = 1.5;      // his army over the enemy's
    double floor_ = 250;       // the land he keeps, selling for his army
    double mineFloor_ = 300;   // the land his mines leave him
    double least_ = 800;       // his army, at least
    double keep_ = 100;        // money left after the next income
    double reserve_ = 300;     // money beyond that, not spent on mines
    int peaceYears_ = 5;       // of a peace he offers
    double peaceShare_ = 0.2;  // of his spare money, paid for it
    double far_ = 3;           // his army over the enemy's, to demand tribute
    int tributeYears_ = 3;     // of a tribute's peace
    double tribute_ = 1;       // of the enemy's money, demanded
    int pause_ = 1000;         // ms, waiting for the attack button
};

}  // namespace

std::unique_ptr<Player> makeTurtlePlayer() {
    return std::make_unique<TurtlePlayer>();
}

}  // namespace arena
