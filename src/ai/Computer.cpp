// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/Computer.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "ai/BattleMove.h"
#include "ai/Economy.h"
#include "ai/Enemy.h"
#include "ai/Peace.h"
#include "ai/Plan.h"
#include "ai/Reading.h"
#include "ai/Tuning.h"
#include "ai/Words.h"
#include "app/Names.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"

namespace ai {

namespace names = game::names;
using game::Mode;

// The computer's turn, action by action: the windows it reads opened and
// let catch up, its general made, its messages read, the turn planned
// (ai/Plan.h) and its purchases made, its offer of peace sent, its
// espionage opened, its attack, and the end of the turn.
struct Computer::Impl {
    explicit Impl(const Identity& id);

    Command decide(const game::PlayerView& view, const Situation& s);

  private:
    struct Turn {
        std::string year;
        std::int64_t started = 0;
        bool settled = false;
        bool planned = false;
        std::deque<Command> queue;
        bool attack = false;
        bool blitz = false;  // year 1: the button comes back every second
        int attacks = 0;
        std::int64_t lastBuy = -1000000;
        bool spy = false;
        bool replan = false;  // once espionage is up
        bool closed = false;  // the money and income checked for its end
    };

    Command turnMove(const Reading& r, const Situation& s);
    void afterBattle(const Reading& r);
    void newTurn(const Situation& s, const std::string& year);
    Command finish();
    // The end of the turn, once what it leaves is within the limits.
    Command close(const Reading& r, const Situation& s);
    static bool outOfRange(const Country& c);
    std::optional<Command> openWindows(const Reading& r);
    Command makeGeneral(const Reading& r);
    Country read(const Reading& r);
    bool acceptsPeace(const Reading& r);
    std::optional<Command> nextPurchase(const Reading& r, const Situation& s);
    bool stillPossible(const Reading& r, const Command& c) const;
    std::optional<Command> openEspionage(const Reading& r, const Situation& s);
    Command attack(const Situation& s, const Reading& r, const Country& c);

    Identity id_;
    const Style& style_;
    const game::RaceEntry& me_;
    const game::RaceEntry& them_;
    Windows w_;
    OwnArmy own_;
    Enemy enemy_;
    Diplomat diplomat_;
    std::mt19937_64 rng_;
    Planner planner_;
    BattlePlayer battle_;
    Turn turn_;
    bool ended_ = true;
    bool generalMade_ = false;
};

Computer::Impl::Impl(const Identity& id)
    : id_(id),
      style_(styleOf(id.level)),
      me_(*game::RaceCatalog::find(id.race)),
      them_(*game::RaceCatalog::find(id.enemyRace)),
      w_(id.seat),
      enemy_(them_, style_.reckonsPurchases),
      diplomat_(w_, style_.peaceOffers),
      rng_(id.seed),
      // Under the one-attack rule the attack button does not come back in
      // the first year: one attack a turn, at most.
      planner_(id.seat,
               id.oneAttack ? std::min(1, style_.firstYearAttacks) : style_.firstYearAttacks,
               style_, w_, me_, own_, enemy_, diplomat_, rng_),
      battle_(id.seat, me_, them_, style_.battleBudget) {
    for (int slot = 1; slot <= 5; ++slot)
        own_.perUnit[static_cast<std::size_t>(slot - 1)] = me_.unit(slot).strength;
}

Command Computer::Impl::decide(const game::PlayerView& view, const Situation& s) {
    const Reading r(view);
    own_.seeCount(r, w_, s.clock);
    if (s.mode == Mode::Box) return script::makeCommand("answer");
    if (s.mode == Mode::Battle) return battle_.move(r, own_, enemy_, turn_.blitz);
    return turnMove(r, s);
}

Command Computer::Impl::turnMove(const Reading& r, const Situation& s) {
    if (battle_.battleSeen()) afterBattle(r);
    const std::string year = r.text(w_.panel, names::panel::kYears);
    if (ended_ || year != turn_.year) newTurn(s, year);
    // Leave a little of the budget for ending the turn itself.
    if (s.actionsLeft <= 2 || s.timeLeft <= 3000) return finish();
    if (auto open = openWindows(r)) return *open;
    // What the windows show follows the game's timers: a moment for them to
    // catch up with what happened since it last looked.
    if (!turn_.settled) {
        turn_.settled = true;
        return wait(2000);
    }
    if (!generalMade_) return makeGeneral(r);
    if (auto answer = diplomat_.readMessages(r, [&] { return acceptsPeace(r); })) return *answer;

    const Country c = read(r);
    if (!turn_.planned) {
        turn_.planned = true;
        TurnPlan plan = planner_.plan(r, c, turn_.attacks, std::min(s.actionsLeft, kTurnActions));
        turn_.queue = std::move(plan.queue);
        turn_.attack = plan.attack;
        turn_.blitz = plan.blitz;
        turn_.spy = plan.spy;
        turn_.replan = plan.replan;
    }
    if (auto next = nextPurchase(r, s)) return *next;
    if (diplomat_.offering()) return diplomat_.offer(r);
    if (auto look = openEspionage(r, s)) return *look;
    turn_.spy = false;
    if (turn_.replan) {
        // The espionage window shows the enemy a second after it opens.
        turn_.replan = false;
        turn_.planned = false;
        return wait(1100);
    }
    if (turn_.attack) return attack(s, r, c);
    return close(r, s);
}

// A battle of its own turn: the turn is planned again from what it left,
// but for the first year's attacks, which go on.
void Computer::Impl::afterBattle(const Reading& r) {
    battle_.afterBattle(r, w_, enemy_);
    if (turn_.blitz) return;
    turn_.planned = false;
    turn_.queue.clear();
    turn_.attack = false;
}

void Computer::Impl::newTurn(const Situation& s, const std::string& year) {
    const bool first = turn_.year.empty();
    turn_ = Turn{};
    turn_.year = year;
    turn_.started = s.clock;
    diplomat_.newTurn();
    ended_ = false;
    // The enemy has had a turn since the last one of ours (the second
    // player's first turn comes after the first player's first).
    if (!first || id_.seat == 2) enemy_.turnPassed();
}

Command Computer::Impl::close(const Reading& r, const Situation& s) {
    turn_.attack = false;
    const std::int64_t since = s.clock - turn_.lastBuy;
    // The master checks each end of a turn; every level checks a turn whose
    // money with the income would leave the range the money holds (such a
    // turn cannot end).
    if (!turn_.closed && (style_.sellsUnits || outOfRange(read(r)))) {
        // The panel shows the money a second after a purchase.
        if (since < 1100) return wait(1100 - since);
        turn_.closed = true;
        turn_.queue = planner_.close(r, read(r), s.actionsLeft - 4);
        if (auto next = nextPurchase(r, s)) return *next;
    }
    // The income paid at the end of the turn is the one the panel's tick
    // reckoned from the units after the last purchase.
    if (since < 1600 && s.actionsLeft > 2 && turn_.lastBuy > turn_.started)
        return wait(1600 - since);
    return finish();
}

bool Computer::Impl::outOfRange(const Country& c) {
    const double after = c.money + c.income();
    return after > kMoneyCeiling || after < std::numeric_limits<game::int16>::min();
}

Command Computer::Impl::finish() {
    ended_ = true;
    return endTurn();
}

// The windows it reads stay up from turn to turn once opened.
std::optional<Command> Computer::Impl::openWindows(const Reading& r) {
    namespace p = names::panel;
    for (const auto& [window, button] :
         {std::pair{&w_.units, p::kBuyUnits}, std::pair{&w_.mines, p::kBuyMines},
          std::pair{&w_.buildings, p::kBuyBuildings}, std::pair{&w_.upgrades, p::kUpgrades}})
        if (!r.shown(*window)) {
            turn_.settled = false;
            return click(w_.panel, button);
        }
    return std::nullopt;
}

// A general, made new (the general file is never written).
Command Computer::Impl::makeGeneral(const Reading& r) {
    namespace g = names::general;
    if (!r.shown(w_.general)) return click(w_.panel, names::panel::kGeneral);
    if (r.shown(w_.general, g::kMake)) {
        if (r.text(w_.general, g::kName) != kGeneralName)
            return type(w_.general, g::kName, kGeneralName);
        return click(w_.general, g::kMake);
    }
    generalMade_ = true;
    return click(w_.general, g::kOk);
}

// Its country, and what its windows show of the enemy.
Country Computer::Impl::read(const Reading& r) {
    const Country c = readCountry(r, w_, me_, own_);
    for (int slot = 1; slot <= 5; ++slot)
        own_.perUnit[static_cast<std::size_t>(slot - 1)] = c.unit(slot).strength;
    enemy_.see(r, w_);
    return c;
}

bool Computer::Impl::acceptsPeace(const Reading& r) {
    const Country c = read(r);
    const Purchases buy(w_, me_, own_, r, c);
    return ai::acceptsPeace(r.text(w_.diplomacy, names::diplomacy::kSystem), c, buy, enemy_,
                            style_.weighsPeace);
}

std::optional<Command> Computer::Impl::nextPurchase(const Reading& r, const Situation& s) {
    while (!turn_.queue.empty()) {
        Command next = turn_.queue.front();
        turn_.queue.pop_front();
        if (!stillPossible(r, next)) continue;
        if (next.verb == "click") turn_.lastBuy = s.clock;
        return next;
    }
    return std::nullopt;
}

// A line planned earlier that can no longer be carried out is dropped.
bool Computer::Impl::stillPossible(const Reading& r, const Command& c) const {
    if (c.verb != "click" && c.verb != "type") return true;
    const std::string& target = c.words[0];
    const auto dot = target.find('.');
    const std::string form = target.substr(0, dot);
    const std::string control = target.substr(dot + 1);
    // Opening a window that is open already would do nothing.
    if (form == w_.panel) {
        namespace p = names::panel;
        for (const auto& [button, window] :
             {std::pair{p::kBuyUnits, &w_.units}, std::pair{p::kBuyMines, &w_.mines},
              std::pair{p::kBuyLand, &w_.territory}, std::pair{p::kBuyBuildings, &w_.buildings},
              std::pair{p::kDiplomacy, &w_.diplomacy}, std::pair{p::kUpgrades, &w_.upgrades},
              std::pair{p::kGeneral, &w_.general}})
            if (control == button && r.shown(*window)) return false;
    }
    return r.usable(form, control);
}

// The espionage paid for is looked at; the panel enables its button within
// a second of the purchase.
std::optional<Command> Computer::Impl::openEspionage(const Reading& r, const Situation& s) {
    if (!turn_.spy || r.shown(w_.spy)) return std::nullopt;
    if (r.usable(w_.panel, names::panel::kEspionage)) {
        turn_.spy = false;
        return click(w_.panel, names::panel::kEspionage);
    }
    if (s.clock - turn_.lastBuy < 3000) return wait(1000);
    return std::nullopt;
}

Command Computer::Impl::attack(const Situation& s, const Reading& r, const Country& c) {
    // The army's strength reaches the battle's start strength two refreshes
    // of the unit screen after a purchase; what the espionage window shows
    // may be two seconds behind the enemy's.
    const std::int64_t ready = std::max(turn_.lastBuy + 1100, turn_.started + 2100);
    if (s.clock < ready) return wait(ready - s.clock);
    // In the first year the button comes back within a second.
    const bool again = turn_.blitz && turn_.attacks > 0 && c.strength() > 0;
    if (!c.attack) {
        if (again) return wait(1000);
        return close(r, s);
    }
    // An army the unit screen counts as nothing cannot attack: its units
    // are fractions left by battles.
    const double enemy = turn_.attacks > 0 && turn_.blitz ? 0 : enemy_.now();
    if (r.text(w_.units, names::units::kStrength) == "0" || c.strength() <= enemy)
        return close(r, s);
    ++turn_.attacks;
    return click(w_.panel, names::panel::kAttack);
}

Computer::Computer(const Identity& identity) : impl_(std::make_unique<Impl>(identity)) {}
Computer::~Computer() = default;

script::Command Computer::decide(const game::PlayerView& view, const Situation& situation) {
    return impl_->decide(view, situation);
}

}  // namespace ai
