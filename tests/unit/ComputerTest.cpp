// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent: chosen on the new-game window; its battle choices
// on small tables of stacks; a whole game against a person, played headless
// at the screen's pace and recorded, which is the scenario file
// tests/scenarios/computer_game.scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "Play.h"
#include "TestFiles.h"
#include "ai/Battle.h"
#include "ai/Opponent.h"
#include "app/Names.h"
#include "app/PlayerView.h"
#include "app/Referee.h"
#include "arena/Player.h"
#include "arena/Protocol.h"
#include "rules/Rules.h"
#include "scenario/Recorder.h"
#include "scenario/RecordingPlatform.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;

// A game headless at the screen, with the computer opponent ready.
struct Table {
    explicit Table(const fs::path& programDir, const std::optional<fs::path>& record = {})
        : platform(clock, programDir, ""), game(platform, clock) {
        if (record)
            recorder =
                std::make_unique<script::Recorder>(game, *record, "tests/unit/ComputerTest.cpp");
        opponent = std::make_unique<ai::Opponent>(game);
        game.start();
        clock.advance(3000);
        game.person().click(game.window<game::MainMenuForm>().Command1);
    }
    game::NewGameForm& dialog() { return game.window<game::NewGameForm>(); }

    forms::Scheduler clock;
    script::RecordingPlatform platform;
    game::Game game;
    std::unique_ptr<script::Recorder> recorder;
    std::unique_ptr<ai::Opponent> opponent;
};

// ------------------------------------------------------ the new-game choice --

// The choices of the new-game window beyond countries and races: the
// computer for either player or both (a country named for it when none is
// written), its level, and the first year's rule, as the game starts with
// them.
TEST(ComputerChoice, TheNewGameWindowsChoicesStartTheGame) {
    struct Case {
        const char* what;
        std::string written1, written2;  // the countries typed before the boxes
        int clicks1, clicks2;            // on "Za hráče 1/2 hraje počítač"
        int level;                       // the item chosen, -1: none chosen
        bool oneAttack;
        std::string name1, name2;  // the countries then
        std::array<bool, 2> seats;
        int levelPlayed;
    };
    const Case cases[] = {
        {"two people", "Čechy", "Morava", 0, 0, -1, false, "Čechy", "Morava", {false, false}, 2},
        {"player 2, named", "Čechy", "", 0, 1, -1, false, "Čechy", "Počítač", {false, true}, 2},
        {"a name written stays",
         "Čechy",
         "Morava",
         0,
         1,
         0,
         false,
         "Čechy",
         "Morava",
         {false, true},
         1},
        {"checked twice: two people",
         "Čechy",
         "",
         0,
         2,
         -1,
         false,
         "Čechy",
         "Počítač",
         {false, false},
         2},
        {"player 1", "", "Morava", 1, 0, 2, true, "Počítač", "Morava", {true, false}, 3},
        {"both: the computer plays itself",
         "",
         "",
         1,
         1,
         1,
         false,
         "Počítač",
         "Počítač",
         {true, true},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(ZARVOKAN_TEST_PROGRAM_DIR);
        game::NewGameForm& d = t.dialog();
        EXPECT_EQ(d.chkComputer.text(), "Za hráče 2 hraje počítač");
        EXPECT_EQ(d.chkComputer1.text(), "Za hráče 1 hraje počítač");
        EXPECT_EQ(d.lblLevel.text(), "Úroveň počítače:");
        EXPECT_EQ(d.lstLevel.items(),
                  (std::vector<std::string>{"Začátečník", "Pokročilý", "Mistr"}));
        EXPECT_EQ(d.lstLevel.selected(), 1);
        EXPECT_EQ(d.chkOneAttack.text(), "Jeden útok za kolo i v prvním roce");
        EXPECT_FALSE(d.chkComputer.checked() || d.chkComputer1.checked() ||
                     d.chkOneAttack.checked());
        forms::Person& person = t.game.person();
        if (!c.written1.empty()) person.type(d.txtName1, c.written1);
        if (!c.written2.empty()) person.type(d.txtName2, c.written2);
        for (int i = 0; i < c.clicks1; ++i)
            click(t.game, d.chkComputer1);
        for (int i = 0; i < c.clicks2; ++i)
            click(t.game, d.chkComputer);
        if (c.level >= 0) person.choose(d.lstLevel, c.level);
        if (c.oneAttack) click(t.game, d.chkOneAttack);
        EXPECT_EQ(d.txtName1.text(), c.name1);
        EXPECT_EQ(d.txtName2.text(), c.name2);
        person.choose(d.List1, 0);
        person.choose(d.List2, 1);
        click(t.game, d.Command1);
        ASSERT_FALSE(d.visible());
        EXPECT_EQ(t.game.state().ComputerSeats, c.seats);
        EXPECT_EQ(t.game.state().ComputerLevel, c.levelPlayed);
        EXPECT_EQ(t.game.state().OneAttack, c.oneAttack);
        // Player 1 is on: the computer plays him, or waits.
        EXPECT_EQ(t.opponent->seat(), c.seats[0] ? 1 : 0);
        EXPECT_EQ(t.opponent->step().has_value(), c.seats[0]);
        if (c.seats[0] || c.seats[1]) continue;
        // A game of two people: player 2's turn comes and nobody acts for him.
        click(t.game, t.game.form("p1").control("Command1"));
        t.clock.advance(2000);
        ASSERT_EQ(game::whoActs(t.game).seat, 2);
        EXPECT_EQ(t.opponent->step(), std::nullopt);
    }
}

// Both seats the computer's: it plays itself to the end, the boxes of its
// hand-overs closed at once, nothing told to a person who does not play.
TEST(ComputerChoice, WithBothSeatsItPlaysItselfToTheEnd) {
    Table t(ZARVOKAN_TEST_PROGRAM_DIR);
    game::NewGameForm& d = t.dialog();
    click(t.game, d.chkComputer1);
    click(t.game, d.chkComputer);
    t.game.person().choose(d.List1, 0);
    t.game.person().choose(d.List2, 2);
    click(t.game, d.Command1);
    ASSERT_EQ(t.game.state().ComputerSeats, (std::array<bool, 2>{true, true}));
    const forms::Form& winner = t.game.form("frmWiner");
    for (int round = 0; round < 40000 && !winner.visible(); ++round)
        t.clock.advance(std::max<std::int64_t>(t.opponent->step().value_or(100), 300));
    EXPECT_TRUE(winner.visible());
    // Both seats had their turns, year after year.
    EXPECT_GE(std::stoi(t.game.player(2).YearsElapsed()), 2);
    EXPECT_EQ(t.platform.boxesOpen(), 0);
    EXPECT_GT(t.opponent->actions(), 100);
    EXPECT_LE(t.opponent->refused() * 100, t.opponent->actions());
    for (const auto& box : t.platform.boxes())
        EXPECT_EQ(box.text.find("odehrál svůj tah"), std::string::npos) << box.text;
}

// -------------------------------------------------------- battle choices --

ai::BattlePosition position(std::initializer_list<std::pair<double, double>> side1,
                            std::initializer_list<std::pair<double, double>> side2) {
    ai::BattlePosition p;
    int n = 1;
    for (const auto& [strength, perUnit] : side1)
        p.stack(n++) = {strength, perUnit};
    n = 6;
    for (const auto& [strength, perUnit] : side2)
        p.stack(n++) = {strength, perUnit};
    return p;
}

TEST(ComputerBattle, TakesAWinningAssignmentWhereOneExists) {
    struct Case {
        const char* what;
        ai::BattlePosition position;
        int outcome;
        ai::Drop drop;  // the one drop that does it; {0, 0}: any drop
    };
    const std::vector<Case> cases{
        // The stronger army wins whatever it drops where; it keeps its
        // strong units: the weak stack takes the enemy's stack.
        {"stronger", position({{100, 10}, {40, 40}}, {{30, 3}}), 1, {0, 0}},
        // A stack of a negative count makes whoever attacks it stronger:
        // dropped on it the weak stack wins, on the strong one it loses.
        {"negative", position({{10, 10}}, {{-50, -5}, {30, 3}}), 1, {1, 6}},
        {"equal", position({{20, 2}}, {{20, 2}}), 0, {1, 6}},
        {"weaker", position({{10, 1}}, {{20, 2}, {5, 1}}), -1, {0, 0}},
    };
    ai::BattleSearch search;
    for (const Case& c : cases) {
        const ai::BattleChoice choice = search.choose(c.position, ai::UnitCosts{});
        EXPECT_EQ(choice.outcome, c.outcome) << c.what;
        EXPECT_TRUE(choice.exact) << c.what;
        if (c.drop.source != 0) {
            EXPECT_EQ(choice.drop, c.drop) << c.what;
        }
        const std::vector<ai::Drop> drops = ai::dropsOf(c.position);
        EXPECT_NE(std::find(drops.begin(), drops.end(), choice.drop), drops.end()) << c.what;
    }
}

// The stronger keeps more of his army by dropping so that his strong stacks
// survive: 100 against 30 leaves 70, two drops of his weak ones leave more of
// his total kept than the strong one fighting.
TEST(ComputerBattle, KeepsItsStrongUnits) {
    ai::BattleSearch search;
    const auto p = position({{100, 50}, {35, 5}}, {{30, 10}});
    const ai::BattleChoice choice = search.choose(p, ai::UnitCosts{});
    EXPECT_EQ(choice.outcome, 1);
    EXPECT_EQ(choice.drop, (ai::Drop{2, 6}));
}

// ------------------------------------------------------------ no peeking --

// The lines of the recorded file from the first `from` on, up to the next
// `to`.
std::string linesBetween(const fs::path& file, const std::string& from, const std::string& to) {
    std::istringstream in(testfiles::readBytes(file));
    std::string line, taken;
    bool on = false;
    while (std::getline(in, line)) {
        if (!on && line == from) on = true;
        if (on) taken += line + "\n";
        if (on && line == to) break;
    }
    return taken;
}

// What the enemy has and his windows show is hidden from the computer: with
// player 1 ten times as rich, with more land and mines, it plays its first
// turn action for action as it does against the poorer player 1. Changing
// its own values (which its panel shows) changes its turn: the comparison
// sees a difference where there is one.
TEST(ComputerFairness, PlaysFromItsOwnViewAlone) {
    testfiles::TempFolder folder("computer-fair");
    auto firstTurn = [&](const std::string& name, auto change) {
        const fs::path file = folder.path / name;
        {
            Table t(ZARVOKAN_TEST_PROGRAM_DIR, file);
            game::NewGameForm& d = t.dialog();
            t.game.person().type(d.txtName1, "Čechy");
            click(t.game, d.chkComputer);
            t.game.person().choose(d.List1, 2);
            t.game.person().choose(d.List2, 3);
            click(t.game, d.Command1);
            change(t.game);
            t.clock.advance(1000);
            click(t.game, t.game.form("p1").control("Command1"));
            for (int i = 0; i < 500 && game::panelShown(t.game) != 1; ++i)
                t.clock.advance(std::max<std::int64_t>(t.opponent->step().value_or(100), 300));
            EXPECT_EQ(game::panelShown(t.game), 1) << name;
            t.recorder->finish();
        }
        const std::string turn = linesBetween(file, "click p1.Command1", "click p2.Command1");
        EXPECT_NE(turn.find("click p2.Command1"), std::string::npos) << turn;
        return turn;
    };
    const std::string plain = firstTurn("plain.scenario", [](game::Game&) {});
    const std::string richEnemy = firstTurn("rich.scenario", [](game::Game& g) {
        g.player(1).Money = 5000;
        g.player(1).Territory = 900;
        g.player(1).Mines = 20;
    });
    const std::string richSelf =
        firstTurn("self.scenario", [](game::Game& g) { g.player(2).Money = 5000; });
    EXPECT_EQ(plain, richEnemy);
    EXPECT_NE(plain, richSelf);
}

// An army the computer cannot see is not attacked blind. Player 1 raises an
// army past what his unit window's 16-bit total holds: the message window
// says so, and the computer's espionage window goes on showing his army as
// it was. In its year-1 turn, when the classic rule lets it attack again and
// again, the master (whose own army is many times the one its espionage
// shows) does not attack that army; the same army, small enough to be seen,
// it attacks.
TEST(ComputerJudgement, AnArmyItCannotSeeIsNotAttackedBlind) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "seen");
        Table t(ZARVOKAN_TEST_PROGRAM_DIR);
        game::NewGameForm& d = t.dialog();
        t.game.person().type(d.txtName1, "Čechy");
        click(t.game, d.chkComputer);
        t.game.person().choose(d.lstLevel, 2);
        t.game.person().choose(d.List1, 0);
        t.game.person().choose(d.List2, 0);
        click(t.game, d.Command1);
        // Its turn, to player 1's panel or to the end of the game.
        auto playItsTurn = [&] {
            click(t.game, t.game.form("p1").control("Command1"));
            for (int i = 0;
                 i < 2000 && game::panelShown(t.game) != 1 && !t.game.form("frmWiner").visible();
                 ++i)
                t.clock.advance(std::max<std::int64_t>(t.opponent->step().value_or(100), 1));
        };
        t.clock.advance(1000);
        playItsTurn();
        ASSERT_EQ(game::panelShown(t.game), 1);
        ASSERT_NE(t.game.existing("p2Spionaz"), nullptr);
        // Player 1's year-1 turn: 2500 (hidden) or 50 units of type 1, and
        // the money to pay their wages.
        t.game.player(1).Money = 20000;
        t.game.player(1).setUnitsOwned(1, hidden ? "2500" : "50");
        t.clock.advance(2000);
        const std::string notice =
            game::names::messages::outOfRange(game::names::messages::armyStrength(1));
        ASSERT_EQ(t.game.form("frmMsg").control("lblText").text() == notice, hidden);
        const int landBefore = t.game.player(1).Territory;
        playItsTurn();
        // Blind, it would have lost its army, and a share of its land, to
        // an army this large; seen, the blitz takes all of player 1's land.
        if (hidden) {
            EXPECT_EQ(game::panelShown(t.game), 1);
            EXPECT_EQ(t.game.player(1).Territory, landBefore);
        } else {
            EXPECT_TRUE(rules::lostByLand(t.game.player(1).Territory));
        }
    }
}

// -------------------------------------------- a game against the computer --

// A person at seat 1 plays as the arena's greedy player would, through the
// same referee; the computer is the opponent at the screen, asked as the app
// asks it, every 300 ms of the game clock. The game is recorded.
struct Match {
    long personActions = 0;
    long steps = 0;
    std::string winner;
};

Match playAgainstGreedy(Table& t, int level) {
    game::NewGameForm& d = t.dialog();
    forms::Person& person = t.game.person();
    person.type(d.txtName1, "Čechy");
    click(t.game, d.chkComputer);
    if (level != 2) person.choose(d.lstLevel, level - 1);
    person.choose(d.List1, 0);
    person.choose(d.List2, 1);
    click(t.game, d.Command1);

    auto greedy = arena::makePlayer("greedy", {});
    arena::Header header;
    header.seat = 1;
    header.country = "Čechy";
    header.enemyCountry = "Počítač";
    header.race = t.game.player(1).Race;
    header.enemyRace = t.game.player(2).Race;
    greedy->begin(header);

    Match m;
    const forms::Form& winner = t.game.form("frmWiner");
    for (int round = 0; round < 20000 && !winner.visible(); ++round) {
        if (const auto wait = t.opponent->step()) {
            ++m.steps;
            t.clock.advance(std::max<std::int64_t>(*wait, 300));
            continue;
        }
        const game::Turn turn = game::whoActs(t.game);
        if (turn.seat != 1) {
            t.clock.advance(100);
            continue;
        }
        arena::Prompt prompt;
        prompt.mode = turn.mode;
        prompt.clock = t.clock.now();
        prompt.actionsLeft = 100;
        prompt.timeLeft = 60000;
        prompt.view = game::viewOf(t.game, 1);
        const auto read = arena::readAction(greedy->decide(prompt));
        ++m.personActions;
        const auto* command = std::get_if<script::Command>(&read);
        if (command && command->verb == "wait") {
            t.clock.advance(std::stoll(command->value.value_or("0")));
            continue;
        }
        if (command) {
            const auto action = game::judge(t.game, 1, turn.mode, ai::replyOf(t.game, 1, *command));
            if (const auto* a = std::get_if<forms::Action>(&action)) person.act(*a);
        }
        t.clock.advance(300);
    }
    if (winner.visible()) m.winner = t.game.form("frmWiner").control("lblWinner").text();
    return m;
}

class ComputerGame : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder_.path / "Data");
        fs::copy(fs::path(ZARVOKAN_TEST_PROGRAM_DIR) / "Pictures", folder_.path / "Pictures",
                 fs::copy_options::recursive);
    }
    fs::path programDir() const { return folder_.path; }
    testfiles::TempFolder folder_{"computer-game"};
};

// The computer at each level against the greedy player at the screen: it
// acts on nothing it may not, the advanced and the master beat him, and the
// game recorded is a scenario file of the suite, byte for byte: the
// computer plays the same game each time, and a change in how it plays
// shows there (record it again with this test's file, after looking at the
// new game).
TEST_F(ComputerGame, PlaysAPersonAtTheScreenAtEachLevelAndIsRecordedAsThePersonsActions) {
    struct Level {
        int level;
        const char* file;
    };
    for (const Level& level :
         {Level{1, "computer_game_beginner.scenario"}, Level{2, "computer_game.scenario"},
          Level{3, "computer_game_master.scenario"}}) {
        SCOPED_TRACE(level.file);
        const fs::path file = programDir() / level.file;
        Match m;
        {
            Table t(programDir(), file);
            m = playAgainstGreedy(t, level.level);
            EXPECT_EQ(t.game.state().ComputerLevel, level.level);
            EXPECT_FALSE(m.winner.empty()) << "no winner";
            if (level.level >= 2) {
                EXPECT_EQ(m.winner.rfind("Počítač", 0), 0u) << m.winner;
            }
            EXPECT_GT(t.opponent->actions(), 20);
            EXPECT_LE(t.opponent->refused() * 100, t.opponent->actions())
                << t.opponent->refused() << " of " << t.opponent->actions() << " refused";
            t.recorder->finish();
            ASSERT_FALSE(t.recorder->failed());
        }
        std::ostringstream out;
        script::RunOptions options;
        options.programDir = programDir();
        options.out = &out;
        script::Driver headless;
        EXPECT_EQ(script::runScenarioFiles({file}, options, headless), 0) << out.str();

        const fs::path suite = fs::path(ZARVOKAN_SOURCE_DIR) / "tests" / "scenarios" / level.file;
        const fs::path fresh = fs::temp_directory_path() / level.file;
        EXPECT_TRUE(testfiles::readBytes(file) == testfiles::readBytes(suite))
            << "the computer played another game than " << suite << "; the new one is " << fresh;
        if (testfiles::readBytes(file) != testfiles::readBytes(suite)) {
            std::error_code ignored;
            fs::copy_file(file, fresh, fs::copy_options::overwrite_existing, ignored);
        }
    }
}

}  // namespace
