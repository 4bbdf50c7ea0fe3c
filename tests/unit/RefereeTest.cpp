// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The referee of the programs at the game's seats (app/Referee.h), with the
// arena's budget and with the app's computer's: what a turn and a battle
// move may spend and what becomes of one spent, the boxes put to the player
// whose action opened them and to nobody else, and the cheat menu's word
// refused.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "GameFixture.h"
#include "ai/Opponent.h"
#include "app/Names.h"
#include "app/Referee.h"
#include "arena/Arena.h"
#include "combat/BattleScreen.h"
#include "economy/CheatMenu.h"

namespace {

using game::Mode;
using game::Reply;
using Ruling = game::Call::Ruling;

Reply waitReply(std::int64_t ms) {
    Reply r;
    r.kind = Reply::Kind::Wait;
    r.ms = ms;
    return r;
}

Reply endReply() {
    Reply r;
    r.kind = Reply::Kind::End;
    return r;
}

Reply answerReply(std::optional<std::string> text) {
    Reply r;
    r.kind = Reply::Kind::Answer;
    r.text = std::move(text);
    return r;
}

Reply actReply(forms::Action::Kind kind, forms::Control& control,
               forms::Control* target = nullptr) {
    Reply r;
    r.kind = Reply::Kind::Act;
    r.action.kind = kind;
    r.action.control = &control;
    r.action.target = target;
    r.action.form = &control.form();
    return r;
}

// Programs at both seats, each replying from a queue of its own (a wait of
// no time once it is empty); what they are asked and told is kept.
class Scripted : public game::Seats {
  public:
    struct Asked {
        int seat;
        Mode mode;
        std::optional<game::BoxView> box;
    };

    Reply reply(int seat, Mode mode, const std::optional<game::BoxView>& box) override {
        asked.push_back({seat, mode, box});
        std::deque<Reply>& queue = replies[static_cast<std::size_t>(seat - 1)];
        if (queue.empty()) return waitReply(0);
        Reply next = queue.front();
        queue.pop_front();
        return next;
    }
    void refused(int seat, const std::string& why) override { refusals.emplace_back(seat, why); }

    // What was asked while a box waited.
    std::vector<Asked> atBoxes() const {
        std::vector<Asked> boxes;
        for (const Asked& a : asked)
            if (a.mode == Mode::Box) boxes.push_back(a);
        return boxes;
    }

    std::array<std::deque<Reply>, 2> replies;
    std::vector<Asked> asked;
    std::vector<std::pair<int, std::string>> refusals;
};

// How each box closed: an input box's answer, nothing for Cancel and OK.
struct BoxAnswers : forms::BoxWatcher {
    void boxOpened(bool, const std::string&, const std::string&) override {}
    void boxClosed(bool, const std::optional<std::string>& answer) override {
        answers.push_back(answer);
    }
    std::vector<std::optional<std::string>> answers;
};

// A new game (Animalite against Animalite) between two programs, refereed
// with `budget`; each reply is asked and carried out as the arena does it.
struct Refereed {
    explicit Refereed(const game::Budget& budget) : referee(t.game, seats, budget) {
        t.newGame(0, 0);
        t.platform.addBoxWatcher(&boxes);
    }
    ~Refereed() { t.platform.removeBoxWatcher(&boxes); }

    // The player who may act replies `reply`; `atBox`: his replies to a box
    // it opens.
    game::Carried play(Reply reply, std::vector<Reply> atBox = {}) {
        const game::Call call = referee.call();
        EXPECT_NE(call.seat, 0);
        std::deque<Reply>& queue = seats.replies[static_cast<std::size_t>(call.seat - 1)];
        queue.push_back(std::move(reply));
        queue.insert(queue.end(), atBox.begin(), atBox.end());
        const game::Carried carried =
            referee.carryOut(call.seat, call.mode, referee.ask(call.seat, call.mode));
        if (carried.wait) referee.runClock(*carried.wait);
        return carried;
    }
    forms::Control& control(const std::string& form, const std::string& name) {
        return t.game.form(form).control(name);
    }
    game::BattleScreen& battle() { return t.game.window<game::BattleScreen>(); }

    // Both end their first turn, and player 1 attacks in his second: the
    // battle's first turn tick gives his side the move.
    void attack() {
        play(endReply());
        play(endReply());
        referee.runClock(1000);
        play(actReply(forms::Action::Kind::Click, control("p1", "Command3")));
        referee.runClock(501);
        ASSERT_EQ(game::whoActs(t.game).mode, Mode::Battle);
    }

    // Player 1's stack `slot` destroys a stack of player 2 (30 against 10),
    // which hands the move over at the next turn tick, to player 2, or once
    // in a battle back to player 1 for the Alieni's Dvojčák (slot 5).
    game::Carried fight(int slot) {
        forms::Image& source = battle().stack(1, slot);
        forms::Image& target = battle().stack(2, 2);
        source.setTag("30");
        source.setTooltip("3");
        target.setTag("10");
        target.setTooltip("1");
        return play(actReply(forms::Action::Kind::Drag, source, &target));
    }

    TestGame t;
    Scripted seats;
    BoxAnswers boxes;
    game::Referee referee;
};

game::Budget with(game::Budget budget, const std::function<void(game::Budget&)>& change) {
    change(budget);
    return budget;
}

// ------------------------------------------------------------ the budgets --

TEST(RefereeBudgets, WhatASpentBudgetBringsAndWhenANewOneBegins) {
    struct Case {
        const char* name;
        game::Budget budget;
        std::function<void(Refereed&)> course;
        int seat;
        Mode mode;
        Ruling ruling;
        int actionsLeft;
        std::int64_t msLeft;
    };
    const auto waits = [](int n, std::int64_t ms) {
        return [n, ms](Refereed& r) {
            for (int i = 0; i < n; ++i)
                r.play(waitReply(ms));
        };
    };
    const std::int64_t none = game::kNoLimit;
    const std::vector<Case> cases{
        {"a turn with an action left", with(arena::kBudget, [](auto& b) { b.turnActions = 3; }),
         waits(2, 0), 1, Mode::Turn, Ruling::Ask, 1, 300000},
        {"a turn spent by its actions is ended",
         with(arena::kBudget, [](auto& b) { b.turnActions = 3; }), waits(3, 0), 1, Mode::Turn,
         Ruling::EndTurn, 0, 300000},
        {"the app's computer: its turn is ended too", ai::kComputerBudget, waits(100, 0), 1,
         Mode::Turn, Ruling::EndTurn, 0, none},
        {"a turn spent by its time, a wait cut at its end",
         with(arena::kBudget, [](auto& b) { b.turnMs = 5000; }), waits(1, 60000), 1, Mode::Turn,
         Ruling::EndTurn, 99, 0},
        {"a new turn has a budget of its own",
         with(arena::kBudget, [](auto& b) { b.turnActions = 3; }),
         [&](Refereed& r) {
             waits(3, 0)(r);
             EXPECT_TRUE(r.referee.endTurn(1));
             r.play(waitReply(1000));
         },
         2, Mode::Turn, Ruling::Ask, 2, 299000},
        {"a program's next turn has a budget of its own, the turn between not seen",
         with(arena::kBudget, [](auto& b) { b.turnActions = 3; }),
         [&](Refereed& r) {
             waits(2, 0)(r);
             r.play(endReply());
             r.t.game.person().click(r.control("p2", "Command1"));
         },
         1, Mode::Turn, Ruling::Ask, 3, 300000},
        {"a battle move with an action left",
         with(arena::kBudget, [](auto& b) { b.moveActions = 2; }),
         [&](Refereed& r) {
             r.attack();
             waits(1, 0)(r);
         },
         1, Mode::Battle, Ruling::Ask, 1, 120000},
        {"a battle move spent in the arena: the game is lost",
         with(arena::kBudget, [](auto& b) { b.moveActions = 2; }),
         [&](Refereed& r) {
             r.attack();
             waits(2, 0)(r);
         },
         1, Mode::Battle, Ruling::Forfeit, 0, 120000},
        {"a battle move spent by the app's computer: the battle goes on",
         with(ai::kComputerBudget, [](auto& b) { b.moveActions = 2; }),
         [&](Refereed& r) {
             r.attack();
             waits(3, 0)(r);
         },
         1, Mode::Battle, Ruling::Ask, -1, none},
        {"a battle move spent by its time", with(arena::kBudget, [](auto& b) { b.moveMs = 1000; }),
         [&](Refereed& r) {
             r.attack();
             waits(1, 5000)(r);
         },
         1, Mode::Battle, Ruling::Forfeit, 99, 0},
        {"a new battle move has a budget of its own",
         with(arena::kBudget, [](auto& b) { b.moveActions = 2; }),
         [&](Refereed& r) {
             r.attack();
             waits(1, 0)(r);
             EXPECT_TRUE(r.fight(1).moveMade);
             r.referee.runClock(500);
         },
         2, Mode::Battle, Ruling::Ask, 2, 120000},
        {"the Dvojčák's second move has a budget of its own",
         with(arena::kBudget, [](auto& b) { b.moveActions = 2; }),
         [&](Refereed& r) {
             r.attack();
             r.t.game.player(1).Race = "alieni";
             waits(1, 0)(r);
             EXPECT_TRUE(r.fight(5).moveMade);
             r.referee.runClock(500);
         },
         1, Mode::Battle, Ruling::Ask, 2, 120000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Refereed r(c.budget);
        c.course(r);
        const game::Call call = r.referee.call();
        EXPECT_EQ(call.seat, c.seat);
        EXPECT_EQ(call.mode, c.mode);
        EXPECT_EQ(call.ruling, c.ruling);
        const game::Left left = r.referee.left(c.seat);
        EXPECT_EQ(left.actions, c.actionsLeft);
        EXPECT_EQ(left.ms, c.msLeft);
        EXPECT_TRUE(r.seats.refusals.empty());
    }
}

// A turn spent is ended as "Nový tah" ends it, and its hand-over box is not
// the player's; the next turn's player has a budget of his own, and so has
// the first player's next turn.
TEST(RefereeBudgets, ASpentTurnIsEndedAsNovyTahEndsIt) {
    Refereed r(with(arena::kBudget, [](auto& b) { b.turnActions = 2; }));
    r.play(waitReply(0));
    r.play(waitReply(0));
    ASSERT_EQ(r.referee.call().ruling, Ruling::EndTurn);
    EXPECT_TRUE(r.referee.endTurn(1));
    EXPECT_EQ(game::panelShown(r.t.game), 2);
    ASSERT_FALSE(r.t.platform.boxes().empty());
    EXPECT_EQ(r.t.platform.boxes().back().text, "Hraje hráč 2");
    EXPECT_TRUE(r.seats.atBoxes().empty());
    const game::Call second = r.referee.call();
    EXPECT_TRUE(second.newTurn);
    EXPECT_EQ(second.ruling, Ruling::Ask);
    r.play(endReply());
    const game::Call third = r.referee.call();
    EXPECT_EQ(third.seat, 1);
    EXPECT_TRUE(third.newTurn);
    EXPECT_EQ(r.referee.left(1).actions, 2);
}

// ------------------------------------------------------------- the boxes --

// The cheat menu's question, opened by a player's click on his money: he is
// asked until he answers it, the other player never; his waits let the
// clock run, anything but an answer or a wait is refused, and his answer
// closes it. A box his action did not open, or one that came when his
// budget was spent, is not put to him.
TEST(RefereeBoxes, ABoxIsPutToThePlayerWhoseActionOpenedIt) {
    for (const int opener : {1, 2}) {
        SCOPED_TRACE(opener);
        Refereed r(arena::kBudget);
        if (opener == 2) r.play(endReply());
        const std::string panel = game::playerKey(opener);
        const std::int64_t before = r.t.clock.now();
        r.play(actReply(forms::Action::Kind::Click, r.control(panel, "lblpenez")),
               {waitReply(1500), endReply(), answerReply("nic")});
        EXPECT_EQ(r.t.clock.now(), before + 1500);
        const auto boxes = r.seats.atBoxes();
        ASSERT_EQ(boxes.size(), 3u);
        for (const Scripted::Asked& asked : boxes) {
            EXPECT_EQ(asked.seat, opener);
            ASSERT_TRUE(asked.box);
            EXPECT_TRUE(asked.box->input);
            EXPECT_EQ(asked.box->title, "Zarvokan");
        }
        ASSERT_EQ(r.seats.refusals.size(), 1u);
        EXPECT_EQ(r.seats.refusals[0],
                  std::make_pair(opener, std::string("a box waits: answer it, or wait")));
        ASSERT_FALSE(r.boxes.answers.empty());
        EXPECT_EQ(r.boxes.answers.back(), "nic");

        // The person clicks the same label: the box is the platform's.
        r.t.platform.queueAnswer("od osoby");
        r.t.game.person().click(r.control(panel, "lblpenez"));
        EXPECT_EQ(r.seats.atBoxes().size(), 3u);
        EXPECT_EQ(r.boxes.answers.back(), "od osoby");
    }
    // A wait at the box is cut at the end of the turn's time, which closes
    // the box with Cancel.
    Refereed late(with(arena::kBudget, [](auto& b) { b.turnMs = 1000; }));
    const std::int64_t start = late.t.clock.now();
    late.play(actReply(forms::Action::Kind::Click, late.control("p1", "lblpenez")),
              {waitReply(5000), answerReply("nic")});
    EXPECT_EQ(late.t.clock.now(), start + 1000);
    EXPECT_EQ(late.seats.atBoxes().size(), 1u);
    ASSERT_EQ(late.boxes.answers.size(), 1u);
    EXPECT_EQ(late.boxes.answers[0], std::nullopt);
    // The last action of a turn's budget opens the box: it is closed at
    // once, with Cancel.
    Refereed spent(with(arena::kBudget, [](auto& b) { b.turnActions = 1; }));
    spent.play(actReply(forms::Action::Kind::Click, spent.control("p1", "lblpenez")),
               {answerReply("nic")});
    EXPECT_TRUE(spent.seats.atBoxes().empty());
    ASSERT_EQ(spent.boxes.answers.size(), 1u);
    EXPECT_EQ(spent.boxes.answers[0], std::nullopt);
}

// The cheat menu's word, typed into its question, opens the cheat menu for
// a person; a program's answer of it is refused, with the arena's budget
// and with the app's computer's alike, and he is asked again.
TEST(RefereeBoxes, TheCheatWordIsRefusedToEveryProgram) {
    {
        Refereed r(arena::kBudget);
        r.t.platform.queueAnswer(std::string(game::names::kCheatWord));
        r.t.game.person().click(r.control("p1", "lblpenez"));
        EXPECT_TRUE(r.t.game.form("frmCH").visible());
    }
    for (const game::Budget& budget : {arena::kBudget, ai::kComputerBudget}) {
        Refereed r(budget);
        r.play(actReply(forms::Action::Kind::Click, r.control("p1", "lblpenez")),
               {answerReply(game::names::kCheatWord), answerReply("nic")});
        EXPECT_EQ(r.seats.atBoxes().size(), 2u);
        ASSERT_EQ(r.seats.refusals.size(), 1u);
        EXPECT_EQ(r.seats.refusals[0].second, "not allowed in the arena: the cheat menu");
        EXPECT_EQ(r.boxes.answers.back(), "nic");
        const forms::Form* cheats = r.t.game.existing("frmCH");
        EXPECT_FALSE(cheats && cheats->visible());
    }
}

}  // namespace
