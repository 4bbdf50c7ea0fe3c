// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Values at the ends of 16 bits: a spy that could not be paid, and the value
// cheats that are one too many.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/CheatMenu.h"
#include "intel/Espionage.h"

namespace {

using LimitsTest = GameFixture;

// A spy costs 25. From -32743 the money lands exactly on -32768, the int16 minimum, and the
// espionage window opens. From -32760 it would reach -32785, so nothing is paid, the window stays
// hidden, a message is shown and one beep sounds.
TEST_F(LimitsTest, ASpyThatWouldTakeTheMoneyBelowSixteenBitsIsRefusedAndCostsNothing) {
    newGame(0, 0);
    game::PlayerState& p1 = game.player(1);
    p1.Money = -32743;  // -32743 - 25 = -32768 still fits
    game::Spy(game, 1);
    EXPECT_EQ(p1.Money, -32768);
    EXPECT_TRUE(game.window<game::EspionageWindow>(1).visible());
    click(game.window<game::EspionageWindow>(1).Command1);

    p1.Money = -32760;
    // Beeps are counted first so that only the refusal's beep is checked.
    const int beeps = platform.beeps();
    game::Spy(game, 1);
    EXPECT_EQ(p1.Money, -32760);
    EXPECT_FALSE(game.window<game::EspionageWindow>(1).visible());
    EXPECT_EQ(game.window<game::MessageForm>().lblText.text(),
              "Špionáž nelze zaplatit: peníze by klesly pod -32768. Nic nebylo zaplaceno.");
    EXPECT_EQ(platform.beeps(), beeps + 1);
}

TEST_F(LimitsTest, AValueCheatPastSixteenBitsResetsTheFieldAndTellsNobody) {
    newGame(0, 0);
    // The queued cheat word answers what clicking the money label asks, and the cheat menu opens.
    platform.queueAnswer(std::string(game::names::kCheatWord));
    click(game.window<game::PlayerPanel>(1).lblpenez);
    game::CheatMenu& cheats = game.window<game::CheatMenu>();
    ASSERT_TRUE(cheats.visible());

    // In every row, last plus added is 32767, the int16 maximum: 22767+10000, 32267+500 and
    // 32667+100. One more unit before the click therefore overflows.
    const struct {
        int player;
        forms::Button& button;
        game::int16 game::PlayerState::*field;
        game::int16 last;  // the highest value that takes one more cheat
        game::int16 added;
        game::int16 reset;
        const char* box;
    } cases[] = {
        {1, cheats.Command1, &game::PlayerState::Money, 22767, 10000, 50,
         "Bylo použito příliš mnoho cheatů pro peníze, vracím peníze na 50"},
        {2, cheats.Command6, &game::PlayerState::Territory, 32267, 500, 500,
         "Bylo použito příliš mnoho cheatů pro území, vracím území na 500"},
        {1, cheats.Command3, &game::PlayerState::HousingTotal, 32667, 100, 10,
         "Bylo použito příliš mnoho cheatů pro ubytovací místa, vracím místa  na 10"},
        {2, cheats.Command7, &game::PlayerState::HousingTotal, 32667, 100, 10,
         "Bylo použito příliš mnoho cheatů pro ubytovací místa, vracím místa  na 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        game::PlayerState& me = game.player(c.player);
        // Players are 1 and 2, so 3 minus the player is the opponent, who gets the cheat notice.
        game::PlayerState& other = game.player(3 - c.player);
        // The opponent's flags are cleared before each click so that the expectations see only
        // what this click did.
        other.setNewMessage(false);
        other.setSystemMessage("");
        const std::size_t boxes = platform.boxes().size();

        me.*c.field = c.last;
        click(c.button);
        EXPECT_EQ(me.*c.field, c.last + c.added);
        EXPECT_EQ(other.SystemMessage(), "Váš protihráč použil cheaty!!!");
        EXPECT_TRUE(other.NewMessage());
        EXPECT_EQ(platform.boxes().size(), boxes);

        other.setNewMessage(false);
        other.setSystemMessage("");
        // At last+1 the sum would pass 32767. The field is reset instead, a box titled Zarvokan
        // appears, and the opponent hears nothing.
        me.*c.field = static_cast<game::int16>(c.last + 1);
        click(c.button);
        EXPECT_EQ(me.*c.field, c.reset);
        ASSERT_EQ(platform.boxes().size(), boxes + 1);
        EXPECT_EQ(platform.boxes().back().text, c.box);
        EXPECT_EQ(platform.boxes().back().title, "Zarvokan");
        EXPECT_EQ(other.SystemMessage(), "");
        EXPECT_FALSE(other.NewMessage());
    }
}

}  // namespace
