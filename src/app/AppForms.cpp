// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppForms.h"
#include "app/Names.h"

#include "app/Credits.h"
#include "app/ExitConfirmation.h"
#include "app/Game.h"
#include "app/Messages.h"
#include "app/NewGame.h"
#include "app/PauseScreen.h"
#include "generals/GeneralFile.h"
#include "i18n/Language.h"
#include "model/Numbers.h"
#include "reference/Encyclopedia.h"
#include "reference/RaceEncyclopedia.h"
#include "tutorial/TutorialPanel.h"

namespace game {

using forms::Button;
using forms::CheckBox;
using forms::Label;

void GameForm::unhandled(const std::exception& error) {
    // A number the rules could not convert or fit is something play meets;
    // anything else is a mistake of the program.
    const bool programFault = dynamic_cast<const NumberError*>(&error) == nullptr;
    game_.platform().reportError(name(), error.what(), programFault);
    ShowMsg(game_, i18n::translate("Splash", "Chyba"));
}

void GameForm::quit() {
    game_.confirmExit();
}

SplashForm::SplashForm(Game& game)
    : GameForm(game, "frmSplash"), Timer1(addTimer("Timer1", 3000, true)) {
    setCaption(kAppTitle);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

// Three seconds after the start: the splash gives way to the main menu, once.
void SplashForm::Timer1_Timer() {
    hide();
    game().window<MainMenuForm>().show();
    Timer1.disable();
}

MainMenuForm::MainMenuForm(Game& game)
    : GameForm(game, names::window::kMainMenu),
      Command1(add<Button>(names::mainMenu::kNewGame, i18n::translate("MainMenu", "New Game"))),
      Command8(add<Button>("Command8", i18n::translate("MainMenu", "Tutorial"))),
      Option1(add<CheckBox>("Option1", i18n::translate("MainMenu", "Pauza"))),
      Command2(add<Button>("Command2", i18n::translate("MainMenu", "Encyklopedie Jednotek"))),
      Command3(add<Button>("Command3", i18n::translate("MainMenu", "Encyklopedie Budov"))),
      Command4(add<Button>("Command4", i18n::translate("MainMenu", "Encyklopedie Ras"))),
      Command5(add<Button>("Command5", i18n::translate("MainMenu", "Credits"))),
      Command6(add<Button>("Command6", i18n::translate("MainMenu", "Exit"))),
      cmdKeep(add<Button>(names::mainMenu::kKeep, i18n::translate("MainMenu", "Uložit hru…"))),
      cmdOpen(add<Button>(names::mainMenu::kOpen, i18n::translate("MainMenu", "Otevřít hru…"))) {
    setCaption(kAppTitle);
    Command1.onClick = [this] { Command1_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
    Option1.onClick = [this] { Option1_Click(); };
    // The encyclopedias are the same windows the players' panels open.
    Command2.onClick = game.shows<Encyclopedia>(Encyclopedia::Of::Units);
    Command3.onClick = game.shows<Encyclopedia>(Encyclopedia::Of::Buildings);
    Command4.onClick = game.shows<RaceEncyclopedia>();
    Command5.onClick = game.shows<CreditsForm>();
    Command6.onClick = game.shows<ExitConfirmation>();
    // A game is kept, and a kept one opened, by the machine: neither changes
    // what the game shows.
    cmdKeep.disable();
    cmdKeep.onClick = [&game] { game.platform().keepGame(); };
    cmdOpen.onClick = [&game] { game.platform().openKeptGame(); };
    setDefaultButton(Command1);
}

// Escape goes back to the game the menu was opened from; a fresh menu stays.
forms::Control* MainMenuForm::escapeControl() const {
    return resumes() ? &Command1 : nullptr;
}

void MainMenuForm::Form_Load() {
    game().state().IniPath = GeneralFilePath(game().platform()).string();
}

// "New Game" starts the one game of the program run; "Resume" returns to it.
void MainMenuForm::Command1_Click() {
    if (!resumes()) {
        game().window<NewGameForm>().show();
        Command1.setTag(kResume);
        Command1.setText(i18n::translate("MainMenu", "Resume"));
        hide();
        Command8.disable();
        Option1.enable();
        cmdKeep.enable();
    } else {
        hide();
    }
}

void MainMenuForm::Command8_Click() {
    Command1.setTag(kResume);
    Command1.setText(i18n::translate("MainMenu", "Resume"));
    game().window<IntroForm>().show();
    hide();
}

// "Pauza": the pause screen over the game, or away again. Each step looks at
// the box anew, since the message box in between waits while the game goes
// on.
void MainMenuForm::Option1_Click() {
    auto screen = [this]() -> PauseScreen& { return game().window<PauseScreen>(); };
    if (Option1.checked()) screen().show();
    if (Option1.checked())
        MsgBox(game(), i18n::translate("MainMenu", "Pro návrat do menu klikněte na logo hry"));
    if (Option1.checked()) screen().Timer1.enable();
    if (!Option1.checked()) screen().hide();
    if (!Option1.checked()) screen().Timer1.disable();
}

void MainMenuForm::resetToNewGame() {
    Command1.setTag("");
    Command1.setText(i18n::translate("MainMenu", "New Game"));
    cmdKeep.disable();
}

IntroForm::IntroForm(Game& game)
    : GameForm(game, "frmUvod"),
      Label1(add<Label>(
          "Label1",
          i18n::translate(
              "Intro",
              "Základní herní princip spočívá v udržení funkční ekonomiky a dostatku území. K tomu "
              "máš k dispozici různé nástroje. Musíš nakupovat jednotky, aby jsi se udržel "
              "bojeschopný, musíš nakupovat ubytovací místa, aby jsi měl kde ubytovávat své "
              "vojáky, "
              "musíš stavět doly, aby jsi měl vojáky z čeho platit aj. Nebojte se, zní to složitě, "
              "ale až si hru zahrajete tak poznáte jaká je to zábava.Na nepřítele můžeš zaútočit z "
              "různých pohnutek, třeba pro získání dalšího území, pro navýšení bodů svému "
              "generálovi, nebo prostě jen proto že tě štve. Můžes s ním ale uzavřít dohodu o "
              "neútočení, na kolik kol se jen rozhodnete, samozřejmě není to zadarmo a protihráč "
              "na "
              "to nemusí vůbec přistoupit. Nebudu to déle protahovat, a tak vám přeji dobrou "
              "zábavu "
              "a doufám, že se vám hra bude líbit. Jo a ješte P.S. Podmínky prohry:Váš výnos "
              "klesne "
              "pod -10 nebo vaše území klesne pod 100 tak pozor při nakupování jednotek a "
              "dolů!!!"))),
      Label2(add<Label>("Label2",
                        i18n::translate("Intro", "Za tým Zarvokanu přeje hodně štěstí Vojta"))),
      Command1(add<Button>("Command1", i18n::translate("Intro", "OK"))) {
    setCaption(i18n::translate("Intro", "Úvod"));
    Command1.onClick = [this] { Command1_Click(); };
    setDefaultButton(Command1);
}

// On to the tutorial, as it was left if it was opened before.
void IntroForm::Command1_Click() {
    hide();
    game().window<TutorialPanel>().show();
}

MessageForm::MessageForm(Game& game)
    : GameForm(game, names::window::kMessage),
      lblText(add<Label>(names::message::kText, i18n::translate("Message", "NO TEXT"))),
      Command1(add<Button>("Command1", i18n::translate("Message", "OK"))),
      lblDetail(add<Label>("lblDetail")) {
    setCaption(i18n::translate("Message", "Zpráva"));
    Command1.onClick = [this] { hide(); };
    setDefaultButton(Command1);
    setCancelControl(Command1);
}

}  // namespace game
