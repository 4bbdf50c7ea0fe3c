// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/BattleScreen.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "i18n/Language.h"
#include "rules/Rules.h"

namespace game {

using forms::Image;
using forms::Label;

namespace {

// The result of a battle as the message window says it.
const char* resultOf(int winner) {
    return winner == 0   ? QT_TRANSLATE_NOOP("BattleScreen", "Nevyhrál nikdo!!")
           : winner == 1 ? QT_TRANSLATE_NOOP("BattleScreen", "Hráč 1 vítězí!!!")
                         : QT_TRANSLATE_NOOP("BattleScreen", "Hráč 2 vítězí!!!");
}

}  // namespace

bool Attack(Game& game, int player) {
    if (game.player(player).TotalStrength() == "0") {
        ShowMsg(game, i18n::translate("BattleScreen", "Nemáte žádné jednotky, nemůžete útočit"));
        return false;
    }
    // The computer attacks a person: he is told before the battle comes up.
    if (game.state().computerAgainstPerson() == player)
        game.platform().announce(
            i18n::fill(i18n::translate("BattleScreen", "%1 útočí na %2!"),
                       {game.player(player).CountryName, game.player(3 - player).CountryName}),
            kAppTitle);
    BattleScreen& battle = game.window<BattleScreen>();
    battle.attacker_ = player;
    battle.Timer3.enable();
    battle.Timer1.enable();
    battle.Timer2.enable();
    battle.PendingTurn = playerKey(player);
    battle.show();
    return true;
}

BattleScreen::BattleScreen(Game& game)
    : GameForm(game, names::window::kBattle),
      Label5(add<Label>("Label5", i18n::translate("BattleScreen", "Na tahu je:"))),
      lblnatahu(add<Label>("lblnatahu")),
      lblP1(add<Label>("lblP1",
                       i18n::translate("BattleScreen", "Player1 (sem přijde pojmenování země:"))),
      lblP2(add<Label>("lblP2",
                       i18n::translate("BattleScreen", "Player2 (sem přijde pojmenování země:"))),
      Label1(add<Label>("Label1", i18n::translate("BattleScreen", "Sila (celkem):"))),
      lblVS(add<Label>(names::battle::kStrength, "0")),
      Label2(add<Label>("Label2", i18n::translate("BattleScreen", "Pocet:"))),
      lblP(add<Label>(names::battle::kCount, "0")),
      Timer3(addTimer("Timer3", 1, true)),
      Timer1(addTimer("Timer1", 500, false)),
      Timer2(addTimer("Timer2", 500, false)) {
    setCaption(i18n::translate("BattleScreen", "Bitva"));
    for (int n = 1; n <= 10; ++n) {
        Image& image = add<Image>(names::battle::stack(n));
        stacks_[static_cast<std::size_t>(n - 1)] = &image;
        image.onMouseMove = [this, &image] { hover(image); };
        image.onDragOver = [this, &image](forms::Control&) { hover(image); };
        image.onDragDrop = [this, &image](forms::Control& source) { dragDrop(image, source); };
    }
    log_ = &add<forms::ListBox>("lstLog");
    log_->setTakesFocus(false);  // it only shows
    add<Label>("lblLog", i18n::translate("BattleScreen", "Průběh bitvy"));
    Timer3.onTimer = [this] { Timer3_Timer(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

void BattleScreen::Form_Load() {
    setUp();
}

// Each player's stacks in a column of their own, player 1's on the left;
// slot 1 is at the bottom of his column, player 2's slot 1 at the top.
std::vector<std::vector<forms::Image*>> BattleScreen::keyboardColumns() const {
    std::vector<std::vector<forms::Image*>> columns(2);
    for (int slot = 5; slot >= 1; --slot)
        columns[0].push_back(&stack(1, slot));
    for (int slot = 1; slot <= 5; ++slot)
        columns[1].push_back(&stack(2, slot));
    return columns;
}

// Both armies from the unit screens: a stack per unit type with the count
// owned and the strength of them all. Until the first turn tick nobody can
// drag.
void BattleScreen::setUp() {
    Game& g = game();
    lstLog().clear();
    for (int p = 1; p <= 2; ++p) {
        notice_.run(g,
                    i18n::fill(i18n::translate("BattleScreen", "Počáteční síla hráče %1"),
                               {std::to_string(p)}),
                    [&] {
                        StartStrength[static_cast<std::size_t>(p - 1)] =
                            integer(g.player(p).TotalStrength());
                    });
    }
    for (int p = 1; p <= 2; ++p) {
        const PlayerState& player = g.player(p);
        for (int slot = 1; slot <= 5; ++slot) {
            Image& s = stack(p, slot);
            const std::string count = player.UnitsOwned(slot);
            const auto units = parseNumber(count);
            const auto strength = parseNumber(player.UnitStrength(slot));
            s.setTooltip(count);
            startCounts_[static_cast<std::size_t>((p - 1) * 5 + slot - 1)] = units.value_or(0);
            s.setDragIcon(player.UnitIcon(slot));
            s.setTag(units && strength ? text(*strength * *units) : "0");
            s.setPicture(player.UnitIcon(slot));
            s.setDraggable(false);
            s.show();
        }
    }
}

void BattleScreen::Timer3_Timer() {
    setUp();
    BonusMoveUsed.clear();
    lblP1.setText(game().player(1).CountryName);
    lblP2.setText(game().player(2).CountryName);
    Timer3.disable();
}

// Hands the turn over, or else clears away the stacks left without strength.
void BattleScreen::Timer1_Timer() {
    if (PendingTurn == "p1" || PendingTurn == "p2") {
        const int side = PendingTurn == "p1" ? 1 : 2;
        for (int slot = 1; slot <= 5; ++slot)
            stack(3 - side, slot).setDraggable(false);
        for (int slot = 1; slot <= 5; ++slot)
            stack(side, slot).setDraggable(true);
        lblnatahu.setText(side == 1 ? lblP1.text() : lblP2.text());
        PendingTurn.clear();
        return;
    }
    for (int n = 1; n <= 10; ++n) {
        const auto strength = parseNumber(strengthOf(stack(n)));
        if (strength && *strength == 0) stack(n).hide();
    }
}

void BattleScreen::hover(const Image& stack) {
    lblVS.setText(strengthOf(stack));
    lblP.setText(countOf(stack));
}

int BattleScreen::sideOf(const forms::Control& control) const {
    for (int n = 1; n <= 10; ++n)
        if (&stack(n) == &control) return n <= 5 ? 1 : 2;
    return 0;
}

// One attack: `source` is dropped on `target`. A drop on the own side does
// nothing. A stack without units or strength takes no part in an attack, so
// no per-unit strength is ever divided by zero.
void BattleScreen::dragDrop(Image& target, forms::Control& sourceControl) {
    const int defender = sideOf(target);
    const int attacker = sideOf(sourceControl);
    if (attacker == 0 || attacker == defender) return;
    Image& source = static_cast<Image&>(sourceControl);
    const auto ts = parseNumber(strengthOf(target));
    const auto tc = parseNumber(countOf(target));
    const auto as = parseNumber(strengthOf(source));
    const auto ac = parseNumber(countOf(source));
    if (!ts || !tc || !as || !ac || *ts == 0 || *tc == 0 || *as == 0 || *ac == 0) return;

    // The defender moves next, but the first attack of an Alieni type-5 stack
    // in a battle earns its side one more move.
    const bool twin = rules::earnsSecondMove(game().player(attacker).Race, slotOf(source));
    PendingTurn = playerKey(rules::nextToMove(attacker, twin, BonusMoveUsed == "1"));
    // (One character assigned as such: GCC 12 takes the copy of a literal
    // here for an overlapping one, a false -Wrestrict.)
    if (twin) BonusMoveUsed.assign(1, '1');

    const LoggedStack attackerBefore = logged(source);
    const LoggedStack defenderBefore = logged(target);
    const bool again = PendingTurn == playerKey(attacker);
    auto destroy = [](Image& s) {
        s.setTag("0");
        s.setTooltip("0");
        s.hide();
    };
    const rules::DropOutcome out = rules::drop(*as, *ts);
    switch (out.fallen) {
        case Fallen::Attacker:
            target.setTag(text(out.defender));
            target.setTooltip(text(rules::countLeft(out.defender, *ts, *tc)));
            destroy(source);
            return logAttack(attackerBefore, defenderBefore, out.fallen, target, again);
        case Fallen::Both:
            destroy(source);
            destroy(target);
            return logAttack(attackerBefore, defenderBefore, out.fallen, target, again);
        case Fallen::Defender:
            source.setTag(text(out.attacker));
            source.setTooltip(text(rules::countLeft(out.attacker, *as, *ac)));
            destroy(target);
            return logAttack(attackerBefore, defenderBefore, out.fallen, source, again);
    }
}

int BattleScreen::slotOf(const forms::Control& control) const {
    for (int n = 1; n <= 10; ++n)
        if (&stack(n) == &control) return n <= 5 ? n : n - 5;
    return 0;
}

// A stack as the log names it: whose, of what, how many, how strong.
LoggedStack BattleScreen::logged(const Image& stack) const {
    const int side = sideOf(stack);
    const int slot = slotOf(stack);
    return {side == 1 ? lblP1.text() : lblP2.text(), game().player(side).UnitName(slot),
            parseNumber(countOf(stack)).value_or(0), parseNumber(strengthOf(stack)).value_or(0)};
}

// The attack's line, with the country that moves again when the attack
// earned one more move.
void BattleScreen::logAttack(const LoggedStack& attacker, const LoggedStack& defender,
                             Fallen fallen, const Image& left, bool again) {
    lstLog().addItem(
        attackLine(attacker, defender, fallen, logged(left), again ? attacker.country : ""));
}

bool BattleScreen::sideAlive(int side) const {
    for (int slot = 1; slot <= 5; ++slot)
        if (stack(side, slot).visible()) return true;
    return false;
}

void BattleScreen::Timer2_Timer() {
    if (!sideAlive(1) && !sideAlive(2)) {
        ShowMsg(game(), i18n::translate("BattleScreen", resultOf(0)));
        summarise(0, {0, 0});
        EndBattle(game());
        return;
    }
    if (!sideAlive(2)) return win(1);
    if (!sideAlive(1)) return win(2);
}

// The winner takes 40 % of his own land from a start strength of 1000 on, else
// 20 %; the loser loses that share of his own land. A value beyond 16 bits
// stays at the end of the range.
void BattleScreen::win(int winner) {
    Game& g = game();
    ShowMsg(g, i18n::translate("BattleScreen", resultOf(winner)));
    PlayerState& w = g.player(winner);
    PlayerState& l = g.player(3 - winner);
    const double share =
        rules::landSharePercent(StartStrength[static_cast<std::size_t>(winner - 1)]);
    const double tw = w.Territory;
    const double tl = l.Territory;
    w.Territory = saturate16(rules::landAfterVictory(tw, share));
    l.Territory = saturate16(rules::landAfterDefeat(tl, share));
    w.GeneralPoints = saturate16(w.GeneralPoints + 1.0);
    l.GeneralPoints = saturate16(l.GeneralPoints - 1.0);
    std::array<int, 2> moved{};
    moved[static_cast<std::size_t>(winner - 1)] = w.Territory - static_cast<int>(tw);
    moved[static_cast<std::size_t>(2 - winner)] = l.Territory - static_cast<int>(tl);
    summarise(winner, moved);
    EndBattle(g);
}

// Under the result in the message window: who won, what each side lost and
// how much land moved.
void BattleScreen::summarise(int winner, const std::array<int, 2>& territoryChange) {
    std::array<SideLosses, 2> sides;
    for (int p = 1; p <= 2; ++p) {
        SideLosses& side = sides[static_cast<std::size_t>(p - 1)];
        side.country = p == 1 ? lblP1.text() : lblP2.text();
        for (int slot = 1; slot <= 5; ++slot) {
            const auto at = static_cast<std::size_t>(slot - 1);
            side.units[at] = game().player(p).UnitName(slot);
            side.before[at] = startCounts_[static_cast<std::size_t>((p - 1) * 5) + at];
            side.after[at] = parseNumber(countOf(stack(p, slot))).value_or(0);
        }
    }
    const std::string summary = battleSummary(sides, winner, territoryChange);
    ShowMsgDetail(game(), summary);
    if (attacker_ != 0) game().account().battle(game().player(3 - attacker_).CountryName, summary);
}

void EndBattle(Game& game) {
    BattleScreen& battle = game.window<BattleScreen>();
    for (int p = 1; p <= 2; ++p)
        for (int slot = 1; slot <= 5; ++slot)
            game.player(p).setUnitsOwned(slot, BattleScreen::countOf(battle.stack(p, slot)));
    battle.Timer1.disable();
    battle.Timer2.disable();
    battle.hide();
}

}  // namespace game
