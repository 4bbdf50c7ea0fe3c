// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in another language: the command line's --language, the
// templates its texts are made of, and every window played in English, where
// a text left in Czech is a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Play.h"
#include "app/Game.h"
#include "app/Names.h"
#include "app/NewGame.h"
#include "app/TurnAccount.h"
#include "combat/BattleLog.h"
#include "economy/PlayerPanel.h"
#include "forms/Scheduler.h"
#include "i18n/Language.h"
#include "scenario/RecordingPlatform.h"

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
// they stand.
using Texts = std::map<std::string, std::string>;

// Windows whose texts are translated apart from the game's (the
// encyclopedias, the quiz and the tutorial): not played here.
const std::set<std::string> kTranslatedApart = {"frmUnits", "frmBuildings", "frmRasy", "frmSecret",
                                                "frmTut"};

Texts playedTexts(const std::string& commandLine) {
    forms::Scheduler clock;
    script::RecordingPlatform platform(clock, kProgramDir, commandLine);
    game::Game game(platform, clock);
    game.start();
    clock.advance(3000);
    startNewGame(game, 0, 1);
    // A turn each: the hand-over boxes.
    for (int player : {1, 2})
        game.person().click(game.window<game::PlayerPanel>(player).Command1);
    Texts texts;
    for (const std::string& name : game::Game::formNames()) {
        if (kTranslatedApart.count(name)) continue;
        forms::Form& form = game.form(name);
        texts[name] = form.caption();
        for (const forms::Control* control : form.controls()) {
            const std::string at = name + "." + control->name();
            if (forms::hasText(control->kind()) && control->kind() != forms::Kind::TextBox)
                texts[at] = control->text();
            if (!control->tooltip().empty()) texts[at + " tooltip"] = control->tooltip();
            if (const auto* list = dynamic_cast<const forms::ListBox*>(control))
                for (std::size_t i = 0; i < list->items().size(); ++i)
                    texts[at + " item " + std::to_string(i)] = list->items()[i];
        }
    }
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
        "OK",        "New",     "Game",       "Tutorial",   "Credits",  "Exit",    "Resume",
        "NO",        "TEXT",    "PICTURE",    "Zarvokan",   "Čechy",    "Morava",  "P1",
        "P2",        "m",       "Animalite",  "Alieni",     "Spaceni",  "Insecti", "Kraka",
        "scorpion",  "Puma",    "Triffovolt", "Catterburn", "Radioton", "Bionora", "Firecocon",
        "Nukleolab", "Mutagen", "lab",        "Major",      "Player1",  "Player2"};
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

TEST_F(Language, EveryWindowPlayedInEnglishShowsNoCzech) {
    const Texts czech = playedTexts("");
    const Texts english = playedTexts("--language en");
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

}  // namespace
