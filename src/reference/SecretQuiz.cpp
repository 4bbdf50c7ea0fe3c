// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference/SecretQuiz.h"

#include <array>

#include "app/Game.h"
#include "app/Messages.h"
#include "i18n/Language.h"

namespace game {

namespace {

// Caption of the quiz's message boxes; unlike the other texts it is not passed through
// i18n::translate.
constexpr const char* kQuizTitle = "Harry Potter";

// The right answers of Text1 to Text5, letter for letter, in the language
// spoken: a player of another language types its names of the quiz's book.
const std::array<const char*, 5> kAnswers = {
    QT_TRANSLATE_NOOP("SecretQuiz", "Pat Quimbor"), QT_TRANSLATE_NOOP("SecretQuiz", "Zofinela"),
    QT_TRANSLATE_NOOP("SecretQuiz", "Kólarův Ťuk"), QT_TRANSLATE_NOOP("SecretQuiz", "Tarmokín"),
    QT_TRANSLATE_NOOP("SecretQuiz", "Zbudlicová")};

// The reward, one message box after another; the fourth has no title of its
// own.
const std::array<const char*, 9> kReward = {
    QT_TRANSLATE_NOOP("SecretQuiz", "Tak to gratuluju"),
    QT_TRANSLATE_NOOP("SecretQuiz", "Že ses dostal až sem, tak ti dám pár rad....."),
    QT_TRANSLATE_NOOP(
        "SecretQuiz",
        "1)Když budeš hrát za Insecty (mají nejlepší potenciál z celé hry) tak dej bacha na plat "
        "jednotkám!!"),
    QT_TRANSLATE_NOOP("SecretQuiz", "2)Animalite nejsou zase tak dobři......."),
    QT_TRANSLATE_NOOP("SecretQuiz",
                      "3)Hrát za Alieny doporučuji jen silným náturám (jsou výborní až v závěru "
                      "hry, díky kříženému "
                      "Dvojčákovi)"),
    QT_TRANSLATE_NOOP("SecretQuiz",
                      "4)Křížení a generálové jsou až moc silné zbraně, původně jsem je do hry ani "
                      "nechtěl dávat, "
                      "ale při testech jsem zjistil, že lidém si volby křížení moc nevšímají....vy "
                      "byste MOHLI být "
                      "opatrnější....."),
    QT_TRANSLATE_NOOP("SecretQuiz",
                      "No a nakonec cheaty: Klikneš li na počet peněz, objeví se otázka, "
                      "odpovíš-li /zubri73/ (bez "
                      "lomítek) dostaneš se do CHEAT menu, jenže POZOR spoluhráč pozná že si "
                      "cheatoval, stejně jako "
                      "by si to poznal ty!! (Jen pokud neznáte další cheat i proti tomu....tak si "
                      "to přeberte - dá "
                      "se na to přijít....)"),
    QT_TRANSLATE_NOOP("SecretQuiz",
                      "No a na závěr tohoto martýria tipů bych chtěl dodat že bonusová rasa se ve "
                      "hře objeví, když "
                      "hru spustíte s parametrem -zubri73"),
    QT_TRANSLATE_NOOP("SecretQuiz",
                      "Tak, to stálo za těch pár otázeček, ne? No jestli ne tak už je to stejně "
                      "jedno - mějte se"),
};
// Zero-based index into kReward of the one box captioned with kAppTitle instead of kQuizTitle,
// that is the fourth box.
constexpr std::size_t kUntitled = 3;

}  // namespace

SecretQuiz::SecretQuiz(Game& game)
    : GameForm(game, "frmSecret"),
      Frame1(add<forms::Frame>("Frame1", i18n::translate("SecretQuiz", "Takový testík......."))),
      Label2(add<forms::Label>("Label2",
                               i18n::translate("SecretQuiz", "Jak se jmenuje Harryho kamarád:"))),
      Text1(add<forms::TextBox>("Text1")),
      Label3(add<forms::Label>("Label3",
                               i18n::translate("SecretQuiz", "A kamarádka? (Křestní jméno):"))),
      Text2(add<forms::TextBox>("Text2")),
      Label4(add<forms::Label>(
          "Label4",
          i18n::translate("SecretQuiz", "Jak se jmenuje obrané společenství proti Voldemortovi?"))),
      Text3(add<forms::TextBox>("Text3")),
      Label5(add<forms::Label>("Label5", i18n::translate("SecretQuiz", "Kolej Harryho Pottera:"))),
      Text4(add<forms::TextBox>("Text4")),
      Label6(add<forms::Label>("Label6",
                               i18n::translate("SecretQuiz", "Autorka knížek (Jen příjmení)"))),
      Text5(add<forms::TextBox>("Text5")),
      Label7(add<forms::Label>(
          "Label7",
          i18n::translate(
              "SecretQuiz",
              "TIPY:Když není uvedeno jinak, piš celá jména. Pozor na malá a velká písmena!!"))),
      Command1(add<forms::Button>("Command1", i18n::translate("SecretQuiz", "Zkusit"))),
      Label1(add<forms::Label>(
          "Label1", i18n::translate("SecretQuiz", "Ať žijí TARMOKÍNŠTÍ a Harry Potter!!!"))),
      Image1(add<forms::Image>("Image1")),
      Shape1(add<forms::Shape>("Shape1")) {
    setCaption(i18n::translate("SecretQuiz", "Testík"));
    // The questions, their boxes and Command1 are put inside Frame1, so hiding or showing Frame1
    // removes or restores the whole quiz at once, while Label1, Image1 and Shape1 stay on the
    // form.
    for (forms::Control* inside : std::initializer_list<forms::Control*>{
             &Label2, &Text1, &Label3, &Text2, &Label4, &Text3, &Label5, &Text4, &Label6, &Text5,
             &Label7, &Command1})
        inside->setContainer(&Frame1);
    // Label1 can be dragged; dropping it on Image1 fires Image1_DragDrop, the way a hidden quiz
    // comes back.
    Label1.setDraggable(true);
    Command1.onClick = [this] { Command1_Click(); };
    Image1.onClick = [this] { Image1_Click(); };
    Image1.onDragDrop = [this](forms::Control&) { Image1_DragDrop(); };
    // The quiz is left by its logo.
    setDefaultButton(Command1);
    // Escape goes to the logo rather than to Command1, so it closes the window instead of
    // submitting the answers.
    setCancelControl(Image1);
}

// "Zkusit" (Try): the five answers exactly as typed, or nothing.
void SecretQuiz::Command1_Click() {
    // In the same order as kAnswers, so box i is compared with answer i.
    const std::array<const forms::TextBox*, 5> boxes = {&Text1, &Text2, &Text3, &Text4, &Text5};
    bool right = true;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        right = right && boxes[i]->text() == i18n::translate("SecretQuiz", kAnswers[i]);
    if (right) {
        // All nine reward texts are shown, one message box per entry in the order of kReward; only
        // the entry at kUntitled takes kAppTitle as its caption.
        for (std::size_t i = 0; i < kReward.size(); ++i)
            MsgBox(game(), i18n::translate("SecretQuiz", kReward[i]),
                   i == kUntitled ? kAppTitle : kQuizTitle);
        // After a success the quiz is hidden but its tag stays empty, so a later drop on the logo
        // shows it again.
        Frame1.hide();
    } else {
        MsgBox(game(),
               i18n::translate("SecretQuiz",
                               "Ne, tak testík ti nevyšel - to nevadí zkus to jindy. Tuto "
                               "obrazovku ukončíš klepnutím na logo Tarmokínu"),
               kQuizTitle);
        Frame1.hide();
        // The tag marks the failure for Image1_DragDrop, so the quiz stays hidden for as long as
        // this form object lives.
        Frame1.setTag("1");
    }
}

void SecretQuiz::Image1_Click() {
    // The window is hidden before the message appears; the tag and the typed answers are left as
    // they are.
    hide();
    MsgBox(game(), i18n::translate("SecretQuiz", "Tak ať žijí!!!"), ":-)");
}

// Something dropped on the logo brings the quiz back, unless it was failed.
void SecretQuiz::Image1_DragDrop() {
    // Only an empty tag lets the quiz reappear; a failed attempt set it to "1" and nothing here
    // clears it.
    if (Frame1.tag().empty()) Frame1.show();
}

}  // namespace game
