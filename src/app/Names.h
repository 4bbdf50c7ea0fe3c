// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names by which the game's windows and the players that are programs
// (the computer, the arena's players and referee, the app's driver) speak of
// the windows, their controls and the game's messages. A window adds each of
// these controls under its name here and writes these messages from here;
// a player names them by the same constants. A control renamed or a message
// reworded here changes both sides at once; a constant taken away breaks
// the build of whoever used it.
//
// The names themselves are the game's (a panel's "Nový tah" is its
// Command1); the constants say what each one is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "i18n/Language.h"

namespace game::names {

// ------------------------------------------------------------ windows --

// The windows the players share, by their names in the table of windows.
namespace window {
inline constexpr const char* kMainMenu = "frmMain";
inline constexpr const char* kNewGame = "frmNewGame";
inline constexpr const char* kMessage = "frmMsg";
inline constexpr const char* kWinner = "frmWiner";
inline constexpr const char* kBattle = "Form1";
inline constexpr const char* kCheatMenu = "frmCH";
inline constexpr const char* kExit = "frmExit";
inline constexpr const char* kTutorial = "frmTut";
// A player's own windows are named after his key ("p1", "p2") and one of
// these (game::playerForm); his panel is his key alone.
inline constexpr const char* kUnits = "Units";
inline constexpr const char* kBuildings = "Budovy";
inline constexpr const char* kMines = "Doly";
inline constexpr const char* kLand = "Uzemi";
inline constexpr const char* kUpgrades = "Special";
inline constexpr const char* kEspionage = "Spionaz";
inline constexpr const char* kDiplomacy = "Diplomacie";
inline constexpr const char* kGeneral = "General";
}  // namespace window

// ------------------------------------------------------------ controls --

// A player's panel.
namespace panel {
inline constexpr const char* kCountry = "lblNazevZeme";  // opens the menu
inline constexpr const char* kMoney = "lblpenez";
inline constexpr const char* kLand = "lbluzemi";
inline constexpr const char* kMines = "lblDolu";
inline constexpr const char* kHousing = "lblmist";
inline constexpr const char* kFreeHousing = "lblmistvolnych";
inline constexpr const char* kIncome = "lblVynos";
inline constexpr const char* kYears = "lbllet";
inline constexpr const char* kPeaceUntil = "lblMirDoKola";  // shown while a peace holds
inline constexpr const char* kNews = "lblNew";              // "NOVÁ ZPRÁVA"
inline constexpr const char* kNewTurn = "Command1";         // "Nový tah"
inline constexpr const char* kBuyUnits = "Command2";
inline constexpr const char* kAttack = "Command3";
inline constexpr const char* kBuyMines = "Command4";
inline constexpr const char* kBuyLand = "Command5";
inline constexpr const char* kBuyBuildings = "Command6";
inline constexpr const char* kDiplomacy = "Command7";
inline constexpr const char* kUpgrades = "Command10";
inline constexpr const char* kGeneral = "Command12";
inline constexpr const char* kEspionage = "cmdspionaz";
}  // namespace panel

// A player's unit window: a row per unit type (1..5), and the totals.
namespace units {
inline constexpr const char* kStrength = "lblVS";  // the army's
inline constexpr const char* kCount = "lblcj";     // its units
inline constexpr const char* kWages = "lblcp";
std::string strength(int slot);  // of one unit of the type
std::string owned(int slot);
std::string price(int slot);
std::string quantity(int slot);  // the text box of the quantity to buy
std::string buy(int slot);
}  // namespace units

// A player's building window: a row per building (1..5).
namespace buildings {
std::string owned(int slot);
std::string price(int slot);
std::string land(int slot);
std::string buy(int slot);
}  // namespace buildings

// A player's mine window.
namespace mines {
inline constexpr const char* kPrice = "lblBudeStat";
inline constexpr const char* kLand = "lblZaberePudy";
inline constexpr const char* kBuy = "Command1";
}  // namespace mines

// A player's land window: an amount typed (negative: sold) and bought.
namespace land {
inline constexpr const char* kAmount = "Text1";
inline constexpr const char* kBuy = "Command1";
}  // namespace land

// A player's upgrade window: a button and a price per unit type (1..5).
namespace upgrades {
std::string buy(int slot);
std::string price(int slot);
}  // namespace upgrades

// A player's espionage window: the enemy's values.
namespace espionage {
inline constexpr const char* kStrength = "lblVS";
inline constexpr const char* kLand = "lblU";
inline constexpr const char* kMoney = "lblP";
}  // namespace espionage

// A player's diplomacy window.
namespace diplomacy {
inline constexpr const char* kSystem = "lblSYS";  // the system's messages to him
inline constexpr const char* kTurns = "txtKola";  // of a peace offered
inline constexpr const char* kPrice = "txtPenez";
inline constexpr const char* kOffer = "Command2";
inline constexpr const char* kAccept = "cmdSouhl";
inline constexpr const char* kRefuse = "cmdNesouhl";
inline constexpr const char* kOk = "Command3";
}  // namespace diplomacy

// A player's general window.
namespace general {
inline constexpr const char* kName = "Text1";
inline constexpr const char* kMake = "Command3";  // "Nový generál"
inline constexpr const char* kOk = "Command4";
}  // namespace general

// The battle screen: stacks 1..10, side 1's unit types, then side 2's;
// what the pointer rests on shows its strength and count.
namespace battle {
std::string stack(int n);
inline constexpr const char* kStrength = "lblVS";
inline constexpr const char* kCount = "lblP";
}  // namespace battle

namespace mainMenu {
inline constexpr const char* kNewGame = "Command1";
// Keeping the game in progress under a name, and opening a kept one: the
// machine's doing, no move of the game.
inline constexpr const char* kKeep = "cmdKeep";
inline constexpr const char* kOpen = "cmdOpen";
}  // namespace mainMenu

namespace newGame {
inline constexpr const char* kComputer1 = "chkComputer1";  // the computer plays player 1
inline constexpr const char* kComputer2 = "chkComputer";   // the computer plays player 2
inline constexpr const char* kLevel = "lstLevel";          // how the computer plays
inline constexpr const char* kOneAttack = "chkOneAttack";  // one attack in the first year's turns
inline constexpr const char* kCountry1 = "txtName1";
inline constexpr const char* kCountry2 = "txtName2";
inline constexpr const char* kRace1 = "List1";
inline constexpr const char* kRace2 = "List2";
inline constexpr const char* kStart = "Command1";
}  // namespace newGame

namespace message {
inline constexpr const char* kText = "lblText";
}  // namespace message

namespace winner {
inline constexpr const char* kTitle = "lblWinner";  // "ZEMĚ je vítězná země!!!"
}  // namespace winner

namespace exitConfirmation {
inline constexpr const char* kYes = "Command1";  // ends the program
}  // namespace exitConfirmation

// ------------------------------------------------------------ messages --

// What an input box takes to open the cheat menu (and its hidden wipe),
// letter case included.
inline constexpr const char* kCheatWord = "zubri73";

// The diplomacy window's system messages, shown (and read) through
// i18n::translate("Diplomacy", ...).
namespace messages {
inline constexpr const char* kPeaceOffered = QT_TRANSLATE_NOOP("Diplomacy", "Mír byl nabídnut");
inline constexpr const char* kPeaceAccepted = QT_TRANSLATE_NOOP("Diplomacy", "Mír byl přijat");
inline constexpr const char* kPeaceRefused = QT_TRANSLATE_NOOP("Diplomacy", "Mír byl odmítnut");

// A peace offered to a player: "Byl vám nabídnut mír na T kol za M peněz",
// with the turns and the money as the offerer typed them.
std::string peaceOffer(std::string_view turns, std::string_view money);
// The turns and the money an offer of peace names, as typed; nothing for
// any other text.
struct PeaceTerms {
    std::string turns;
    std::string money;
};
std::optional<PeaceTerms> readPeaceOffer(std::string_view text);

// What the message window says when a value a window refreshes does not fit
// its 16 bits ("Hodnota „WHAT“ je mimo rozsah ..."), and the name of a
// player's army strength in it: the espionage window shows that strength as
// it was when it last fitted.
std::string outOfRange(std::string_view what);
std::string armyStrength(int player);
}  // namespace messages

}  // namespace game::names
