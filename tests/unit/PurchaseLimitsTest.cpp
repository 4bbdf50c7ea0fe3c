// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Purchases whose 16-bit values would overflow are refused as a whole, with
// a reason; nothing wraps around.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "economy/BuildingScreen.h"
#include "economy/LandScreens.h"
#include "economy/UnitScreen.h"
#include "economy/UpgradeScreen.h"

namespace {

class PurchaseLimitsTest : public GameFixture {
  protected:
    void SetUp() override {
        newGame(0, 0);
        me().Money = 30000;
        clock.advance(1000);
    }
    game::PlayerState& me() { return game.player(1); }
    std::string message() { return game.window<game::MessageForm>().lblText.text(); }
    game::PlayerPanel& panel() { return game.window<game::PlayerPanel>(1); }
};

TEST_F(PurchaseLimitsTest, HousingPastTheLimit) {
    me().HousingTotal = 32760;
    click(panel().Command6);  // his building screen
    click(game.window<game::BuildingScreen>(1).row(5).buy);
    EXPECT_EQ(message(), "Tuto budovu nelze koupit: hodnota by přesáhla rozsah -32768 až 32767.");
    EXPECT_EQ(me().HousingTotal, 32760);
    EXPECT_EQ(me().Money, 30000);
    EXPECT_EQ(me().Territory, 500);
    EXPECT_EQ(me().BuildingsOwned(5), "0");
    // With room below the limit the same purchase goes through.
    me().HousingTotal = 32757;
    click(game.window<game::BuildingScreen>(1).row(5).buy);
    EXPECT_EQ(me().HousingTotal, 32767);
    EXPECT_EQ(me().BuildingsOwned(5), "1");
}

TEST_F(PurchaseLimitsTest, MinesPastTheLimit) {
    me().Mines = 32767;
    click(panel().Command4);  // his mine screen
    clock.advance(1000);      // the mine screen has seen a count; its land fits
    click(game.window<game::MineScreen>(1).Command1);
    EXPECT_EQ(message(), "Tento důl nelze koupit: hodnota by přesáhla rozsah -32768 až 32767.");
    EXPECT_EQ(me().Mines, 32767);
    EXPECT_EQ(me().Money, 30000);
}

struct UpgradeCase {
    const char* name;
    int slot;
    int wage;
    const char* strength;
};

TEST_F(PurchaseLimitsTest, UpgradesPastTheLimit) {
    const UpgradeCase cases[] = {
        {"doubled wage", 1, 20000, "15"},
        {"doubled strength", 2, 5, "16384"},
    };
    click(panel().Command10);  // his upgrade screen
    game::UpgradeScreen& upgrades = game.window<game::UpgradeScreen>(1);
    clock.advance(500);
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        me().WagePerUnit = static_cast<game::int16>(c.wage);
        game.window<game::UnitScreen>(1).row(c.slot).strength.setText(c.strength);
        click(upgrades.row(c.slot).upgrade);
        EXPECT_EQ(message(),
                  "Toto křížení nelze provést: hodnota by přesáhla rozsah -32768 až 32767.");
        EXPECT_EQ(me().WagePerUnit, c.wage);
        EXPECT_EQ(me().UnitStrength(c.slot), c.strength);
        EXPECT_EQ(me().Money, 30000);
        EXPECT_TRUE(upgrades.row(c.slot).upgrade.enabled());
    }
}

// A refresh value out of range is told once; once it fits again, a new
// overflow is told again.
TEST_F(PurchaseLimitsTest, OutOfRangeNoticeComesOncePerOverflow) {
    game::UnitScreen& units = game.window<game::UnitScreen>(1);
    const int before = platform.beeps();
    units.row(1).strength.setText("40000");
    clock.advance(2000);
    EXPECT_EQ(platform.beeps(), before + 1);
    EXPECT_EQ(message(),
              "Hodnota „Bojová síla jednotky 1 hráče 1“ je mimo rozsah -32768 až 32767, zůstává "
              "její poslední platná hodnota.");
    EXPECT_EQ(units.lblVS.text(), "15");
    units.row(1).strength.setText("20");
    clock.advance(1000);
    EXPECT_EQ(units.lblVS.text(), "20");
    units.row(1).strength.setText("-40000");
    clock.advance(1000);
    EXPECT_EQ(platform.beeps(), before + 2);
    EXPECT_EQ(units.lblVS.text(), "20");
}

}  // namespace
