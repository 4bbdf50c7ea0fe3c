// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand-over between the players and the end of a peace.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using TurnTest = GameFixture;

TEST_F(TurnTest, NeitherPanelIsVisibleWhileTheHandOverBoxWaits) {
    newGame(0, 1);
    int boxes = 0;
    platform.setOnBox([&](const script::BoxRecord& box) {
        ++boxes;
        EXPECT_FALSE(game.window<game::PlayerPanel>(1).visible()) << box.text;
        EXPECT_FALSE(game.window<game::PlayerPanel>(2).visible()) << box.text;
    });
    clock.advance(2000);
    click(game.window<game::PlayerPanel>(1).Command1);
    EXPECT_TRUE(game.window<game::PlayerPanel>(2).visible());
    click(game.window<game::PlayerPanel>(2).Command1);
    EXPECT_TRUE(game.window<game::PlayerPanel>(1).visible());
    EXPECT_EQ(boxes, 2);
}

// A peace is held by the panel's peace label: visible while it holds, its
// text the year it ends in. The turn cycle ends it when the year counter,
// just advanced, reads the same text; until then nothing enables the attack.
TEST_F(TurnTest, PeaceEndsInItsYearAndOnlyByEquality) {
    newGame(0, 0);
    game::PlayerPanel& p1 = game.window<game::PlayerPanel>(1);
    game::PlayerPanel& p2 = game.window<game::PlayerPanel>(2);
    auto endRound = [&] {
        clock.advance(1000);
        click(p1.Command1);
        clock.advance(1000);
        click(p2.Command1);
    };
    endRound();
    endRound();
    ASSERT_EQ(game.player(1).YearsElapsed(), "2");
    // Peace until year 5 for player 1; a peace already passed for player 2.
    for (auto [panel, until] : {std::pair{&p1, "5"}, std::pair{&p2, "1"}}) {
        panel->lblMirDoKola.setText(until);
        panel->lblMirDoKola.show();
        panel->Label10.show();
        panel->Command3.disable();
    }
    endRound();
    endRound();
    EXPECT_EQ(game.player(1).YearsElapsed(), "4");
    EXPECT_TRUE(game.player(1).AtPeace());
    EXPECT_FALSE(game.player(1).AttackEnabled());
    endRound();
    EXPECT_EQ(game.player(1).YearsElapsed(), "5");
    EXPECT_FALSE(game.player(1).AtPeace());
    EXPECT_FALSE(p1.Label10.visible());
    EXPECT_TRUE(game.player(1).AttackEnabled());
    EXPECT_EQ(game.player(1).PeaceUntil(), "5");  // hiding keeps the text
    // Player 2's counter has passed his year: his peace never ends this way.
    for (int i = 0; i < 3; ++i)
        endRound();
    EXPECT_TRUE(game.player(2).AtPeace());
    EXPECT_FALSE(game.player(2).AttackEnabled());
}

// The year counter is a text advanced through a floating-point number: it
// has no 16-bit limit.
TEST_F(TurnTest, YearCounterPassesSixteenBits) {
    newGame(0, 0);
    game.window<game::PlayerPanel>(1).lbllet.setText("32767");
    clock.advance(1000);
    click(game.window<game::PlayerPanel>(1).Command1);
    EXPECT_EQ(game.player(1).YearsElapsed(), "32768");
}

// Every window of a player's pair other than his panel is his own: all that
// are up when he ends his turn are gone before the box names the next
// player, and exactly those come back with his panel. The shared windows
// stay as they are.
TEST_F(TurnTest, APlayersOwnWindowsLeaveWithHisTurnAndComeBackWithHisPanel) {
    newGame(0, 1);
    clock.advance(2000);
    const std::vector<std::string> own = game::Game::satellitesOf(1);
    ASSERT_GE(own.size(), 7u);
    for (const std::string& name : own) {
        EXPECT_EQ(game::Game::ownerOf(name), 1) << name;
        EXPECT_NE(name.find("p1"), std::string::npos) << name;
    }
    EXPECT_EQ(game::Game::satellitesOf(2).size(), own.size());
    // All of them up but the first, which he closed again.
    for (const std::string& name : own)
        game.form(name).show();
    game.form(own.front()).hide();
    game.form("frmRasy").show();

    int boxes = 0;
    platform.setOnBox([&](const script::BoxRecord& box) {
        ++boxes;
        for (const std::string& name : own)
            EXPECT_FALSE(game.form(name).visible()) << name << " during " << box.text;
        EXPECT_TRUE(game.form("frmRasy").visible()) << box.text;
    });
    click(game.window<game::PlayerPanel>(1).Command1);
    ASSERT_EQ(boxes, 1);
    for (const std::string& name : own)
        EXPECT_FALSE(game.form(name).visible()) << name;
    EXPECT_TRUE(game.form("frmRasy").visible());

    clock.advance(1000);
    click(game.window<game::PlayerPanel>(2).Command1);
    EXPECT_TRUE(game.window<game::PlayerPanel>(1).visible());
    EXPECT_FALSE(game.form(own.front()).visible()) << own.front();
    for (std::size_t i = 1; i < own.size(); ++i)
        EXPECT_TRUE(game.form(own[i]).visible()) << own[i];
}

// The attack button says which rule keeps it disabled: the first year, the
// attack already made this turn, a peace.
TEST_F(TurnTest, TheAttackButtonSaysWhyItIsDisabled) {
    newGame(0, 1);
    game::PlayerPanel& p1 = game.window<game::PlayerPanel>(1);
    clock.advance(1000);
    ASSERT_FALSE(p1.Command3.enabled());
    EXPECT_EQ(p1.Command3.whyDisabled(), "V prvním roce se útočit nedá.");
    for (int round = 0; round < 2; ++round) {
        click(p1.Command1);
        click(game.window<game::PlayerPanel>(2).Command1);
    }
    clock.advance(1000);
    ASSERT_TRUE(p1.Command3.enabled());
    click(p1.Command3);
    ASSERT_FALSE(p1.Command3.enabled());
    EXPECT_EQ(p1.Command3.whyDisabled(), "V tomto tahu už jste útočil.");
    p1.beginPeace("5");
    EXPECT_EQ(p1.Command3.whyDisabled(), "Platí mír do roku 5.");
}

}  // namespace
