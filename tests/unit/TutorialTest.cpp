// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tutorial panel: what its creation sets and leaves, and its warnings in
// place of a defeat, also while it is hidden during a later game.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "economy/BuildingScreen.h"
#include "economy/UnitScreen.h"
#include "tutorial/TutorialPanel.h"

namespace {

using TutorialTest = GameFixture;

constexpr const char* kWarning = "A nyní by jste prohrál";

// Through the menu and the introduction, the way a player opens it; from
// the tutorial itself its title brings the menu.
game::TutorialPanel& openTutorial(game::Game& game) {
    if (const forms::Form* open = game.existing("frmTut"); open && open->visible())
        click(game, game.window<game::TutorialPanel>().lblNazevZeme);
    click(game, game.window<game::MainMenuForm>().Command8);
    click(game, game.window<game::IntroForm>().Command1);
    return game.window<game::TutorialPanel>();
}

// The creation writes the Animalite screens and fields, then the hint; it
// leaves counts, buildings, flags and the race as they were, and runs once.
TEST_F(TutorialTest, CreationWritesTheAnimaliteValuesAndNothingElse) {
    test.startProgram();
    game.window<game::UnitScreen>(1).row(2).owned.setText("3");
    game.window<game::UnitScreen>(1).row(4).buy.enable();
    game.window<game::BuildingScreen>(1).row(5).owned.setText("2");
    game.window<game::BuildingScreen>(1).row(1).buy.disable();
    game.player(1).GeneralPoints = 6;
    game.player(1).Race = "insecti";
    platform.setOnBox([&](const script::BoxRecord&) {
        // The hint comes after every value is in place.
        EXPECT_EQ(game.player(1).SpyCost, 25);
        EXPECT_EQ(game.player(1).UnitName(5), "Medvěd");
        EXPECT_EQ(game.player(1).BuildingTerritory(3), "60");
        EXPECT_NE(game.player(1).UnitIcon(1), nullptr);
    });
    openTutorial(game);
    ASSERT_EQ(platform.boxes().size(), 1u);
    const game::PlayerState& p1 = game.player(1);
    EXPECT_EQ(p1.WagePerUnit, 5);
    EXPECT_EQ(p1.Territory, 500);
    EXPECT_EQ(p1.MinePrice, 300);
    EXPECT_EQ(p1.MineYield, 20);
    EXPECT_EQ(p1.Mines, 4);
    EXPECT_EQ(p1.Money, 50);
    EXPECT_EQ(p1.TerritoryPrice, 100);
    EXPECT_EQ(p1.HousingTotal, 10);
    EXPECT_EQ(p1.HousingPerBuilding, 10);
    EXPECT_EQ(p1.UnitsOwned(2), "3");
    EXPECT_TRUE(p1.UnitBuyEnabled(4));
    EXPECT_EQ(p1.BuildingsOwned(5), "2");
    EXPECT_FALSE(p1.BuildingBuyEnabled(1));
    EXPECT_EQ(p1.GeneralPoints, 6);
    EXPECT_EQ(p1.Race, "insecti");
    EXPECT_EQ(game.existing("p1"), nullptr);  // player 1's own panel is not needed

    game.player(1).Money = 7;
    openTutorial(game);
    EXPECT_EQ(platform.boxes().size(), 1u);
    EXPECT_EQ(game.player(1).Money, 7);
}

// Each condition warns on every tick it holds: twice a second when both do.
TEST_F(TutorialTest, EachDefeatConditionWarnsEverySecond) {
    test.startProgram();
    openTutorial(game);
    clock.advance(1000);
    const int before = platform.beeps();
    game.player(1).Territory = 99;
    game.player(1).Money = -11;
    clock.advance(1000);  // shown
    EXPECT_EQ(platform.beeps(), before);
    clock.advance(3000);
    EXPECT_EQ(platform.beeps(), before + 6);
    EXPECT_EQ(game.window<game::MessageForm>().lblText.text(), kWarning);
    game.player(1).Money = -10;
    clock.advance(2000);
    EXPECT_EQ(platform.beeps(), before + 6 + 2 + 1);  // one tick still shows -11
    EXPECT_EQ(game.existing("frmWiner"), nullptr);
}

// Left, the tutorial's tick goes on and follows player 1 into a real game:
// when he loses, the real defeat and the tutorial's warning both come.
TEST_F(TutorialTest, TheHiddenTickWarnsDuringALaterGame) {
    test.startProgram();
    game::TutorialPanel& tutorial = openTutorial(game);
    click(tutorial.Command13);
    ASSERT_FALSE(tutorial.visible());
    newGame(1, 0);
    clock.advance(2000);
    const int before = platform.beeps();
    EXPECT_EQ(tutorial.lblpenez.text(), "50");
    game.player(1).Territory = 90;
    clock.advance(3000);
    EXPECT_TRUE(game.window<game::WinnerForm>().visible());
    EXPECT_EQ(game.window<game::WinnerForm>().lblWinner.text(), "Morava je vítězná země!!!");
    EXPECT_EQ(platform.beeps(), before + 2);  // shown at the first tick, warned at two
    EXPECT_EQ(game.window<game::MessageForm>().lblText.text(), kWarning);
    EXPECT_FALSE(tutorial.visible());
}

}  // namespace
