// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a game, which the winner window draws: what each player's
// panel and unit window showed as he ended each turn, and at the end the
// winner window's own table; the same whether the game is played, or its
// journal or its scenario replayed.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "TestFiles.h"
#include "app/Game.h"
#include "app/History.h"
#include "app/Winner.h"
#include "journal/Continue.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;
using game::History;

const fs::path kScenarios = ZARVOKAN_SCENARIOS_DIR;

struct Expected {
    double year;
    const char* money;
    const char* territory;
    const char* strength;
};

void expectPoints(const History::Player& player, const std::vector<Expected>& expected) {
    ASSERT_EQ(player.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(player.points[i].year, expected[i].year);
        EXPECT_EQ(player.points[i].money, expected[i].money);
        EXPECT_EQ(player.points[i].territory, expected[i].territory);
        EXPECT_EQ(player.points[i].strength, expected[i].strength);
    }
}

// A scenario played a command at a time, and the history its game keeps.
struct Watched {
    explicit Watched(const std::string& name)
        : scenario(script::parseScenario(testfiles::readBytes(kScenarios / (name + ".scenario")))) {
        options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        options.out = &out;
        run = std::make_unique<script::Playthrough>(name, options, headless, totals);
    }
    const History& history() const { return run->game()->history(); }
    // Plays the lines up to the first that reads `line`, and that one too
    // where `through`.
    void playUpTo(const std::string& line, bool through) {
        std::size_t& i = next;
        while (i < scenario.commands.size() && script::lineOf(scenario.commands[i]) != line)
            ASSERT_TRUE(run->step(scenario.commands[i++]));
        ASSERT_LT(i, scenario.commands.size()) << "no line " << line;
        if (through) {
            ASSERT_TRUE(run->step(scenario.commands[i++]));
        }
    }
    std::size_t next = 0;
    const script::ParsedScenario scenario;
    script::RunOptions options;
    std::ostringstream out;
    script::Driver headless;
    script::RunTotals totals;
    std::unique_ptr<script::Playthrough> run;
};

// Player 1 sells land, buys 690 units and goes below -10 by his income at
// his second end of turn: Morava wins in player 2's second year.
TEST(History, AScriptedGameYearByYearEndsWithTheWinnerWindowsTable) {
    Watched w("defeat_money");
    ASSERT_FALSE(w.scenario.error);
    // Before the game began there is no history.
    ASSERT_TRUE(w.run->step(w.scenario.commands.front()));
    EXPECT_TRUE(w.history().players()[0].points.empty());
    for (std::size_t i = 1; i < w.scenario.commands.size(); ++i)
        ASSERT_TRUE(w.run->step(w.scenario.commands[i]));
    ASSERT_EQ(w.totals.failed, 0) << w.out.str();

    const auto players = w.history().players();
    EXPECT_EQ(players[0].country, "Čechy");
    EXPECT_EQ(players[1].country, "Morava");
    // Each end of turn: what the panel showed as it was ended (the income
    // not yet paid). Last: the winner window's table.
    expectPoints(
        players[0],
        {{0, "3370", "200", "6910"}, {1, "-10", "200", "6910"}, {2, "-3390", "200", "6910"}});
    expectPoints(players[1], {{0, "50", "500", "15"}, {1, "125", "500", "15"}});
    for (int p = 1; p <= 2; ++p) {
        const History::Point& last = players[static_cast<std::size_t>(p - 1)].points.back();
        const std::string n = std::to_string(p);
        EXPECT_EQ(last.money,
                  script::readProperty(*w.run->game(), "frmWiner", "lblPenez" + n, "text"));
        EXPECT_EQ(last.territory,
                  script::readProperty(*w.run->game(), "frmWiner", "lblUzemi" + n, "text"));
        EXPECT_EQ(last.strength,
                  script::readProperty(*w.run->game(), "frmWiner", "lblVS" + n, "text"));
    }

    // The scenario replayed, and the journal of the game played through it:
    // the same history.
    testfiles::TempFolder home("zarvokan-history");
    script::JournalFolder journals(home.path);
    const script::RunOptions& plain = w.options;
    ASSERT_EQ(script::playScript(kScenarios / "defeat_money.scenario", plain, w.headless, &journals,
                                 false, false),
              0);
    for (const fs::path& file : {kScenarios / "defeat_money.scenario", journals.current()}) {
        SCOPED_TRACE(file.string());
        std::string why;
        const auto replayed = script::historyOf(file, plain, &why);
        ASSERT_TRUE(replayed) << why;
        for (std::size_t p = 0; p < 2; ++p) {
            EXPECT_EQ((*replayed)[p].country, players[p].country);
            ASSERT_EQ((*replayed)[p].points.size(), players[p].points.size());
            for (std::size_t i = 0; i < players[p].points.size(); ++i) {
                EXPECT_EQ((*replayed)[p].points[i].year, players[p].points[i].year);
                EXPECT_EQ((*replayed)[p].points[i].money, players[p].points[i].money);
            }
        }
    }
    std::string why;
    EXPECT_FALSE(script::historyOf(home.path / "none.scenario", plain, &why));
    EXPECT_NE(why.find("none.scenario"), std::string::npos);
}

// A turn that cannot end (the money would overflow) leaves no point.
TEST(History, ATurnThatDidNotEndLeavesNoPoint) {
    Watched w("turn_money_out_of_range");
    ASSERT_FALSE(w.scenario.error);
    std::size_t i = 0;
    for (; script::lineOf(w.scenario.commands[i]) != "type p1Uzemi.Text1 1"; ++i)
        ASSERT_TRUE(w.run->step(w.scenario.commands[i]));
    // Only the point of the year still running: no turn of player 1 ended.
    auto players = w.history().players();
    ASSERT_EQ(players[0].points.size(), 1u);
    EXPECT_EQ(players[0].points[0].year, 0);
    for (; i < w.scenario.commands.size(); ++i)
        ASSERT_TRUE(w.run->step(w.scenario.commands[i]));
    ASSERT_EQ(w.totals.failed, 0) << w.out.str();
    players = w.history().players();
    ASSERT_EQ(players[0].points.size(), 2u);
    EXPECT_EQ(players[0].points[0].year, 0);
    EXPECT_EQ(players[0].points[1].year, 1);
}

// The winner window's "Průběh hry" opens the history window through the
// person, showing the game's history; while it is up it follows the winner
// window's table, which the beaten player's tick writes anew; its OK,
// Return, Escape and close box close it, and the winner window stays.
TEST(History, TheWinnersButtonOpensTheHistoryWindowWhichFollowsTheGameAndClosesByItsKeys) {
    Watched w("history_window");
    ASSERT_FALSE(w.scenario.error);
    w.playUpTo("click frmWiner.cmdPrubeh", false);
    game::Game& played = *w.run->game();
    EXPECT_EQ(played.existing("frmPrubeh"), nullptr);
    w.playUpTo("click frmWiner.cmdPrubeh", true);
    const auto& window = played.window<game::HistoryForm>();
    ASSERT_TRUE(window.visible());
    EXPECT_EQ(window.lines(), played.history().players());
    EXPECT_EQ(window.lines()[0].country, "Čechy");
    EXPECT_EQ(window.lines()[1].country, "Morava");
    expectPoints(window.lines()[0], {{0, "32130", "99", "10"}});
    expectPoints(window.lines()[1], {{0, "50", "500", "15"}});

    // One more square metre sold after the end: the winner window says 98,
    // and so does the history within the second.
    w.playUpTo("shot later", true);
    expectPoints(window.lines()[0], {{0, "32210", "98", "10"}});
    EXPECT_EQ(window.lines(), played.history().players());

    forms::Person& person = played.person();
    auto& form = played.form("frmPrubeh");
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"Return", [&] { person.pressReturn(form); }},
        {"Escape", [&] { person.pressEscape(form); }},
        {"the close box", [&] { person.pressCloseBox(form); }},
        {"OK", [&] { person.click(form.control("Command1")); }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(form.visible());
        close();
        EXPECT_FALSE(form.visible());
        EXPECT_TRUE(played.form("frmWiner").visible());
        EXPECT_FALSE(played.ended());
        ASSERT_TRUE(person.click(played.form("frmWiner").control("cmdPrubeh")));
    }
    // While the history is up, the beaten player's ticks go on declaring
    // the winner: the winner window is not brought in front of it.
    struct Raises : forms::FormObserver {
        int raised = 0;
        void controlChanged(forms::Control&, forms::Prop) override {}
        void formVisibilityChanged(forms::Form&) override {}
        void formRaised(forms::Form&) override { ++raised; }
    } raises;
    forms::Form& winner = played.form("frmWiner");
    winner.setObserver(&raises);
    played.scheduler().advance(3000);
    EXPECT_EQ(raises.raised, 0);
    winner.setObserver(nullptr);
    // Return on the winner window opens the history; it never ends the game.
    person.click(form.control("Command1"));
    person.pressReturn(winner);
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(played.ended());

    // The scenario's own OK and the end of the game.
    for (std::size_t& i = w.next; i < w.scenario.commands.size(); ++i)
        ASSERT_TRUE(w.run->step(w.scenario.commands[i]));
    EXPECT_EQ(w.totals.failed, 0) << w.out.str();
}

}  // namespace
