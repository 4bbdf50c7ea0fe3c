// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena's referee: who is asked when, what is refused and said so in the
// next prompt, the budgets that end a turn or lose a battle, the boxes put to
// the player whose action opened them, and the end of a game.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "TestFiles.h"
#include "arena/Arena.h"
#include "arena/Tally.h"

namespace {

using arena::Mode;
using arena::Prompt;

// A player that answers from a script: each prompt goes to `next`, which
// gives the line; everything asked is kept.
class Scripted : public arena::Player {
  public:
    explicit Scripted(std::function<std::string(const Prompt&)> next) : next_(std::move(next)) {}
    void begin(const arena::Header& given) override { header = given; }
    std::string decide(const Prompt& prompt) override {
        prompts.push_back(prompt);
        return next_(prompt);
    }
    void finish(const arena::Result& given) override { result = given; }

    arena::Header header;
    std::vector<Prompt> prompts;
    std::optional<arena::Result> result;

  private:
    std::function<std::string(const Prompt&)> next_;
};

// Lines in turn, then `then` for every prompt after them.
std::function<std::string(const Prompt&)> lines(std::vector<std::string> script,
                                                std::function<std::string(const Prompt&)> then) {
    auto queue = std::make_shared<std::deque<std::string>>(script.begin(), script.end());
    return [queue, then](const Prompt& p) {
        if (queue->empty()) return then(p);
        std::string line = queue->front();
        queue->pop_front();
        return line;
    };
}

std::string endTurns(const Prompt& p) {
    if (p.mode == Mode::Box) return "answer";
    if (p.mode == Mode::Battle) return "wait 500";
    return "end";
}

class ArenaTest : public ::testing::Test {
  protected:
    ArenaTest() {
        setup.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        setup.dataDir = folder.path / "Data";
        setup.raceA = "animalite";
        setup.raceB = "alieni";
        setup.maxYears = 4;
    }
    arena::GameOutcome play(arena::Player& a, arena::Player& b) {
        return arena::playGame(setup, a, b, pictures);
    }

    testfiles::TempFolder folder{"arena-test"};
    forms::PictureFiles pictures;
    arena::GameSetup setup;
};

// The refused action is named in the player's next prompt, with why; an
// action that happens clears it.
TEST_F(ArenaTest, RefusalsAreSaidInTheNextPrompt) {
    Scripted a(lines(
        {
            "click p2Units.Command1",  // the other player's window
            "jump p1.Command1",        // no action
            "answer",                  // no box waits
            "click p1.Command3",       // disabled in the first year
            "click p1Units.Command1",  // a window of his never shown
            "click p1.lblNazevZeme",   // the menu
            "click frmMain.Command6",  // "Exit"
            "click frmExit.Command1",  // "Ano" would end the program
            "click frmExit.Command2",
            "select frmMain.Command1 1",
        },
        endTurns));
    Scripted b(endTurns);
    setup.maxYears = 1;
    const arena::GameOutcome outcome = play(a, b);
    ASSERT_GE(a.prompts.size(), 11u);
    const std::pair<std::size_t, const char*> refusals[] = {
        {1, "the window of the other player"},
        {2, "malformed: no action of the protocol: jump"},
        {3, "no box waits"},
        {4, "disabled"},
        {5, "hidden"},
        {8, "not allowed in the arena: it ends the program"},
        {10, "malformed: frmMain.Command1 is a button, not a list box"},
    };
    for (const auto& [at, why] : refusals) {
        ASSERT_TRUE(a.prompts[at].refused) << at;
        EXPECT_EQ(a.prompts[at].refused->reason, why) << at;
    }
    EXPECT_EQ(a.prompts[1].refused->line, "click p2Units.Command1");
    for (std::size_t at : {6u, 7u, 9u})
        EXPECT_FALSE(a.prompts[at].refused) << at;
    EXPECT_EQ(outcome.refused[0], 7);
    EXPECT_EQ(outcome.refused[1], 0);
    EXPECT_EQ(outcome.winner, 0);
    EXPECT_EQ(outcome.reason, "no winner after 1 year");
    ASSERT_TRUE(a.result);
    EXPECT_EQ(a.result->kind, arena::Result::Kind::Draw);
    EXPECT_EQ(a.header.seat, 1);
    EXPECT_EQ(a.header.country, "Čechy");
    EXPECT_EQ(b.header.enemyRace, "animalite");
}

// A box waits for the player whose action opened it: he sees it in his
// view and is asked until he answers; only `answer` and `wait` do anything
// meanwhile, and the cheat menu's word is not allowed.
TEST_F(ArenaTest, ABoxWaitsForItsPlayer) {
    Scripted a(lines(
        {"click p1.lblpenez", "click p1.Command1", "answer zubri73", "wait 1500", "answer nic"},
        endTurns));
    Scripted b(endTurns);
    setup.maxYears = 1;
    play(a, b);
    ASSERT_GE(a.prompts.size(), 6u);
    for (std::size_t at = 1; at <= 4; ++at) {
        EXPECT_EQ(a.prompts[at].mode, Mode::Box) << at;
        ASSERT_TRUE(a.prompts[at].view.box) << at;
        EXPECT_TRUE(a.prompts[at].view.box->input);
        EXPECT_EQ(a.prompts[at].view.box->title, "Zarvokan");
    }
    EXPECT_EQ(a.prompts[2].refused->reason, "a box waits: answer it, or wait");
    EXPECT_EQ(a.prompts[3].refused->reason, "not allowed in the arena: the cheat menu");
    EXPECT_EQ(a.prompts[4].clock, a.prompts[3].clock + 1500);
    EXPECT_EQ(a.prompts[5].mode, Mode::Turn);
    EXPECT_FALSE(a.prompts[5].view.box);
    EXPECT_FALSE(a.prompts[5].view.window("frmCH"));
}

// In a battle the side whose stacks can be dragged is asked, for the
// shared windows only; a drop that fights ends his move, and a side that
// does not move within its budget loses the game.
TEST_F(ArenaTest, BattleMovesAndTheirBudget) {
    // A (player 1) unlocks a second unit type and attacks in his second
    // turn, his weaker stack against B's stronger one: the battle goes on
    // with B on the move.
    Scripted a(lines({"wait 1000", "end", "wait 1000", "click p1.Command6",
                      "click p1Budovy.Command1", "click p1.Command2", "click p1Units.Command2",
                      "click p1.Command3", "drag Form1.Image1 Form1.Image6"},
                     endTurns));
    // B buys a second unit of his first type, then in the battle tries the
    // end of his turn and his own windows, and waits.
    int tries = 0;
    Scripted b(lines(
        {"wait 1000", "click p2.Command2", "click p2Units.Command1", "end"},
        [&tries](const Prompt& p) {
            if (p.mode != Mode::Battle) return endTurns(p);
            ++tries;
            return std::string(tries == 1 ? "end" : tries == 2 ? "click p2.Command2" : "wait 100");
        }));
    setup.budget.moveActions = 6;
    const arena::GameOutcome outcome = play(a, b);
    std::vector<const Prompt*> battle;
    for (const Prompt& p : b.prompts)
        if (p.mode == Mode::Battle) battle.push_back(&p);
    ASSERT_EQ(battle.size(), 6u);
    EXPECT_EQ(battle[0]->view.find("Form1", "Image6")->tooltip, "0.5");
    EXPECT_TRUE(battle[0]->view.find("Form1", "Image6")->draggable);
    EXPECT_FALSE(battle[0]->view.find("Form1", "Image1"));  // destroyed
    EXPECT_EQ(battle[1]->refused->reason, "a battle is on: the turn goes on after it");
    EXPECT_EQ(battle[2]->refused->reason, "a battle is on: only the shared windows");
    EXPECT_EQ(battle[5]->actionsLeft, 1);
    EXPECT_EQ(outcome.winner, 1);
    EXPECT_EQ(outcome.reason, "B forfeits: made no battle move within 6 actions and 120000 ms");
    ASSERT_TRUE(b.result);
    EXPECT_EQ(b.result->kind, arena::Result::Kind::Loss);
}

// A turn that spends its budget is ended by the arena as "Nový tah" ends
// it; the years count, and the game is a draw when they run out.
TEST_F(ArenaTest, TurnsEndWhenTheirBudgetIsSpent) {
    Scripted a([](const Prompt&) { return std::string("click p1.Label1"); });
    Scripted b([](const Prompt&) { return std::string("wait 20000"); });
    setup.budget.turnActions = 3;
    setup.budget.turnMs = 60000;
    setup.maxYears = 2;
    setup.seatOfA = 1;
    const arena::GameOutcome outcome = play(a, b);
    EXPECT_EQ(outcome.winner, 0);
    EXPECT_EQ(outcome.years, 2);
    EXPECT_EQ(outcome.actions[0], 6);  // three in each of his two turns
    EXPECT_EQ(outcome.actions[1], 6);  // three waits of 20 s: a minute
    EXPECT_EQ(outcome.idle[0], 6);     // a click on a caption changes nothing
    EXPECT_EQ(outcome.idle[1], 0);     // waiting is no action on a window
    EXPECT_EQ(a.prompts[2].actionsLeft, 1);
    EXPECT_EQ(b.prompts[2].timeLeft, 20000);
}

// The arena plays the seat it is given: B first, with the races as given.
TEST_F(ArenaTest, SeatsAndRaces) {
    Scripted a(endTurns);
    Scripted b(endTurns);
    setup.seatOfA = 2;
    setup.maxYears = 1;
    play(a, b);
    EXPECT_EQ(b.header.seat, 1);
    EXPECT_EQ(b.header.race, "alieni");
    EXPECT_EQ(b.header.country, "Čechy");
    EXPECT_EQ(a.header.seat, 2);
    EXPECT_EQ(a.header.race, "animalite");
    EXPECT_EQ(a.header.enemyCountry, "Čechy");
    ASSERT_FALSE(b.prompts.empty());
    EXPECT_TRUE(b.prompts[0].view.window("p1"));
    EXPECT_FALSE(b.prompts[0].view.window("p2"));
    EXPECT_TRUE(a.prompts[0].view.window("p2"));
}

// A player that fails loses the game with his reason, and the other wins.
TEST_F(ArenaTest, APlayerThatFailsLoses) {
    Scripted a([](const Prompt& p) -> std::string {
        if (p.clock > 10000) throw arena::PlayerFailed("the program ended with exit status 3");
        return "wait 4000";
    });
    Scripted b(endTurns);
    const arena::GameOutcome outcome = play(a, b);
    EXPECT_EQ(outcome.winner, 2);
    EXPECT_EQ(outcome.reason, "A forfeits: the program ended with exit status 3");
    EXPECT_EQ(a.result->kind, arena::Result::Kind::Loss);
}

// A game's fingerprint is the game: the same game played again has the
// same one; another seat, another race or another line of a player's
// gives another.
TEST_F(ArenaTest, TheFingerprintIsTheGame) {
    setup.maxYears = 2;
    const auto fingerprint = [&](std::vector<std::string> linesOfA) {
        Scripted a(lines(std::move(linesOfA), endTurns));
        Scripted b(endTurns);
        return play(a, b).fingerprint;
    };
    const std::uint64_t first = fingerprint({"click p1.Label1"});
    EXPECT_EQ(fingerprint({"click p1.Label1"}), first);
    EXPECT_NE(fingerprint({"click p1.Label1", "click p1.Label1"}), first);  // one idle more
    EXPECT_NE(fingerprint({"click p2.Label1"}), first);  // refused: the other's window
    EXPECT_NE(fingerprint({"wait 1000"}), first);
    setup.seatOfA = 2;
    EXPECT_NE(fingerprint({"click p1.Label1"}), first);  // refused: A plays p2 now
    setup.seatOfA = 1;
    setup.raceB = "insecti";
    EXPECT_NE(fingerprint({"click p1.Label1"}), first);
}

// A match's figures: every game counts among A's games and among those
// from his seat; a game met again (its fingerprint) counts once among the
// distinct games, with its result.
TEST(ArenaTally, DistinctGamesCountOnce) {
    struct Game {
        int seatOfA, winner;
        std::uint64_t fingerprint;
    };
    const Game games[] = {
        {1, 1, 10}, {2, 2, 20}, {1, 1, 10}, {2, 0, 30}, {2, 2, 20}, {1, 2, 40}, {1, 1, 10},
    };
    arena::Tally tally;
    for (const Game& g : games)
        tally.add(g.seatOfA, g.winner, g.fingerprint);
    struct Expected {
        const arena::Record& record;
        int wins, draws, losses;
    };
    const Expected expected[] = {
        {tally.games(), 3, 1, 3},    {tally.games(1), 3, 0, 1},    {tally.games(2), 0, 1, 2},
        {tally.distinct(), 1, 1, 2}, {tally.distinct(1), 1, 0, 1}, {tally.distinct(2), 0, 1, 1},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(e.record.wins, e.wins) << i;
        EXPECT_EQ(e.record.draws, e.draws) << i;
        EXPECT_EQ(e.record.losses, e.losses) << i;
    }
}

// Wilson's interval, against figures worked out by hand: never below 0 or
// above 1, and the whole range when there are no games.
TEST(ArenaTally, WilsonsInterval) {
    struct Case {
        int wins, games;
        double low, high;
    };
    const Case cases[] = {
        {5, 10, 0.2366, 0.7634}, {0, 10, 0.0, 0.2775},        {10, 10, 0.7225, 1.0},
        {32, 32, 0.8928, 1.0},   {973, 1000, 0.9610, 0.9814}, {0, 0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        const auto [low, high] = arena::confidence(c.wins, c.games);
        EXPECT_NEAR(low, c.low, 5e-5) << c.wins << " of " << c.games;
        EXPECT_NEAR(high, c.high, 5e-5) << c.wins << " of " << c.games;
    }
}

}  // namespace
