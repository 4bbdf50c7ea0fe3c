// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The battle log's wording: counts rounded for reading, the line of an
// attack for each way it can end, and the account of a battle's cost.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "combat/BattleLog.h"

namespace {

using game::LoggedStack;

TEST(BattleLog, CountsAreRoundedToOneDecimalAfterAComma) {
    const struct {
        double count;
        const char* shown;
    } cases[] = {
        {0, "0"},         {12, "12"},
        {10.5, "10,5"},   {1.0 / 3, "0,3"},
        {2.0 / 3, "0,7"}, {9.96, "10"},
        {0.04, "<0,1"},   {-1.5, "−1,5"},
        {1e300, "∞"},     {std::numeric_limits<double>::quiet_NaN(), "?"},
    };
    // SCOPED_TRACE prints the count, so a failure names the case that broke.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(game::readableCount(c.count), c.shown);
    }
}

TEST(BattleLog, AnAttacksLineSaysWhoFellAndWhatIsLeft) {
    const LoggedStack bears{"Čechy", "Medvěd", 12, 600};
    const LoggedStack radiotons{"Morava", "Radioton", 3, 75};
    // When the defender falls, the fourth stack given is what is left of the attacker.
    EXPECT_EQ(game::attackLine(bears, radiotons, game::Fallen::Defender,
                               {"Čechy", "Medvěd", 10.5, 525}, ""),
              "Čechy: 12 × Medvěd (600) útočí na Morava: 3 × Radioton (75) – oddíl Radioton "
              "zničen, zbývá 10,5 × Medvěd (525)");
    // A non-empty last argument appends "; znovu táhne" with that name.
    EXPECT_EQ(game::attackLine(radiotons, bears, game::Fallen::Attacker,
                               {"Čechy", "Medvěd", 10.5, 525}, "Morava"),
              "Morava: 3 × Radioton (75) útočí na Čechy: 12 × Medvěd (600) – oddíl Radioton "
              "zničen, zbývá 10,5 × Medvěd (525); znovu táhne Morava");
    // When both fall, the empty left-over stack is not mentioned.
    EXPECT_EQ(game::attackLine(bears, bears, game::Fallen::Both, {}, ""),
              "Čechy: 12 × Medvěd (600) útočí na Čechy: 12 × Medvěd (600) – oba oddíly zničeny");
}

TEST(BattleLog, TheAccountNamesTheLossesOfBothSidesAndTheLand) {
    std::array<game::SideLosses, 2> sides;
    // A loss is the third array minus the fourth: Sup 2−1=1, Liška 1−0.5=0,5; Morava's 1−1=0 reads
    // "nic".
    sides[0] = {"Čechy", {"Sup", "Liška", "", "", ""}, {2, 1, 0, 0, 0}, {1, 0.5, 0, 0, 0}};
    sides[1] = {"Morava", {"Triffovolt", "", "", "", ""}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    // With 1 the account opens by naming Čechy the winner; with 0 that line is left out.
    EXPECT_EQ(game::battleSummary(sides, 1, {100, -100}),
              "Vítězí Čechy.\nZtráty – Čechy: 1 × Sup, 0,5 × Liška; Morava: nic.\n"
              "Území: Čechy +100, Morava −100.");
    // Land changes of {0, 0} read "Území se nemění." instead of the two changes.
    EXPECT_EQ(game::battleSummary(sides, 0, {0, 0}),
              "Ztráty – Čechy: 1 × Sup, 0,5 × Liška; Morava: nic.\nÚzemí se nemění.");
}

}  // namespace
