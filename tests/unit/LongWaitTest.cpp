// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A scenario's wait passes over whatever repeats itself: it leaves the game
// exactly as the clock run tick by tick leaves it, and a wait of nearly a
// hundred years takes a moment.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>

#include "TestFiles.h"
#include "app/Game.h"
#include "scenario/Scenario.h"
#include "scenario/Snapshot.h"

namespace {

// A new game, from the menu, and its first turn.
const std::string kNewGame =
    "start\nwait 3000\nclick frmMain.Command1\ntype frmNewGame.txtName1 Čechy\n"
    "type frmNewGame.txtName2 Morava\nselect frmNewGame.List1 0\nselect frmNewGame.List2 1\n"
    "click frmNewGame.Command1\nwait 1500\n";

// A scenario played a line at a time in a game of its own.
struct Played {
    explicit Played(const std::string& text) {
        options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        options.out = &out;
        run = std::make_unique<script::Playthrough>("long-wait", options, headless, totals);
        const script::ParsedScenario parsed = script::parseScenario(text);
        EXPECT_FALSE(parsed.error);
        for (const script::Command& c : parsed.commands)
            EXPECT_TRUE(run->step(c)) << script::lineOf(c);
    }
    game::Game& game() const { return *run->game(); }
    std::string state() const { return script::snapshot(game(), *run->platform()); }
    // The wait as a scenario line runs it.
    void wait(std::int64_t ms) {
        EXPECT_TRUE(run->step(script::makeCommand("wait", {}, std::to_string(ms))));
    }

    script::RunOptions options;
    std::ostringstream out;
    script::Driver headless;
    script::RunTotals totals;
    std::unique_ptr<script::Playthrough> run;
};

TEST(LongWait, EndsAsTheClockRunTickByTickEnds) {
    const std::int64_t hour = 3600 * 1000;
    const struct {
        const char* what;
        std::string scenario;
        std::int64_t wait;
    } cases[] = {
        {"the splash, then the menu", "start\n", hour + 1},
        {"the pause screen blinking", "start\nwait 3000\nhold 1500\nclick frmMain.Option1\n",
         hour + 500},
        {"a game, the panels ticking", kNewGame, hour + 250},
        {"a general's window and the unit screen ticking too",
         kNewGame + "click p1.Command12\ntype p1General.Text1 Novák\nclick p1General.Command3\n",
         hour + 750},
        {"a battle waiting for its first move",
         kNewGame + "click p1.Command1\nclick p2.Command1\nclick p1.Command3\n", hour + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Played slow(c.scenario);
        Played fast(c.scenario);
        ASSERT_EQ(slow.state(), fast.state());
        slow.game().scheduler().advance(c.wait);
        fast.wait(c.wait);
        EXPECT_EQ(fast.game().scheduler().now(), slow.game().scheduler().now());
        EXPECT_EQ(fast.game().scheduler().nextDue(), slow.game().scheduler().nextDue());
        EXPECT_EQ(fast.state(), slow.state());
        // And the clock goes on alike: every timer at the same phase.
        slow.game().scheduler().advance(2345);
        fast.game().scheduler().advance(2345);
        EXPECT_EQ(fast.state(), slow.state());
        EXPECT_EQ(fast.out.str(), slow.out.str());
    }
}

// The wait of a journal left near the end of the clock's hundred years: a
// game in progress, its panels ticking, waits 99 years in a few seconds at
// most (tick by tick, it took some twenty minutes).
TEST(LongWait, NinetyNineYearsOfAGameTakeAMoment) {
    Played game(kNewGame);
    const std::int64_t years = 99LL * 36525 / 100 * 24 * 3600 * 1000;
    const auto started = std::chrono::steady_clock::now();
    game.wait(years);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(game.game().scheduler().now(), 4500 + years);
    // The panels settle within their first ticks: the game an hour on, run
    // tick by tick, is the game 99 years on (both waits whole seconds).
    Played hour(kNewGame);
    hour.game().scheduler().advance(3600 * 1000);
    EXPECT_EQ(game.state(), hour.state());
    EXPECT_TRUE(game.game().form("p1").visible());
    EXPECT_EQ(game.totals.failed, 0);
    EXPECT_EQ(game.out.str(), "");
}

}  // namespace
