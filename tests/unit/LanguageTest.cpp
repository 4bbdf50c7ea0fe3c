// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in another language: the command line's --language, the
// templates its texts are made of, and every window played in English, where
// a text left in Czech is a fault.
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Play.h"
#include "TestFiles.h"
#include "app/Credits.h"
#include "app/Game.h"
#include "app/Names.h"
#include "app/NewGame.h"
#include "app/TurnAccount.h"
#include "combat/BattleLog.h"
#include "economy/PlayerPanel.h"
#include "forms/Scheduler.h"
#include "i18n/Language.h"
#include "journal/Journal.h"
#include "reference/SecretQuiz.h"
#include "scenario/RecordingPlatform.h"
#include "tutorial/TutorialPanel.h"

namespace {

const std::filesystem::path kProgramDir(ZARVOKAN_TEST_PROGRAM_DIR);

// Whatever a test leaves, the next one starts in the game's own language.
class Language : public ::testing::Test {
  protected:
    void TearDown() override { i18n::use(i18n::kOwn, kProgramDir); }
};

TEST_F(Language, TheCommandLineNamesTheLanguageAnywhereAndKeepsTheRest) {
    const struct {
        const char* line;
        const char* language;
        const char* rest;
    } cases[] = {
        {"", "", ""},
        {"-zubri73", "", "-zubri73"},
        // Without the option the rest is the line to the byte.
        {" -zubri73", "", " -zubri73"},
        {"--language en", "en", ""},
        {"-zubri73 --language en", "en", "-zubri73"},
        {"--language en -zubri73", "en", "-zubri73"},
        {"a  --language cs  b", "cs", "a b"},
        // An option without its value is no option.
        {"--language", "", "--language"},
        {"--language=en", "", "--language=en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const i18n::CommandLine split = i18n::splitCommandLine(c.line);
        EXPECT_EQ(split.language, c.language);
        EXPECT_EQ(split.rest, c.rest);
    }
}

TEST_F(Language, TemplatesAreFilledInOrderOnce) {
    const struct {
        const char* text;
        const char* first;
        const char* second;
        const char* filled;
    } cases[] = {
        {"Hráč %1", "2", "", "Hráč 2"},
        {"%2 po %1", "a", "b", "b po a"},
        // A value is not filled again, whatever it holds.
        {"%1 a %2", "%2", "x", "%2 a x"},
        {"%1 a %3", "x", "y", "x a %3"},
        {"100 %", "x", "y", "100 %"},
        {"%", "x", "y", "%"},
        {"", "x", "y", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(i18n::fill(c.text, {c.first, c.second}), c.filled);
    }
}

TEST_F(Language, ATranslationIsUsedWhereThereIsOne) {
    const struct {
        const char* language;
        bool found;
        const char* spoken;
        const char* newGame;  // the new-game window's title
    } cases[] = {
        {"en", true, "en", "New Game"},
        {"cs", true, "cs", "Nová hra"},
        {"", true, "cs", "Nová hra"},
        {"xx", false, "cs", "Nová hra"},
        {"../translations/zarvokan_en", false, "cs", "Nová hra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        i18n::use("en", kProgramDir);
        EXPECT_EQ(i18n::use(c.language, kProgramDir), c.found);
        EXPECT_EQ(i18n::language(), c.spoken);
        EXPECT_EQ(i18n::translate("NewGame", "Nová hra"), c.newGame);
        EXPECT_EQ(i18n::translator() != nullptr, std::string(c.spoken) != "cs");
        // A text the translation does not have is the game's own.
        EXPECT_EQ(i18n::translate("NewGame", "Žádný takový text"), "Žádný takový text");
    }
}

// Each game speaks the language of its own command line, whatever the one
// before it spoke.
TEST_F(Language, EveryGameSpeaksTheLanguageOfItsOwnCommandLine) {
    const struct {
        const char* line;
        const char* title;  // the new-game window's
    } games[] = {
        {"--language en", "New Game"},          {"", "Nová hra"},
        {"-zubri73 --language en", "New Game"}, {"-zubri73", "Nová hra"},
        {"--language en", "New Game"},          {"--language xx", "Nová hra"},
    };
    for (const auto& c : games) {
        SCOPED_TRACE(c.line);
        forms::Scheduler clock;
        script::RecordingPlatform platform(clock, kProgramDir, c.line);
        game::Game game(platform, clock);
        EXPECT_EQ(game.window<game::NewGameForm>().caption(), c.title);
    }
}

// The texts made of pieces read as whole sentences in each language, and
// the peace offer a player receives reads back in either.
TEST_F(Language, TextsMadeOfPiecesAreWholeSentences) {
    const game::LoggedStack bears{"Čechy", "Medvěd", 2.5, 125};
    const game::LoggedStack foxes{"Morava", "Liška", 3, 75};
    game::SideLosses first{"Čechy", {"Sup", "Liška"}, {2, 1}, {1.5, 1}};
    game::SideLosses second{"Morava", {"Sup", "Liška"}, {1, 0}, {1, 0}};
    const struct {
        const char* language;
        const char* attack;
        const char* summary;
        const char* offer;
    } cases[] = {
        {"cs", "Čechy: 2,5 × Medvěd (125) útočí na Morava: 3 × Liška (75) – oba oddíly zničeny",
         "Vítězí Čechy.\nZtráty – Čechy: 0,5 × Sup; Morava: nic.\nÚzemí: Čechy +10, Morava −10.",
         "Byl vám nabídnut mír na 5 kol za 100 peněz"},
        {"en", "Čechy: 2.5 × Medvěd (125) attacks Morava: 3 × Liška (75) – both stacks destroyed",
         "Čechy wins.\nLosses – Čechy: 0.5 × Sup; Morava: nothing.\nLand: Čechy +10, Morava −10.",
         "You were offered peace for 5 turns for 100 money"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(i18n::use(c.language, kProgramDir));
        EXPECT_EQ(game::attackLine(bears, foxes, game::Fallen::Both, bears, ""), c.attack);
        EXPECT_EQ(game::battleSummary({first, second}, 1, {10, -10}), c.summary);
        const std::string offer = game::names::messages::peaceOffer("5", "100");
        EXPECT_EQ(offer, c.offer);
        const auto terms = game::names::messages::readPeaceOffer(offer);
        ASSERT_TRUE(terms.has_value());
        EXPECT_EQ(terms->turns, "5");
        EXPECT_EQ(terms->money, "100");
    }
}

// Every text a player sees of a game played the same way: the windows'
// titles, captions, list items and tooltips, and the boxes' texts, by where
// they stand; with the texts that show only after clicks (each entry of the
// encyclopedias, the quiz's reward, the tutorial's hints) where they showed.
using Texts = std::map<std::string, std::string>;

// The texts a window shows now, under `at` and the names of its controls.
void snapshot(Texts& texts, forms::Form& form, const std::string& at) {
    texts[at] = form.caption();
    for (const forms::Control* control : form.controls()) {
        const std::string where = at + "." + control->name();
        if (forms::hasText(control->kind()) && control->kind() != forms::Kind::TextBox)
            texts[where] = control->text();
        if (!control->tooltip().empty()) texts[where + " tooltip"] = control->tooltip();
        if (const auto* list = dynamic_cast<const forms::ListBox*>(control))
            for (std::size_t i = 0; i < list->items().size(); ++i)
                texts[where + " item " + std::to_string(i)] = list->items()[i];
    }
}

// Every entry of an encyclopedia chosen in turn: its description and
// figures, under the race's and the entry's rows.
void readBook(game::Game& game, Texts& texts, forms::Button& opens, const std::string& name) {
    click(game, opens);
    forms::Form& book = game.form(name);
    forms::ListBox& races = book.listBox("List1");
    for (int race = 0; race < 4; ++race) {
        EXPECT_TRUE(game.person().choose(races, race));
        if (name == "frmRasy") {
            snapshot(texts, book, name + " " + std::to_string(race));
            continue;
        }
        for (int entry = 0; entry < 5; ++entry) {
            EXPECT_TRUE(game.person().choose(book.listBox("List2"), entry));
            snapshot(texts, book, name + " " + std::to_string(race) + std::to_string(entry));
        }
    }
    click(game, book.button("Command1"));
}

// The tutorial's hints, each after its button, and its warning in place of
// a defeat; what the message window says is kept after each.
void rehearse(game::Game& game, Texts& texts) {
    click(game, game.window<game::MainMenuForm>().Command8);
    click(game, game.window<game::IntroForm>().Command1);
    game::TutorialPanel& tutorial = game.window<game::TutorialPanel>();
    auto& message = game.window<game::MessageForm>();
    int step = 0;
    for (forms::Button* button : {&tutorial.Command7, &tutorial.Command2, &tutorial.Command10,
                                  &tutorial.Command12, &tutorial.Command1}) {
        std::set<std::string> shown;
        for (const std::string& name : game::Game::formNames())
            if (const forms::Form* form = game.existing(name); form && form->visible())
                shown.insert(name);
        click(game, *button);
        texts["tutorial step " + std::to_string(++step)] = message.lblText.text();
        // The screen the button opened is closed again for the next one.
        for (const std::string& name : game::Game::formNames())
            if (const forms::Form* form = game.existing(name);
                form && form->visible() && !shown.count(name) && name != "frmMsg")
                game.form(name).hide();
    }
    const auto land = game.player(1).Territory;
    game.player(1).Territory = 99;
    game.scheduler().advance(3000);
    texts["tutorial lost"] = message.lblText.text();
    game.player(1).Territory = land;
    game.scheduler().advance(1000);
    snapshot(texts, tutorial, "frmTut");
    click(game, tutorial.Command13);
}

// The quiz answered right in the language spoken: the reward's boxes; then
// its logo's box.
void answerQuiz(game::Game& game, const std::vector<std::string>& answers) {
    click(game, game.window<game::MainMenuForm>().Command5);
    click(game, game.window<game::CreditsForm>().Label2);
    auto& quiz = game.window<game::SecretQuiz>();
    forms::TextBox* boxes[] = {&quiz.Text1, &quiz.Text2, &quiz.Text3, &quiz.Text4, &quiz.Text5};
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_TRUE(game.person().type(*boxes[i], answers[i]));
    click(game, quiz.Command1);
    click(game, quiz.Image1);
    click(game, game.window<game::CreditsForm>().Command1);
}

Texts playedTexts(const std::string& commandLine, const std::vector<std::string>& answers) {
    forms::Scheduler clock;
    script::RecordingPlatform platform(clock, kProgramDir, commandLine);
    game::Game game(platform, clock);
    game.start();
    clock.advance(3000);
    Texts texts;
    // From the menu, the windows whose texts show only after clicks.
    rehearse(game, texts);
    game::MainMenuForm& menu = game.window<game::MainMenuForm>();
    readBook(game, texts, menu.Command2, "frmUnits");
    readBook(game, texts, menu.Command3, "frmBuildings");
    readBook(game, texts, menu.Command4, "frmRasy");
    answerQuiz(game, answers);
    startNewGame(game, 0, 1);
    // A turn each: the hand-over boxes.
    for (int player : {1, 2})
        game.person().click(game.window<game::PlayerPanel>(player).Command1);
    for (const std::string& name : game::Game::formNames())
        snapshot(texts, game.form(name), name);
    for (std::size_t i = 0; i < platform.boxes().size(); ++i)
        texts["box " + std::to_string(i)] = platform.boxes()[i].text;
    texts["p1 system message"] = game.player(1).SystemMessage();
    return texts;
}

// The words that are the same in both languages: the names the game keeps
// (its own, the countries the test gives, the races, the coined unit and
// building names) and the words its Czech already says in English.
bool kept(const std::string& word) {
    static const std::set<std::string> words = {
        "OK",         "New",         "Game",     "Tutorial",
        "Credits",    "Exit",        "Resume",   "NO",
        "TEXT",       "PICTURE",     "Zarvokan", "Čechy",
        "Morava",     "P1",          "P2",       "m",
        "Animalite",  "Alieni",      "Spaceni",  "Insecti",
        "Kraka",      "scorpion",    "Puma",     "Triffovolt",
        "Catterburn", "Radioton",    "Bionora",  "Firecocon",
        "Nukleolab",  "Mutagen",     "lab",      "Major",
        "Player1",    "Player2",     "Krak",     "Minigun",
        "mech",       "Hornet",      "Optolab",  "Energy",
        "Cube",       "Underground", "pipe",     "AntHiltonHill",
        "Mosquit",    "incubator",   "Bio",      "Hive"};
    return words.count(word) > 0;
}

// A text left in Czech: the same in both languages, with a word that is not
// kept.
bool untranslated(const std::string& czech, const std::string& english) {
    if (czech != english) return false;
    std::string word;
    for (std::size_t i = 0; i <= english.size(); ++i) {
        const unsigned char c = i < english.size() ? static_cast<unsigned char>(english[i]) : ' ';
        if (std::isalnum(c) || c >= 0x80) {
            word += static_cast<char>(c);
            continue;
        }
        const bool letters = std::any_of(word.begin(), word.end(), [](char l) {
            return std::isalpha(static_cast<unsigned char>(l)) ||
                   static_cast<unsigned char>(l) >= 0x80;
        });
        if (letters && !kept(word)) return true;
        word.clear();
    }
    return false;
}

// The quiz's right answers in each language.
const std::vector<std::string> kCzechAnswers = {"Pat Quimbor", "Zofinela", "Kólarův Ťuk",
                                                "Tarmokín", "Zbudlicová"};
const std::vector<std::string> kEnglishAnswers = {"Pat Quimbor", "Zofinela", "Kolar's Knock",
                                                  "Tarmokin", "Zbudlicova"};

TEST_F(Language, EveryWindowPlayedInEnglishShowsNoCzech) {
    const Texts czech = playedTexts("", kCzechAnswers);
    const Texts english = playedTexts("--language en", kEnglishAnswers);
    ASSERT_EQ(i18n::language(), "en");
    std::string left;
    for (const auto& [where, text] : english) {
        const auto own = czech.find(where);
        ASSERT_NE(own, czech.end()) << where << " is only in the English game";
        if (untranslated(own->second, text)) left += "\n  " + where + ": " + text;
    }
    EXPECT_EQ(english.size(), czech.size());
    EXPECT_TRUE(left.empty()) << "texts left in Czech:" << left;
    // The check sees Czech where it is: the Czech game is not English.
    std::size_t czechWords = 0;
    for (const auto& [where, text] : czech)
        czechWords += untranslated(text, text);
    EXPECT_GT(czechWords, 100u);
}

// The panel's account of the computer's turn is one sentence per language.
TEST_F(Language, TheComputersTurnIsToldInTheLanguageSpoken) {
    const struct {
        const char* language;
        const char* told;
    } cases[] = {
        {"cs", "Hráč 2 (Počítač) odehrál svůj tah:\n– zpráva: Ahoj\n\nHraje hráč 1"},
        {"en", "Player 2 (Počítač) has played his turn:\n– message: Ahoj\n\nHraje hráč 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(i18n::use(c.language, kProgramDir));
        game::TurnAccount account;
        account.begin(2, "Počítač");
        account.message(1, "Ahoj");
        EXPECT_EQ(account.close("Hraje hráč 1"), c.told);
    }
}

// The quiz takes the answers of the language spoken, and only those: the
// reward is nine boxes, a wrong answer one.
TEST_F(Language, TheQuizTakesTheAnswersOfTheLanguageSpoken) {
    const struct {
        const char* line;
        const std::vector<std::string>& answers;
        const char* first;  // the first box's text
        std::size_t boxes;
    } cases[] = {
        {"", kCzechAnswers, "Tak to gratuluju", 9},
        {"", kEnglishAnswers,
         "Ne, tak testík ti nevyšel - to nevadí zkus to jindy. Tuto obrazovku ukončíš klepnutím "
         "na logo Tarmokínu",
         1},
        {"--language en", kEnglishAnswers, "Well, congratulations", 9},
        {"--language en", kCzechAnswers,
         "No, you did not pass the quiz – never mind, try again some other time. You leave this "
         "screen by clicking the Tarmokin logo",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.answers[2]);
        forms::Scheduler clock;
        script::RecordingPlatform platform(clock, kProgramDir, c.line);
        game::Game game(platform, clock);
        game.start();
        clock.advance(3000);
        click(game, game.window<game::MainMenuForm>().Command5);
        click(game, game.window<game::CreditsForm>().Label2);
        auto& quiz = game.window<game::SecretQuiz>();
        forms::TextBox* boxes[] = {&quiz.Text1, &quiz.Text2, &quiz.Text3, &quiz.Text4, &quiz.Text5};
        for (std::size_t i = 0; i < c.answers.size(); ++i)
            EXPECT_TRUE(game.person().type(*boxes[i], c.answers[i]));
        click(game, quiz.Command1);
        ASSERT_EQ(platform.boxes().size(), c.boxes);
        EXPECT_EQ(platform.boxes()[0].text, c.first);
    }
}

// The credits send a player to the guide's page in his language when it is
// beside the program, to the guide's own page when it is not.
TEST_F(Language, TheCreditsLinkTheGuideOfTheLanguageSpoken) {
    const testfiles::TempFolder empty("zarvokan-no-guide");
    const struct {
        const char* line;
        std::filesystem::path folder;
        const char* page;
    } cases[] = {
        {"", kProgramDir, "zarvokan.html"},
        {"--language en", kProgramDir, "zarvokan.en.html"},
        {"--language en", empty.path, "zarvokan.html"},
        {"", empty.path, "zarvokan.html"},
    };
    ASSERT_TRUE(std::filesystem::is_regular_file(kProgramDir / "zarvokan.en.html"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.folder.string());
        forms::Scheduler clock;
        script::RecordingPlatform platform(clock, c.folder, c.line);
        game::Game game(platform, clock);
        game.start();
        clock.advance(3000);
        click(game, game.window<game::MainMenuForm>().Command5);
        auto& credits = game.window<game::CreditsForm>();
        EXPECT_TRUE(credits.Label4.text().ends_with(c.page)) << credits.Label4.text();
        click(game, credits.Label4);
        ASSERT_TRUE(platform.lastLaunch().has_value());
        EXPECT_EQ(*platform.lastLaunch(), std::string(game::kBrowserPath) + " " + c.page);
    }
}

// A day and a time: the game's own numbers in Czech, the locale's short
// forms in English (month first, a twelve-hour clock).
TEST_F(Language, DaysAndTimesAreWrittenAsTheLanguageWritesThem) {
    const struct {
        const char* language;
        QDate day;
        QTime time;
        const char* dayText;
        const char* clock;  // how the time begins
        const char* half;   // and what it holds besides
    } cases[] = {
        {"cs", QDate(2026, 3, 5), QTime(9, 7), "5. 3. 2026", "9:07", ""},
        {"cs", QDate(2026, 12, 24), QTime(21, 30), "24. 12. 2026", "21:30", ""},
        {"en", QDate(2026, 3, 5), QTime(9, 7), "3/5/26", "9:07", "AM"},
        {"en", QDate(2026, 12, 24), QTime(21, 30), "12/24/26", "9:30", "PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayText);
        ASSERT_TRUE(i18n::use(c.language, kProgramDir));
        EXPECT_EQ(i18n::dayText(c.day), c.dayText);
        const std::string time = i18n::timeText(c.time);
        EXPECT_TRUE(time.starts_with(c.clock)) << time;
        EXPECT_NE(time.find(c.half), std::string::npos) << time;
        if (std::string_view(c.language) == "cs") {
            EXPECT_EQ(time, c.clock);
        }
    }
}

// Why a kept game cannot be continued, and what the system's errors mean,
// in the language spoken.
TEST_F(Language, TheJournalsReasonsAreInTheLanguageSpoken) {
    script::JournalText unreadable;
    unreadable.verdict = script::JournalText::Verdict::Unreadable;
    unreadable.readError = EACCES;
    const struct {
        const char* language;
        const char* full;
        const char* unknown;
        const char* refusal;
    } cases[] = {
        {"cs", "na disku není dost místa", "chyba systému č. 1234",
         "Záznam rozehrané hry nelze přečíst (chyba systému č. 13), pokračovat v ní nelze."},
        {"en", "there is not enough room on the disk", "system error no. 1234",
         "The journal of the unfinished game cannot be read (system error no. 13); the game "
         "cannot be continued."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(i18n::use(c.language, kProgramDir));
        EXPECT_EQ(script::systemReason(ENOSPC), c.full);
        EXPECT_EQ(script::systemReason(1234), c.unknown);
        EXPECT_EQ(script::refusal(unreadable), c.refusal);
    }
}

}  // namespace
