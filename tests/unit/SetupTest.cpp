// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start of a game: the setup's order and the system messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "GameFixture.h"
#include "app/Messages.h"
#include "economy/UnitScreen.h"

namespace {

using SetupTest = GameFixture;

TEST_F(SetupTest, SystemMessagesGoOnlyToAPlayerKey) {
    newGame(0, 0);
    game.window<game::PlayerPanel>(1).lblNew.hide();
    game.window<game::PlayerPanel>(2).lblNew.hide();
    for (const char* key : {"", "p3", "P1", "p1 ", "1"}) {
        SCOPED_TRACE(key);
        game::PostSystemMessage(game, "x", key);
        EXPECT_EQ(game.player(1).SystemMessage(), "Vítejte ve hře Zarvokan");
        EXPECT_EQ(game.player(2).SystemMessage(), "Vítejte ve hře Zarvokan");
        EXPECT_FALSE(game.player(1).NewMessage());
        EXPECT_FALSE(game.player(2).NewMessage());
    }
    game::PostSystemMessage(game, "Zpráva", "p2");
    EXPECT_EQ(game.player(2).SystemMessage(), "Zpráva");
    EXPECT_TRUE(game.player(2).NewMessage());
    EXPECT_FALSE(game.player(1).NewMessage());
}

// The race is applied after player 1's panel is up: the panel exists, and
// player 2's with it, before a single race value is copied.
TEST_F(SetupTest, PanelsComeBeforeTheRaces) {
    game.setOnFormCreated([&](forms::Form& form) {
        if (form.name() == "p1Units") {
            EXPECT_NE(game.existing("p1"), nullptr);
            EXPECT_NE(game.existing("p2"), nullptr);
            EXPECT_EQ(game.player(1).Money, 0);
        }
    });
    newGame(2, 3);
    EXPECT_EQ(game.player(1).Money, 50);
    EXPECT_EQ(game.player(1).UnitName(1), "Mechanický škorpion");
    EXPECT_EQ(game.player(2).UnitName(1), "Vážko-sršeň");
    EXPECT_EQ(game.player(2).WagePerUnit, 7);
}

// Nothing but the race values is set by a new game: counts, buildings and
// flags keep what they held.
TEST_F(SetupTest, ANewGameKeepsWhatItDoesNotSet) {
    test.startProgram();
    game.window<game::UnitScreen>(1).row(1).owned.setText("7");
    game.window<game::UnitScreen>(1).row(3).buy.enable();
    game.player(1).GeneralPoints = 4;
    newGame(0, 0);
    EXPECT_EQ(game.player(1).UnitsOwned(1), "7");
    EXPECT_TRUE(game.player(1).UnitBuyEnabled(3));
    EXPECT_EQ(game.player(1).GeneralPoints, 4);
    EXPECT_EQ(game.player(1).UnitStrength(1), "15");
}

}  // namespace

namespace {

// Hostile unit icons (a directory naming one big image 65 535 times, an image
// too large to take) cost nothing much and stop nothing: the game starts
// whole, and those units show no picture.
TEST(SetupWithHostileIcons, TheGameStartsWholeWithoutTheirPictures) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("zarvokan-hostile-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(ZARVOKAN_TEST_PROGRAM_DIR) / "Pictures", dir / "Pictures",
             fs::copy_options::recursive);
    forms::IconImage big;
    big.width = big.height = 256;
    big.argb.assign(256 * 256, 0xff000000u);
    std::vector<std::uint8_t> one = forms::encodeIcon({big});
    std::vector<std::uint8_t> hostile(one.begin(), one.begin() + 6);
    hostile[4] = hostile[5] = 0xff;  // 65 535 entries
    const auto image = static_cast<std::uint32_t>(6 + 16 * 65535);
    for (int i = 0; i < 65535; ++i) {
        hostile.insert(hostile.end(), one.begin() + 6, one.begin() + 18);
        for (int b = 0; b < 4; ++b)
            hostile.push_back(static_cast<std::uint8_t>(image >> (8 * b)));
    }
    hostile.insert(hostile.end(), one.begin() + 22, one.end());
    std::ofstream(dir / "Pictures/animalite/1.ico", std::ios::binary)
        .write(reinterpret_cast<const char*>(hostile.data()),
               static_cast<std::streamsize>(hostile.size()));
    forms::IconImage tooBig;
    tooBig.width = tooBig.height = 257;
    tooBig.argb.assign(257 * 257, 0xffffffffu);
    const std::vector<std::uint8_t> large = forms::encodeIcon({tooBig});
    std::ofstream(dir / "Pictures/alieni/2.ico", std::ios::binary)
        .write(reinterpret_cast<const char*>(large.data()),
               static_cast<std::streamsize>(large.size()));

    {
        forms::Scheduler clock;
        script::RecordingPlatform platform(clock, dir, "");
        game::Game game(platform, clock);
        game.start();
        clock.advance(3000);
        startNewGame(game, 0, 1);
        EXPECT_FALSE(game.window<game::NewGameForm>().visible());
        EXPECT_TRUE(game.window<game::PlayerPanel>(1).visible());
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(game.player(p).Money, 50);
            EXPECT_EQ(game.player(p).UnitName(5), p == 1 ? "Medvěd" : "Dvojčák");
        }
        EXPECT_EQ(game.player(1).UnitIcon(1), nullptr);
        EXPECT_NE(game.player(1).UnitIcon(2), nullptr);
        EXPECT_EQ(game.player(2).UnitIcon(2), nullptr);
        EXPECT_NE(game.player(2).UnitIcon(1), nullptr);
        EXPECT_NE(game.window<game::MessageForm>().lblText.text(), "Chyba");
    }
    fs::remove_all(dir);
}

}  // namespace
