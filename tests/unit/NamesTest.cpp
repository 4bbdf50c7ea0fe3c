// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names the players speak of controls and messages with (app/Names.h):
// each names a control of the kind a player expects in its window, and the
// diplomacy window's offer of peace reads back as the terms it was made of.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/Names.h"
#include "intel/Diplomacy.h"

namespace {

namespace n = game::names;
using forms::Kind;

// One control the players can name: the window it is looked up in, the control's name there, and
// the kind the test requires of it.
struct Named {
    std::string window;
    std::string control;
    Kind kind;
};

// Player 2's windows stand for every player's. Panel controls are looked up in the window keyed by
// playerKey(2), and the player's other windows under playerForm(2, suffix). The shared windows
// (battle, menu, new game, message, winner, exit, tutorial) are looked up by their own names.
std::vector<Named> everyName() {
    // Key of player 2's panel, the window all the panel names are checked in.
    const std::string p = game::playerKey(2);
    // Turns a window suffix into player 2's copy of that window, e.g. of(n::window::kUnits) for
    // the unit screen.
    auto of = [&p](const char* suffix) { return game::playerForm(2, suffix); };
    std::vector<Named> all{
        {p, n::panel::kCountry, Kind::Label},
        {p, n::panel::kMoney, Kind::Label},
        {p, n::panel::kLand, Kind::Label},
        {p, n::panel::kMines, Kind::Label},
        {p, n::panel::kHousing, Kind::Label},
        {p, n::panel::kFreeHousing, Kind::Label},
        {p, n::panel::kIncome, Kind::Label},
        {p, n::panel::kYears, Kind::Label},
        {p, n::panel::kPeaceUntil, Kind::Label},
        {p, n::panel::kNews, Kind::Label},
        {p, n::panel::kNewTurn, Kind::Button},
        {p, n::panel::kBuyUnits, Kind::Button},
        {p, n::panel::kAttack, Kind::Button},
        {p, n::panel::kBuyMines, Kind::Button},
        {p, n::panel::kBuyLand, Kind::Button},
        {p, n::panel::kBuyBuildings, Kind::Button},
        {p, n::panel::kDiplomacy, Kind::Button},
        {p, n::panel::kUpgrades, Kind::Button},
        {p, n::panel::kGeneral, Kind::Button},
        {p, n::panel::kEspionage, Kind::Button},
        {of(n::window::kUnits), n::units::kStrength, Kind::Label},
        {of(n::window::kUnits), n::units::kCount, Kind::Label},
        {of(n::window::kUnits), n::units::kWages, Kind::Label},
        {of(n::window::kMines), n::mines::kPrice, Kind::Label},
        {of(n::window::kMines), n::mines::kLand, Kind::Label},
        {of(n::window::kMines), n::mines::kBuy, Kind::Button},
        {of(n::window::kLand), n::land::kAmount, Kind::TextBox},
        {of(n::window::kLand), n::land::kBuy, Kind::Button},
        {of(n::window::kEspionage), n::espionage::kStrength, Kind::Label},
        {of(n::window::kEspionage), n::espionage::kLand, Kind::Label},
        {of(n::window::kEspionage), n::espionage::kMoney, Kind::Label},
        {of(n::window::kDiplomacy), n::diplomacy::kSystem, Kind::Label},
        {of(n::window::kDiplomacy), n::diplomacy::kTurns, Kind::TextBox},
        {of(n::window::kDiplomacy), n::diplomacy::kPrice, Kind::TextBox},
        {of(n::window::kDiplomacy), n::diplomacy::kOffer, Kind::Button},
        {of(n::window::kDiplomacy), n::diplomacy::kAccept, Kind::Button},
        {of(n::window::kDiplomacy), n::diplomacy::kRefuse, Kind::Button},
        {of(n::window::kDiplomacy), n::diplomacy::kOk, Kind::Button},
        {of(n::window::kGeneral), n::general::kName, Kind::TextBox},
        {of(n::window::kGeneral), n::general::kMake, Kind::Button},
        {of(n::window::kGeneral), n::general::kOk, Kind::Button},
        {n::window::kBattle, n::battle::kStrength, Kind::Label},
        {n::window::kBattle, n::battle::kCount, Kind::Label},
        {n::window::kMainMenu, n::mainMenu::kNewGame, Kind::Button},
        {n::window::kNewGame, n::newGame::kCountry1, Kind::TextBox},
        {n::window::kNewGame, n::newGame::kCountry2, Kind::TextBox},
        {n::window::kNewGame, n::newGame::kRace1, Kind::ListBox},
        {n::window::kNewGame, n::newGame::kRace2, Kind::ListBox},
        {n::window::kNewGame, n::newGame::kStart, Kind::Button},
        {n::window::kMessage, n::message::kText, Kind::Label},
        {n::window::kWinner, n::winner::kTitle, Kind::Label},
        {n::window::kExit, n::exitConfirmation::kYes, Kind::Button},
        {n::window::kTutorial, n::panel::kNewTurn, Kind::Button},
    };
    // The unit, building and upgrade screens each have five numbered rows. Each row's names come
    // from the naming functions, so a function that builds a name no row has fails the lookup for
    // that slot.
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string units = of(n::window::kUnits), buildings = of(n::window::kBuildings),
                          upgrades = of(n::window::kUpgrades);
        all.push_back({units, n::units::strength(slot), Kind::Label});
        all.push_back({units, n::units::owned(slot), Kind::Label});
        all.push_back({units, n::units::price(slot), Kind::Label});
        all.push_back({units, n::units::quantity(slot), Kind::TextBox});
        all.push_back({units, n::units::buy(slot), Kind::Button});
        all.push_back({buildings, n::buildings::owned(slot), Kind::Label});
        all.push_back({buildings, n::buildings::price(slot), Kind::Label});
        all.push_back({buildings, n::buildings::land(slot), Kind::Label});
        all.push_back({buildings, n::buildings::buy(slot), Kind::Button});
        all.push_back({upgrades, n::upgrades::buy(slot), Kind::Button});
        all.push_back({upgrades, n::upgrades::price(slot), Kind::Label});
    }
    // The battle window's ten stacks, numbered 1 to 10, are each an image.
    for (int stack = 1; stack <= 10; ++stack)
        all.push_back({n::window::kBattle, n::battle::stack(stack), Kind::Image});
    return all;
}

// For each name, the window must exist, the control must exist in it, and the control must be of
// the listed kind. ASSERT returns from the whole test, so the first missing window or control ends
// the check of every later name.
TEST(Names, EachNamesAControlOfItsKind) {
    TestGame t;
    for (const Named& named : everyName()) {
        // Each failure is reported as window.control, the form a scenario line uses.
        SCOPED_TRACE(named.window + "." + named.control);
        forms::Form* window = t.game.inspect(named.window);
        ASSERT_NE(window, nullptr);
        const forms::Control* control = window->find(named.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind(), named.kind);
    }
}

// What the diplomacy window sends is what a player reads back.
TEST(Names, AnOfferOfPeaceReadsBackAsItsTerms) {
    TestGame t;
    t.newGame(0, 0);
    // Player 1's diplomacy window makes the offer. The terms are read back from player 2's system
    // message, not from the sending window.
    game::DiplomacyWindow& mine = t.game.window<game::DiplomacyWindow>(1);
    mine.show();
    // The terms are typed as a player would type them. The money is negative, so the sign must
    // survive the trip through the message.
    t.game.person().type(mine.txtKola, "4");
    t.game.person().type(mine.txtPenez, "-25");
    click(t.game, mine.Command2);
    // readPeaceOffer gives an empty result for text that is not an offer, which the loop below
    // relies on.
    const auto terms = n::messages::readPeaceOffer(t.game.player(2).SystemMessage());
    ASSERT_TRUE(terms);
    // The terms come back as text, so they are compared with exactly what was typed.
    EXPECT_EQ(terms->turns, "4");
    EXPECT_EQ(terms->money, "-25");

    // None of these reads as an offer: the empty text, a refusal, and two texts that each lack a
    // part of the wording the offer above was read from.
    for (const char* other : {"", "Mír byl odmítnut", "Byl vám nabídnut mír na 4 kol za 5",
                              "Byl vám nabídnut mír na 4 peněz"})
        EXPECT_FALSE(n::messages::readPeaceOffer(other)) << other;
}

}  // namespace
