// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's levels and the first year's rule: what each level does in
// the first year's turns, read from the traces of arena games; whether it
// sells land when its money runs short, in a game at the screen started at
// the level chosen on the new-game window; the arena's names of the
// levels; and one attack a turn in the first year, for every player, under
// the one-attack rule, with the computer not waiting for a button that no
// longer comes back.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "GameFixture.h"
#include "Play.h"
#include "TestFiles.h"
#include "ai/Opponent.h"
#include "app/Names.h"
#include "app/PlayerView.h"
#include "arena/Arena.h"
#include "model/RaceCatalog.h"
#include "scenario/Recorder.h"
#include "scenario/RecordingPlatform.h"

namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------ arena games --

// A player's turns in a game, each the lines he answered in it, from his
// first to his `end`; the lines the arena or the game refused are left
// out. Those of his battle moves in the other player's turn count with his
// next turn.
using Turns = std::vector<std::vector<std::string>>;

// Each player's turns (A's, then B's) in the arena's trace of one game.
std::array<Turns, 2> turnsOf(const std::string& trace) {
    std::array<Turns, 2> turns{Turns(1), Turns(1)};
    static const std::regex line(R"(game \d+ \[\d+ ms\] ([AB]): (.*))");
    std::istringstream in(trace);
    std::vector<std::string>* last = nullptr;
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_match(text, m, line)) {
            Turns& mine = turns[m[1] == "A" ? 0 : 1];
            mine.back().push_back(m[2]);
            last = &mine.back();
            if (m[2] == "end") mine.emplace_back();
        } else if (text.rfind("  refused:", 0) == 0 && last && !last->empty()) {
            last->pop_back();
        }
    }
    return turns;
}

// The clicks on his panel's "Zaútočit" in a turn.
int attacks(const std::vector<std::string>& turn) {
    static const std::regex attack(R"(click p[12]\.Command3)");
    return static_cast<int>(std::count_if(turn.begin(), turn.end(), [](const std::string& l) {
        return std::regex_match(l, attack);
    }));
}

// A player that passes on what the arena tells him but the first year's
// rule: he is told the classic rule whatever holds.
class ToldClassic : public arena::Player {
  public:
    explicit ToldClassic(std::unique_ptr<arena::Player> player) : player_(std::move(player)) {}
    void begin(const arena::Header& header) override {
        arena::Header classic = header;
        classic.oneAttack = false;
        player_->begin(classic);
    }
    std::string decide(const arena::Prompt& prompt) override { return player_->decide(prompt); }
    void finish(const arena::Result& result) override { player_->finish(result); }

  private:
    std::unique_ptr<arena::Player> player_;
};

// What A did in the first years of a short match: the most attacks he made
// in a turn of the first year (his second turn: the year shows 1), and the
// most lines he answered in any turn, and the most waits of a second in one.
struct FirstYears {
    int mostAttacks = 0;
    std::size_t longestTurn = 0;
    long mostWaits = 0;  // waits of a second in a turn
    int games = 0;
};

class LevelsInTheArena : public ::testing::Test {
  protected:
    // `games` games of A against B, seats and race pairs in turn as the
    // arena's match has them, for three years each.
    FirstYears play(const std::string& a, const std::string& b, bool oneAttack, int games,
                    bool toldClassic = false) {
        FirstYears seen;
        const auto& races = game::RaceCatalog::entries();
        for (int n = 1; n <= games; ++n) {
            arena::GameSetup setup;
            setup.number = n;
            setup.seed = static_cast<std::uint64_t>(n) * 7919;
            setup.seatOfA = n % 2 == 1 ? 1 : 2;
            setup.raceA = races[static_cast<std::size_t>((n - 1) / 2 % 4)].key;
            setup.raceB = races[static_cast<std::size_t>((n - 1) / 8 % 4)].key;
            setup.maxYears = 3;
            setup.oneAttack = oneAttack;
            setup.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
            setup.dataDir = folder.path / "Data";
            std::ostringstream trace;
            setup.trace = &trace;
            std::unique_ptr<arena::Player> playerA = arena::makePlayer(a, {});
            if (toldClassic) playerA = std::make_unique<ToldClassic>(std::move(playerA));
            const auto playerB = arena::makePlayer(b, {});
            arena::playGame(setup, *playerA, *playerB, pictures);
            const Turns turns = turnsOf(trace.str())[0];
            if (turns.size() > 1) seen.mostAttacks = std::max(seen.mostAttacks, attacks(turns[1]));
            for (const auto& turn : turns) {
                seen.longestTurn = std::max(seen.longestTurn, turn.size());
                seen.mostWaits = std::max(seen.mostWaits,
                                          static_cast<long>(std::count(turn.begin(), turn.end(),
                                                                       std::string("wait 1000"))));
            }
            ++seen.games;
        }
        return seen;
    }

    testfiles::TempFolder folder{"levels-test"};
    forms::PictureFiles pictures;
};

// The first year's attacks of each level, under each rule; and what the
// one-attack rule does to a player who tries to attack again: the button
// stays disabled, and a computer told the classic rule spends its turn
// waiting for it (the arena ends the turn at its budget of 100 actions).
TEST_F(LevelsInTheArena, FirstYearAttacksByLevelAndRule) {
    struct Case {
        const char* a;
        const char* b;
        bool oneAttack;
        bool toldClassic;
        int leastAttacks, mostAttacks;  // A's most in a turn of the first year
        bool waits;                     // a turn of A's waits 20 times or more for the button
    };
    const Case cases[] = {
        {"computer:1", "random", false, false, 0, 0, false},
        {"computer:1", "greedy", false, false, 0, 0, false},
        {"computer:2", "random", false, false, 1, 1, false},
        {"computer:3", "random", false, false, 2, 100, false},
        {"computer", "greedy", false, false, 2, 100, false},
        {"computer:3", "random", true, false, 0, 1, false},
        {"computer:3", "greedy", true, false, 0, 1, false},
        {"computer:2", "random", true, false, 0, 1, false},
        {"greedy", "random", true, false, 0, 1, false},
        {"computer:3", "random", true, true, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " against " + c.b + (c.oneAttack ? ", one attack" : "") +
                     (c.toldClassic ? ", told the classic rule" : ""));
        const FirstYears seen = play(c.a, c.b, c.oneAttack, 16, c.toldClassic);
        EXPECT_GE(seen.mostAttacks, c.leastAttacks);
        EXPECT_LE(seen.mostAttacks, c.mostAttacks);
        EXPECT_EQ(seen.mostWaits >= 20, c.waits) << seen.mostWaits << " waits";
    }
}

// `computer` is the strongest level: the same games as `computer:3`.
TEST_F(LevelsInTheArena, ComputerIsTheMaster) {
    for (const bool oneAttack : {false, true}) {
        std::array<std::string, 2> traces;
        std::array<int, 2> winners{};
        for (std::size_t i = 0; i < 2; ++i) {
            arena::GameSetup setup;
            setup.seatOfA = 2;
            setup.raceA = "insecti";
            setup.raceB = "alieni";
            setup.maxYears = 30;
            setup.oneAttack = oneAttack;
            setup.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
            setup.dataDir = folder.path / "Data";
            std::ostringstream trace;
            setup.trace = &trace;
            const auto a = arena::makePlayer(i == 0 ? "computer" : "computer:3", {});
            const auto b = arena::makePlayer("computer:1", {});
            winners[i] = arena::playGame(setup, *a, *b, pictures).winner;
            traces[i] = trace.str();
        }
        EXPECT_EQ(winners[0], 1);
        EXPECT_TRUE(traces[0] == traces[1]) << "one attack: " << oneAttack;
    }
}

// The arena's players by name: the computer's levels, and names that are
// none, refused with why.
TEST(LevelsNames, TheArenaNamesTheLevels) {
    for (const char* good :
         {"computer", "computer:1", "computer:2", "computer:3", "computer:previous"})
        EXPECT_TRUE(arena::makePlayer(good, {})) << good;
    const std::pair<const char*, const char*> wrong[] = {
        {"computer:0",
         "no player computer:0 (the computer's levels are computer:1, computer:2 "
         "and computer:3, and computer:previous is the one before)"},
        {"computer:previous:3", "no player computer:previous:3 (the computer's levels"},
        {"computer:Previous", "no player computer:Previous (the computer's levels"},
        {"computer:4", "no player computer:4 (the computer's levels"},
        {"computer:x", "no player computer:x (the computer's levels"},
        {"computer:", "no player computer: (the computer's levels"},
        {"computer:01", "no player computer:01 (the computer's levels"},
        {"computer:1 ", "no player computer:1  (the computer's levels"},
        {"computer3",
         "no player computer3 (random, greedy, blitzer, seller, turtle, computer, "
         "computer:LEVEL, computer:previous or exec:COMMAND)"},
        {"previous", "no player previous (random"},
        {"Computer", "no player Computer (random"},
    };
    for (const auto& [name, why] : wrong) {
        try {
            arena::makePlayer(name, {});
            ADD_FAILURE() << name << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()).rfind(why, 0), 0u) << error.what();
        }
    }
}

// ------------------------------------------------ a game at the screen --

// The computer plays player 2 at the level chosen on the new-game window.
// Its money is about to run out: it has no mines, and the wage of its unit
// would take its money below nothing. The advanced player sells land to stay
// solvent; the master sells units it does not own, which brings money and
// takes wages away; the beginner does neither.
TEST(LevelsAtTheScreen, LandIsSoldToStaySolventButNotByTheBeginner) {
    struct Case {
        int level;
        bool sellsLand, sellsUnits;
    };
    const Case cases[] = {{1, false, false}, {2, true, false}, {3, false, true}};
    testfiles::TempFolder folder("levels-screen");
    for (const auto& [level, sells, sellsUnits] : cases) {
        SCOPED_TRACE("level " + std::to_string(level));
        const fs::path journal = folder.path / ("level" + std::to_string(level) + ".scenario");
        {
            forms::Scheduler clock;
            script::RecordingPlatform platform(clock, ZARVOKAN_TEST_PROGRAM_DIR, "");
            game::Game g(platform, clock);
            script::Recorder recorder(g, journal, "tests/unit/LevelsTest.cpp");
            ai::Opponent opponent(g);
            g.start();
            clock.advance(3000);
            click(g, g.window<game::MainMenuForm>().Command1);
            game::NewGameForm& d = g.window<game::NewGameForm>();
            fillNewGame(g, 0, 1);
            click(g, d.chkComputer);
            g.person().choose(d.lstLevel, level - 1);
            click(g, d.Command1);
            ASSERT_EQ(g.state().ComputerLevel, level);
            g.player(2).Mines = 0;
            g.player(2).Money = 3;
            clock.advance(1000);
            click(g, g.form("p1").control("Command1"));
            for (int i = 0; i < 500 && game::panelShown(g) != 1; ++i)
                clock.advance(std::max<std::int64_t>(opponent.step().value_or(100), 300));
            ASSERT_EQ(game::panelShown(g), 1);
            recorder.finish();
        }
        const std::string lines = testfiles::readBytes(journal);
        EXPECT_EQ(std::regex_search(lines, std::regex(R"(type p2Uzemi\.Text1 "-\d)")), sells)
            << lines;
        EXPECT_EQ(std::regex_search(lines, std::regex(R"(type p2Units\.Text\d "-)")), sellsUnits);
    }
}

// A turn that cannot end: the computer's money with its income would leave
// the 16-bit range (its units of a negative count bring it too much). Every
// level spends what is too much before it ends its turn, and the game goes
// on at player 1's panel; none waits for ever on a "Nový tah" that does
// nothing.
TEST(LevelsAtTheScreen, ATurnThatCannotEndIsSetRight) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        TestGame t;
        game::Game& g = t.game;
        forms::Scheduler& clock = t.clock;
        ai::Opponent opponent(g);
        t.startProgram();
        click(g, g.window<game::MainMenuForm>().Command1);
        game::NewGameForm& d = g.window<game::NewGameForm>();
        fillNewGame(g, 0, 0);
        click(g, d.chkComputer);
        g.person().choose(d.lstLevel, level - 1);
        click(g, d.Command1);
        g.player(2).Money = 30000;
        g.player(2).setUnitsOwned(1, "-3000");
        clock.advance(2000);
        ASSERT_GT(g.player(2).Money + g.player(2).MonthlyIncome, 32767);
        click(g, g.form("p1").control("Command1"));
        for (int i = 0; i < 2000 && game::panelShown(g) != 1; ++i)
            clock.advance(std::max<std::int64_t>(opponent.step().value_or(100), 1));
        EXPECT_EQ(game::panelShown(g), 1);
        EXPECT_FALSE(g.form("frmWiner").visible());
    }
}

// The computer plays itself, the master at both seats, under the one-attack
// rule chosen on the new-game window: its turns of the first year do not
// wait for an attack button that no longer comes back (a turn spends at
// most 100 actions, and the first player's second turn would).
TEST(LevelsAtTheScreen, TheComputerPlaysTheOneAttackRule) {
    forms::Scheduler clock;
    script::RecordingPlatform platform(clock, ZARVOKAN_TEST_PROGRAM_DIR, "");
    game::Game g(platform, clock);
    ai::Opponent opponent(g);
    g.start();
    clock.advance(3000);
    click(g, g.window<game::MainMenuForm>().Command1);
    game::NewGameForm& d = g.window<game::NewGameForm>();
    fillNewGame(g, 2, 0);
    click(g, d.chkComputer1);
    click(g, d.chkComputer);
    g.person().choose(d.lstLevel, 2);
    click(g, d.chkOneAttack);
    click(g, d.Command1);
    ASSERT_TRUE(g.state().OneAttack);
    const forms::Control& year = g.form("p1").control(game::names::panel::kYears);
    for (int i = 0; i < 1000 && year.text() != "2" && opponent.playing(); ++i)
        clock.advance(std::max<std::int64_t>(opponent.step().value_or(100), 1));
    EXPECT_EQ(year.text(), "2");
    // Four turns, none of them spent waiting for the button.
    EXPECT_GT(opponent.actions(), 10);
    EXPECT_LT(opponent.actions(), 4 * 90);
}

}  // namespace
