// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Credits.h"

#include "app/Game.h"
#include "app/Messages.h"
#include "i18n/Language.h"
#include "reference/SecretQuiz.h"

namespace game {

// The members are bound in their declared order (Label1 to Label4, then Command1), each by add<>.
// Label4's text is filled with GuidePage(game) here, so the address it shows is the one for the
// language in use when the window is made.
CreditsForm::CreditsForm(Game& game)
    : GameForm(game, "frmCredits"),
      Label1(add<forms::Label>("Label1", i18n::translate("Credits", "Hru vytvořili:"))),
      Label2(add<forms::Label>(
          "Label2", i18n::translate(
                        "Credits", "Zubr (Vojta) – programování, pravidla herního světa, budovy"))),
      Label3(add<forms::Label>("Label3", i18n::translate("Credits", "Kraken (Ondra) – jednotky"))),
      Label4(add<forms::Label>(
          "Label4", i18n::fill(i18n::translate("Credits", "Navštivte webové stránky této hry - %1"),
                               {GuidePage(game)}))),
      Command1(add<forms::Button>("Command1", i18n::translate("Credits", "OK"))) {
    setCaption(i18n::translate("Credits", "Autoři hry"));
    // game.shows only records how to find SecretQuiz, so the quiz window is made or loaded at the
    // click, not when the credits are built.
    Label2.onClick = game.shows<SecretQuiz>();
    Label4.onClick = [this] { Label4_Click(); };
    Command1.onClick = [this] { hide(); };
    // Command1 is both default and cancel control, so Return, the cancel key and a click all just
    // hide the window.
    setDefaultButton(Command1);
    setCancelControl(Command1);
}

// The page in a browser, maximised and with the focus.
void CreditsForm::Label4_Click() {
    OpenGuide(game());
}

std::string GuidePage(Game& game) {
    const std::string page = i18n::guidePage(game.platform().programDir(), i18n::language());
    // When i18n::guidePage gives an empty string, kGuidePage is used, so the browser never gets an
    // empty address.
    return page.empty() ? kGuidePage : page;
}

void OpenGuide(Game& game) {
    // A false result from launch is the only failure handled: a message box, which waits until
    // closed, asks the person to open the page in their own browser, and nothing else is tried.
    if (!game.platform().launch(kBrowserPath, GuidePage(game)))
        MsgBox(game,
               i18n::translate(
                   "Credits",
                   "Pravděpodobně máte nainstalován Internet Explorer v jiném adresáři, než "
                   "předpokládá instalace, prosím otevřete si tuto stránku v prohlížeči, který "
                   "používáte"));
}

}  // namespace game
