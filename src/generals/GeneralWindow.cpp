// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generals/GeneralWindow.h"

#include <array>
#include <iterator>

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "economy/UnitScreen.h"
#include "generals/GeneralFile.h"
#include "generals/Ini.h"
#include "i18n/Language.h"
#include "model/Numbers.h"

namespace game {

using forms::Button;
using forms::Label;
using forms::Shape;

namespace {

struct Rank {
    const char* name;  // lblHodnost
    int from;          // the fewest points of a general loaded at this rank
    const char* next;  // lblPovys: the points of the next promotion
    int total;         // the bonus a general of this rank has added in all
    int step;          // what the promotion into this rank adds
};

// The names, and the last rank's "next", are translated as they are shown.
const Rank kRanks[] = {
    {QT_TRANSLATE_NOOP("GeneralWindow", "Podporučík"), 0, "10", 0, 0},
    {QT_TRANSLATE_NOOP("GeneralWindow", "Poručík"), 10, "40", 2, 2},
    {QT_TRANSLATE_NOOP("GeneralWindow", "Kapitán"), 40, "80", 6, 4},
    {QT_TRANSLATE_NOOP("GeneralWindow", "Major"), 80, "160", 12, 6},
    {QT_TRANSLATE_NOOP("GeneralWindow", "Plukovník"), 160, "200", 20, 8},
    {QT_TRANSLATE_NOOP("GeneralWindow", "Generál"), 200,
     QT_TRANSLATE_NOOP("GeneralWindow", "Nelze povýšit"), 30, 10},
};

// The rank of a general loaded with `points`. Negative points (a new general
// who lost battles and was saved) fit no range and give "Poručík".
const Rank& rankFor(int points) {
    if (points < 0) return kRanks[1];
    const Rank* rank = &kRanks[0];
    for (const Rank& r : kRanks)
        if (points >= r.from) rank = &r;
    return *rank;
}

constexpr const char* kNoPicture = QT_TRANSLATE_NOOP(
    "GeneralWindow",
    "Nebyl nalezen obrázek, chcete-li zde mít svů obrázek, zkopírujte IKONU se jménem vašeho "
    "generála do složky Pictures");

}  // namespace

GeneralWindow::GeneralWindow(Game& game, int player)
    : GameForm(game, playerForm(player, names::window::kGeneral)),
      Shape1(add<Shape>("Shape1")),
      Shape2(add<Shape>("Shape2")),
      Label1(add<Label>("Label1", i18n::translate("GeneralWindow", "Jméno:"))),
      lblJmeno(add<Label>("lblJmeno", "?")),
      Label2(add<Label>("Label2", i18n::translate("GeneralWindow", "Hodnost:"))),
      lblHodnost(add<Label>("lblHodnost", "?")),
      Label3(add<Label>("Label3", i18n::translate("GeneralWindow", "Bodů"))),
      lblBodu(add<Label>("lblBodu", "?")),
      Label4(add<Label>("Label4", i18n::translate("GeneralWindow", "Další povýšení:"))),
      lblPovys(add<Label>("lblPovys", "?")),
      Image1(add<forms::Image>("Image1")),
      Label7(add<Label>("Label7", i18n::translate("GeneralWindow", "NO PICTURE"))),
      Label5(add<Label>("Label5", i18n::translate("GeneralWindow", "Jméno generála:"))),
      Label6(add<Label>(
          "Label6",
          i18n::translate("GeneralWindow",
                          "Vyplňte i při vytváření nového, tak i při načítání generála"))),
      Text1(add<forms::TextBox>(names::general::kName)),
      Command1(add<Button>("Command1", i18n::translate("GeneralWindow", "Načíst generála"))),
      Command3(
          add<Button>(names::general::kMake, i18n::translate("GeneralWindow", "Nový generál"))),
      Command2(add<Button>("Command2", i18n::translate("GeneralWindow", "Uložit generála"))),
      Command4(add<Button>(names::general::kOk, i18n::translate("GeneralWindow", "OK"))),
      Timer1(addTimer("Timer1", 500, true)),
      player_(player) {
    setCaption(i18n::fill(i18n::translate("GeneralWindow", "Generál (hráč %1)"),
                          {std::to_string(player)}));
    // Return and Escape: "OK", which only hides the window.
    setDefaultButton(Command4);
    setCancelControl(Command4);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { hide(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    // Kept outside the program's folder (an installed game), the general
    // file is where no player would look for it: the buttons that read and
    // write it say where.
    if (game.platform().dataElsewhere()) {
        const std::string where =
            i18n::fill(i18n::translate("GeneralWindow", "Generálové se ukládají do souboru %1"),
                       {GeneralFilePath(game.platform()).string()});
        Command1.setTooltip(where);
        Command2.setTooltip(where);
    }
}

void GeneralWindow::hideEntry() {
    for (forms::Control* c :
         std::array<forms::Control*, 5>{&Command1, &Command3, &Label5, &Label6, &Text1})
        c->hide();
}

// All five strengths are read before any is written: a strength that is no
// number leaves all of them as they were.
void GeneralWindow::addBonus(double bonus) {
    UnitScreen& units = game().window<UnitScreen>(player_);
    std::array<double, 5> strengths{};
    for (int slot = 1; slot <= 5; ++slot)
        strengths[static_cast<std::size_t>(slot - 1)] =
            number(units.row(slot).strength.text()) + bonus;
    for (int slot = 1; slot <= 5; ++slot)
        units.row(slot).strength.setText(text(strengths[static_cast<std::size_t>(slot - 1)]));
}

// "Nový generál": a general of the typed name with no points, nothing read
// or written. The name must be one the general file keeps as it is.
void GeneralWindow::Command3_Click() {
    Game& g = game();
    const std::string name = Text1.text();
    if (name.empty())
        return ShowMsg(g, i18n::translate("GeneralWindow", "Vyplňte jméno generála!"));
    if (const auto refusal = RefusedGeneralName(name)) return ShowMsg(g, *refusal);
    lblJmeno.setText(name);
    g.player(player_).GeneralPoints = 0;
    lblBodu.setText("0");
    lblPovys.setText("10");
    lblHodnost.setText(i18n::translate("GeneralWindow", "Podporučík"));
    hideEntry();
}

// "Načíst generála": the record of the typed name, its portrait, and the
// rank its points fall in, with the whole bonus of that rank at once. Points
// that do not convert, or a portrait that cannot be shown, bring the
// picture message; a record without a name is no record.
void GeneralWindow::Command1_Click() {
    Game& g = game();
    PlayerState& me = g.player(player_);
    const std::string typed = Text1.text();
    const std::string file = g.state().IniPath;
    std::string unreadable;
    // The name as typed, untrimmed, is the section of every read; the empty
    // name has no record.
    auto read = [&](const char* key) {
        if (typed.empty()) return std::string();
        return ReadIni(g, typed, key, "", ini::kBufferSize, file, &unreadable);
    };

    bool portrait = false;
    lblJmeno.setText(read("name"));
    lblBodu.setText(read("bodu"));
    if (const auto points = tryInteger(read("bodu"))) {
        me.GeneralPoints = *points;
        const std::string& name = lblJmeno.text();
        if (PortraitNameSafe(name)) {
            if (auto picture = g.platform().loadPicture("Pictures/" + name + ".ico")) {
                Image1.setPicture(std::move(picture));
                Label7.hide();
                portrait = true;
            }
        }
    }
    if (!portrait) {
        MsgBox(g, i18n::translate("GeneralWindow", kNoPicture));
        Label7.show();
    }

    if (lblJmeno.text().empty()) {
        if (!unreadable.empty())
            return ShowMsg(g, i18n::fill(i18n::translate("GeneralWindow",
                                                         "Soubor s generály nelze přečíst: %1."),
                                         {unreadable}));
        return ShowMsg(g, i18n::translate("GeneralWindow", "Tento generál v seznamu není"));
    }
    hideEntry();
    const Rank& rank = rankFor(me.GeneralPoints);
    // The lowest rank shows the name as it was typed, not as it was stored.
    if (&rank == &kRanks[0]) lblJmeno.setText(typed);
    lblPovys.setText(i18n::translate("GeneralWindow", rank.next));
    lblHodnost.setText(i18n::translate("GeneralWindow", rank.name));
    if (rank.total != 0) addBonus(rank.total);
}

// "Uložit generála": the shown name and points into the general file, both
// keys in one change of it. A save that fails says why; the file then stays
// as it was.
void GeneralWindow::Command2_Click() {
    Game& g = game();
    const std::string name = lblJmeno.text();
    if (name.empty())
        return ShowMsg(g, i18n::translate("GeneralWindow",
                                          "Generál nemá jméno, nelze ho uložit. Vytvořte nového "
                                          "generála nebo načtěte uloženého."));
    if (const auto failure =
            WriteIni(g, name, {{"bodu", lblBodu.text()}, {"name", name}}, g.state().IniPath))
        return MsgBox(g, i18n::fill(i18n::translate("GeneralWindow",
                                                    "Generála se nepodařilo uložit: %1. Uložení "
                                                    "generálové zůstali beze změny."),
                                    {*failure}));
    MsgBox(g, i18n::translate("GeneralWindow", "Váš generál byl uložen"));
}

// The points as they stand, and a promotion when they are the next
// promotion's, by one rank at a time. Rising to a threshold that has been
// passed before promotes no more: the next promotion has moved on.
void GeneralWindow::Timer1_Timer() {
    lblBodu.setText(text(game().player(player_).GeneralPoints));
    if (lblBodu.text() != lblPovys.text()) return;
    for (std::size_t r = 1; r < std::size(kRanks); ++r) {
        if (lblPovys.text() != kRanks[r - 1].next) continue;
        lblPovys.setText(i18n::translate("GeneralWindow", kRanks[r].next));
        lblHodnost.setText(i18n::translate("GeneralWindow", kRanks[r].name));
        addBonus(kRanks[r].step);
        return;
    }
}

}  // namespace game
