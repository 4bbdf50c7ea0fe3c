// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "economy/PlayerPanel.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "app/Winner.h"
#include "combat/BattleScreen.h"
#include "economy/BuildingScreen.h"
#include "economy/CheatMenu.h"
#include "economy/LandScreens.h"
#include "economy/UnitScreen.h"
#include "economy/UpgradeScreen.h"
#include "generals/GeneralWindow.h"
#include "i18n/Language.h"
#include "intel/Diplomacy.h"
#include "intel/Espionage.h"
#include "reference/Encyclopedia.h"
#include "reference/RaceEncyclopedia.h"
#include "rules/Rules.h"

namespace game {

using forms::Button;
using forms::Label;
using forms::Shape;

PlayerPanel::PlayerPanel(Game& game, int player) : PlayerPanel(game, player, playerKey(player)) {}

PlayerPanel::PlayerPanel(Game& game, int player, std::string name)
    : GameForm(game, std::move(name)),
      lblNazevZeme(add<Label>(names::panel::kCountry, player == 1 ? "P1" : "P2")),
      Label1(add<Label>("Label1", i18n::translate("PlayerPanel", "Peněz:"))),
      lblpenez(add<NumberLabel>(names::panel::kMoney, "10000")),
      Label2(add<Label>("Label2", i18n::translate("PlayerPanel", "Území:"))),
      lbluzemi(add<NumberLabel>(names::panel::kLand, "500")),
      Label6(add<Label>("Label6", i18n::translate("PlayerPanel", "Dolů:"))),
      lblDolu(add<NumberLabel>(names::panel::kMines, "10")),
      Label4(add<Label>("Label4", i18n::translate("PlayerPanel", "Ubytovacích míst celkem:"))),
      lblmist(add<NumberLabel>(names::panel::kHousing, "10")),
      Label9(add<Label>("Label9", i18n::translate("PlayerPanel", "Ubytovacích míst volných:"))),
      lblmistvolnych(add<NumberLabel>(names::panel::kFreeHousing, "10")),
      Label7(add<Label>("Label7", i18n::translate("PlayerPanel", "Výnos za měsíc:"))),
      lblVynos(add<NumberLabel>(names::panel::kIncome, "0")),
      Label5(add<Label>("Label5", i18n::translate("PlayerPanel", "Uplynulých let:"))),
      lbllet(add<Label>(names::panel::kYears, "0")),
      Label10(add<Label>("Label10", i18n::translate("PlayerPanel", "Mír do roku:"))),
      lblMirDoKola(add<Label>(names::panel::kPeaceUntil, "0")),
      lblNew(add<Label>(names::panel::kNews, i18n::translate("PlayerPanel", "NOVÁ ZPRÁVA"))),
      Label8(add<Label>("Label8", i18n::translate("PlayerPanel", "Ekonomika"))),
      Command2(add<Button>(names::panel::kBuyUnits,
                           i18n::translate("PlayerPanel", "Nakoupit jednotky"))),
      Command4(
          add<Button>(names::panel::kBuyMines, i18n::translate("PlayerPanel", "Nakoupit doly"))),
      Command5(
          add<Button>(names::panel::kBuyLand, i18n::translate("PlayerPanel", "Nakoupit uzemi"))),
      Command6(add<Button>(names::panel::kBuyBuildings,
                           i18n::translate("PlayerPanel", "Nakoupit budovy"))),
      Label3(add<Label>("Label3", i18n::translate("PlayerPanel", "Bojové"))),
      Command3(add<Button>(names::panel::kAttack, i18n::translate("PlayerPanel", "Zaútočit"))),
      Command10(
          add<Button>(names::panel::kUpgrades, i18n::translate("PlayerPanel", "Křížení jednotek"))),
      Label11(add<Label>("Label11", i18n::translate("PlayerPanel", "Politika"))),
      cmdspionaz(add<Button>(names::panel::kEspionage, i18n::translate("PlayerPanel", "Špionáž"))),
      Command7(add<Button>(names::panel::kDiplomacy, i18n::translate("PlayerPanel", "Diplomacie"))),
      Label12(add<Label>("Label12", i18n::translate("PlayerPanel", "Seznamy"))),
      Command8(add<Button>("Command8", i18n::translate("PlayerPanel", "Seznam Jednotek"))),
      Command9(add<Button>("Command9", i18n::translate("PlayerPanel", "Seznam Budov"))),
      Command11(add<Button>("Command11", i18n::translate("PlayerPanel", "Seznam Ras"))),
      Command12(add<Button>(names::panel::kGeneral, i18n::translate("PlayerPanel", "Generál"))),
      Command1(add<Button>(names::panel::kNewTurn, i18n::translate("PlayerPanel", "Nový tah"))),
      Shape1(add<Shape>("Shape1")),
      Shape2(add<Shape>("Shape2")),
      Shape3(add<Shape>("Shape3")),
      Shape4(add<Shape>("Shape4")),
      Shape5(add<Shape>("Shape5")),
      Shape6(add<Shape>("Shape6")),
      Timer1(addTimer("Timer1", 1000, true)),
      player_(player) {
    setCaption(i18n::fill(i18n::translate("PlayerPanel", "Hráč %1"), {std::to_string(player)}));
    Label10.hide();
    lblMirDoKola.hide();
    lblNew.hide();
    Command3.disable();
    cmdspionaz.disable();

    lblNazevZeme.onClick = game.shows<MainMenuForm>();
    lblNew.onClick = game.shows<DiplomacyWindow>(player);
    lblpenez.onClick = [&game] { CheatPrompt(game); };
    Command2.onClick = game.shows<UnitScreen>(player);
    Command4.onClick = game.shows<MineScreen>(player);
    Command5.onClick = game.shows<TerritoryScreen>(player);
    Command6.onClick = game.shows<BuildingScreen>(player);
    Command3.onClick = [this, &game, player] {
        if (Attack(game, player)) Command3.disable();
    };
    Command10.onClick = game.shows<UpgradeScreen>(player);
    cmdspionaz.onClick = [&game, player] { Spy(game, player); };
    Command7.onClick = game.shows<DiplomacyWindow>(player);
    Command8.onClick = game.shows<Encyclopedia>(Encyclopedia::Of::Units);
    Command9.onClick = game.shows<Encyclopedia>(Encyclopedia::Of::Buildings);
    Command11.onClick = game.shows<RaceEncyclopedia>();
    Command12.onClick = game.shows<GeneralWindow>(player);
    Command1.onClick = [this] { Command1_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };

    const std::string who = std::to_string(player);
    freeHousingName_ =
        i18n::fill(i18n::translate("PlayerPanel", "Ubytovacích míst volných hráče %1"), {who});
    incomeName_ = i18n::fill(i18n::translate("PlayerPanel", "Výnos za měsíc hráče %1"), {who});
    // Return buys units: the first purchase, never the end of the turn, is
    // what a stray Return does; Escape brings the menu, as the title does.
    setDefaultButton(Command2);
    setCancelControl(lblNazevZeme);
    Command3.whyDisabled = [this] { return whyNoAttack(); };
    cmdspionaz.whyDisabled = [&game, player] {
        return i18n::fill(i18n::translate("PlayerPanel", "Špionáž umožní budova „%1“."),
                          {game.player(player).BuildingName(4)});
    };
}

// The rules that keep the attack button disabled, as the player sees them.
std::string PlayerPanel::whyNoAttack() const {
    if (lblMirDoKola.visible())
        return i18n::fill(i18n::translate("PlayerPanel", "Platí mír do roku %1."),
                          {lblMirDoKola.text()});
    if (lbllet.text() == "0")
        return i18n::translate("PlayerPanel", "V prvním roce se útočit nedá.");
    return i18n::translate("PlayerPanel", "V tomto tahu už jste útočil.");
}

// Only player 1's panel greets: both players get the welcome message, which
// also brings player 2's panel into existence.
void PlayerPanel::Form_Load() {
    if (player_ != 1) return;
    PostSystemMessage(game(), i18n::translate("PlayerPanel", "Vítejte ve hře Zarvokan"), "p1");
    PostSystemMessage(game(), i18n::translate("PlayerPanel", "Vítejte ve hře Zarvokan"), "p2");
}

void PlayerPanel::Timer1_Timer() {
    Game& g = game();
    PlayerState& me = g.player(player_);

    if (showsBuildingMoney()) showNumber(g.window<BuildingScreen>(player_).lblPenez, me.Money);
    // In the first year the attack button comes back every tick, unless the
    // players chose one attack a turn.
    if (lbllet.text() == "1" && !lblMirDoKola.visible() && !g.state().OneAttack) Command3.enable();
    showNumber(lblmist, me.HousingTotal);
    // The unit screen writes only 16-bit totals into lblcj; should one ever
    // not read, the last good reading stays.
    if (auto total = tryInteger(g.window<UnitScreen>(player_).lblcj)) housingUnits_ = *total;
    notice_.run(g, freeHousingName_,
                [&] { showNumber(lblmistvolnych, sub16(me.HousingTotal, housingUnits_)); });
    if (!g.window<BuildingScreen>(player_).Command4.enabled()) cmdspionaz.enable();
    g.window<MineScreen>(player_).Label2.setText(lblDolu.text());
    lblNazevZeme.setText(title());

    // The defeat tests read what the previous tick displayed.
    const auto shownLand = parseNumber(lbluzemi);
    if (shownLand && rules::lostByLand(*shownLand)) lost();
    const auto shownMoney = parseNumber(lblpenez);
    if (shownMoney && rules::lostByMoney(*shownMoney)) lost();

    showNumber(lblDolu, me.Mines);
    if (auto total = tryInteger(g.window<UnitScreen>(player_).lblcj)) incomeUnits_ = *total;
    showNumber(lblpenez, me.Money);
    showNumber(lbluzemi, me.Territory);
    showNumber(lblVynos, me.MonthlyIncome);
    notice_.run(g, incomeName_, [&] {
        const int16 wages = mul16(incomeUnits_, me.WagePerUnit);
        const int16 yield = mul16(me.MineYield, me.Mines);
        me.MonthlyIncome = sub16(yield, wages);
    });
}

void PlayerPanel::beginPeace(const std::string& until) {
    lblMirDoKola.show();
    Label10.show();
    lblMirDoKola.setText(until);
    Command3.disable();
}

// "Nový tah": the income is paid, the year advances, a peace whose year has
// come ends, and the other player takes the screen; the attack button is
// ready for this player's next turn unless a peace holds.
void PlayerPanel::Command1_Click() {
    Game& g = game();
    PlayerState& me = g.player(player_);
    const auto money = tryFit16(static_cast<long long>(me.Money) + me.MonthlyIncome);
    if (!money) {
        ShowMsg(g, i18n::translate("PlayerPanel",
                                   "Peníze s výnosem za měsíc by přesáhly rozsah -32768 "
                                   "až 32767, tah nelze ukončit."));
        return;
    }
    const std::string year = text(number(lbllet.text()) + 1);
    me.Money = *money;
    lbllet.setText(year);
    if (lblMirDoKola.text() == lbllet.text()) {
        Command3.enable();
        lblMirDoKola.hide();
        Label10.hide();
    }
    passTurn();
    if (!lblMirDoKola.visible()) Command3.enable();
}

std::string PlayerPanel::title() const {
    return game().player(player_).CountryName;
}

void PlayerPanel::lost() {
    DeclareWinner(game(), 3 - player_);
}

// The panel goes with the player's own windows, so the next player sees
// none of them; a box names the next player, and his panel comes with the
// windows he had left up. The turn the computer played against a person is
// told in that box; the computer's next turn is kept for the next.
void PlayerPanel::passTurn() {
    Game& g = game();
    hide();
    putAwayWindows();
    const std::string handOver =
        i18n::fill(i18n::translate("PlayerPanel", "Hraje hráč %1"), {std::to_string(3 - player_)});
    MsgBox(g, g.account().player() == player_ ? g.account().close(handOver) : handOver);
    PlayerPanel& next = g.window<PlayerPanel>(3 - player_);
    next.show();
    next.bringBackWindows();
    beginAccount(g, 3 - player_);
}

void beginAccount(Game& game, int player) {
    if (game.state().computerAgainstPerson() == player)
        game.account().begin(player, game.player(player).CountryName);
}

void PlayerPanel::putAwayWindows() {
    putAway_.clear();
    for (const std::string& name : Game::satellitesOf(player_)) {
        forms::Form* window = game().existing(name);
        if (window && window->visible()) {
            putAway_.push_back(name);
            window->hide();
        }
    }
}

void PlayerPanel::bringBackWindows() {
    const std::vector<std::string> names = std::move(putAway_);
    putAway_.clear();
    for (const std::string& name : names)
        game().form(name).show();
}

}  // namespace game
