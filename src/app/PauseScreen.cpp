// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PauseScreen.h"

#include "app/Game.h"
#include "i18n/Language.h"

namespace game {

PauseScreen::PauseScreen(Game& game)
    : GameForm(game, "frmBack"),
      Image1(add<forms::Image>("Image1")),
      lblP(add<forms::Label>("lblP", i18n::translate("PauseScreen", "Pauza"))),
      Timer1(addTimer("Timer1", 1000, true)) {
    setCaption(i18n::translate("PauseScreen", "Pauza"));
    Timer1.setTag("0");
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Image1.onClick = [this] { Image1_Click(); };
    setCancelControl(Image1);  // Escape: back to the menu, as the logo
}

// One second on, one second off.
void PauseScreen::Timer1_Timer() {
    if (Timer1.tag() == "0") {
        lblP.hide();
        Timer1.setTag("1");
    } else if (Timer1.tag() == "1") {
        lblP.show();
        Timer1.setTag("0");
    }
}

// Back to the menu, which comes in front; the screen stays behind it, still.
void PauseScreen::Image1_Click() {
    game().window<MainMenuForm>().show();
    Timer1.disable();
    lblP.hide();
    Timer1.setTag("1");
}

}  // namespace game
