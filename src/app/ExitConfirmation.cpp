// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ExitConfirmation.h"
#include "app/Names.h"

#include "app/Game.h"
#include "i18n/Language.h"

namespace game {

ExitConfirmation::ExitConfirmation(Game& game)
    : GameForm(game, names::window::kExit),
      Label1(add<forms::Label>("Label1",
                               i18n::translate("ExitConfirmation", "Opravdu chcete ukončit hru?"))),
      Command1(add<forms::Button>(names::exitConfirmation::kYes,
                                  i18n::translate("ExitConfirmation", "Ano"))),
      Command2(add<forms::Button>("Command2", i18n::translate("ExitConfirmation", "Ne"))) {
    setCaption(i18n::translate("ExitConfirmation", "Konec hry"));
    // Every window closes and nothing is saved; no further question.
    Command1.onClick = [&game] { game.exit(); };
    Command2.onClick = [this] { hide(); };
    // A stray Return keeps the game: "Ne" is the default.
    setDefaultButton(Command2);
    setCancelControl(Command2);
}

}  // namespace game
