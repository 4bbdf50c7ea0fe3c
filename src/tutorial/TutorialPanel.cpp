// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tutorial/TutorialPanel.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "app/Names.h"
#include "app/NewGame.h"
#include "i18n/Language.h"
#include "model/RaceCatalog.h"

namespace game {

using forms::Button;
using forms::Label;
using forms::Line;
using forms::Shape;

namespace {

// After a button has done what it does on player 1's panel, a hint box:
// `hint` is marked for the translation and translated as it shows.
void withHint(Button& button, Game& game, const char* hint) {
    button.onClick = [open = button.onClick, &game, hint] {
        if (open) open();
        MsgBox(game, i18n::translate("Tutorial", hint));
    };
}

}  // namespace

TutorialPanel::TutorialPanel(Game& game)
    : PlayerPanel(game, 1, names::window::kTutorial),
      Label13(add<Label>("Label13", i18n::translate("Tutorial", "Zde klikněte pro vstup do menu"))),
      Line1(add<Line>("Line1")),
      Line2(add<Line>("Line2")),
      Line3(add<Line>("Line3")),
      Command13(add<Button>("Command13", i18n::translate("Tutorial", "Ukončit Tutorial"))),
      Shape7(add<Shape>("Shape7")) {
    setCaption(i18n::translate("Tutorial", "Tutorial"));
    lblNazevZeme.setText(i18n::translate("Tutorial", "Tutorial"));
    Label10.setText(i18n::translate("Tutorial", "Mír do kola:"));
    lblpenez.onClick = nullptr;  // no way to the cheats from here

    withHint(Command2, game,
             QT_TRANSLATE_NOOP("Tutorial",
                               "Na začátku máš k dispozici jen jednu jednotku, pro umožnění "
                               "dalších je nutné postavit některé budovy."));
    withHint(Command10, game,
             QT_TRANSLATE_NOOP("Tutorial",
                               "V tomto menu můžete zvýšit statistiky vašim jednotkám za "
                               "několikanásobek jejich ceny. Jednotce se zvýší statistiky a "
                               "přitom její cena zůstane stejná."));
    withHint(Command12, game,
             QT_TRANSLATE_NOOP("Tutorial",
                               "Zde si můžeš založi svého generála, ten ti bude, při vyších "
                               "levelech poskytovat různá zvýhodnění vojáku aj. Můžeš také "
                               "načíst již vytvořeného generála."));
    Command7.onClick = [&game] {
        ShowMsg(game,
                i18n::translate("Tutorial", "Diplomacie se používá ke komunikaci dvou hráčů."));
    };
    Command13.onClick = [this] { Command13_Click(); };
}

// Once, when the tutorial is first opened: player 1 becomes an Animalite
// player on his own screens; his counts, buildings, years and peace stay.
void TutorialPanel::Form_Load() {
    ApplyRace(game(), 1, PrepareRace(game(), *RaceCatalog::find("animalite")));
    MsgBox(game(), i18n::translate("Tutorial",
                                   "Do menu se dá vstoupit kliknutí na Tutorial, v normální hře "
                                   "kliknutím na název země."));
}

std::string TutorialPanel::title() const {
    return i18n::translate("Tutorial", "Tutorial");
}

void TutorialPanel::lost() {
    ShowMsg(game(), i18n::translate("Tutorial", "A nyní by jste prohrál"));
}

void TutorialPanel::passTurn() {
    MsgBox(game(), i18n::translate("Tutorial", "Další kolo"));
}

// "Ukončit Tutorial" (End Tutorial): the menu starts a new game again.
void TutorialPanel::Command13_Click() {
    game().window<MainMenuForm>().resetToNewGame();
    hide();
    game().window<MainMenuForm>().show();
}

}  // namespace game
