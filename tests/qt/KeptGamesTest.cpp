// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games kept by name: kept from the journal of the game in progress,
// opened again as `zarvokan --continue FILE` opens them, the same game to
// every figure of both players; a kept game is never written over without
// asking, never outside the saved folder, and FILE itself never changes.
// Files that hold no game to continue are refused before anything of the
// data folder changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <sstream>

#include "../unit/TestFiles.h"
#include "Session.h"
#include "app/Game.h"
#include "journal/Continue.h"
#include "journal/Journal.h"
#include "qt/Binder.h"
#include "qt/KeptGames.h"
#include "qt/Play.h"
#include "qt/WindowPlaces.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = ZARVOKAN_SCENARIOS_DIR;

using Figures = std::map<std::string, std::string>;

// Every field of both players.
Figures figuresOf(game::Game& game) {
    Figures figures;
    for (int p = 1; p <= 2; ++p)
        for (const std::string& name : game::PlayerState::fieldNames())
            figures[std::to_string(p) + "." + name] = game.player(p).field(name).value_or("");
    return figures;
}

// The player's answers, given in advance; what the dialogs said, kept.
class Player : public front::KeptGames::Dialogs {
  public:
    std::deque<std::optional<std::string>> names;
    std::deque<bool> confirms;
    std::deque<Choice> choices;
    std::vector<std::string> said;
    std::vector<std::vector<front::KeptGame>> listed;

    std::optional<std::string> askName(const std::string& suggested) override {
        said.push_back("name? " + suggested);
        return next(names, std::optional<std::string>());
    }
    bool confirm(const std::string& text, const std::string&, const std::string&) override {
        said.push_back(text);
        return next(confirms, false);
    }
    void tell(const std::string& text) override { said.push_back(text); }
    Choice choose(const std::vector<front::KeptGame>& games) override {
        listed.push_back(games);
        return next(choices, Choice{});
    }

  private:
    template <class T>
    T next(std::deque<T>& queue, T none) {
        if (queue.empty()) {
            ADD_FAILURE() << "a question not expected";
            return none;
        }
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Presses each box's default button as it comes up, keeping its text (the
// box that names the player on turn in a continued game).
class DefaultAnswers {
  public:
    DefaultAnswers() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back(box->text().toStdString());
                box->defaultButton() ? box->defaultButton()->click() : box->accept();
            }
        });
        poll_.start(5);
    }
    std::vector<std::string> seen;

  private:
    QTimer poll_;
};

// Answers the front end's own dialogs as a player at the screen would: the
// name offered taken, each box's default button, "Otevřít" in the list.
class AtTheScreen {
  public:
    AtTheScreen() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start(5);
    }
    std::vector<std::string> seen;

  private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back(box->text().toStdString());
            box->defaultButton() ? box->defaultButton()->click() : box->accept();
        } else if (auto* name = qobject_cast<QInputDialog*>(modal)) {
            seen.push_back(name->textValue().toStdString());
            name->accept();
        } else if (auto* list = modal ? modal->findChild<QListWidget*>() : nullptr) {
            seen.push_back(list->currentItem()->text().toStdString());
            for (auto* button : modal->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Otevřít")) return button->click();
        }
    }
    QTimer poll_;
};

// The files of a folder and their bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = testfiles::readBytes(entry.path());
    return files;
}

class KeptGamesTest : public ::testing::Test {
  protected:
    fs::path folder() const { return home_.path / "zarvokan"; }
    fs::path journal() const { return folder() / "journal.scenario"; }

    // The journal of a scenario played headless, as a played game's; the
    // figures of its game as it ended, and its standing.
    std::string kept(const fs::path& scenario, Figures* live = nullptr,
                     script::Standing* standing = nullptr) {
        script::RunOptions options;
        options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        std::ostringstream out;
        options.out = &out;
        game::Game* game = nullptr;
        options.onGame = [&](game::Game& g) { game = &g; };
        options.onGameEnd = [&] {
            if (live) *live = figuresOf(*game);
            if (standing) *standing = script::standingOf(*game);
        };
        script::Driver headless;
        script::JournalFolder journals(folder());
        EXPECT_EQ(script::playScript(scenario, options, headless, &journals, false, false), 0)
            << out.str();
        return testfiles::readBytes(journal());
    }

    front::KeptGames games(Player& player) const {
        script::RunOptions replay;
        replay.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        return front::KeptGames(folder(), player, replay);
    }

    front::Play::Options continuing(const fs::path& file) const {
        front::Play::Options o;
        o.journals = folder();
        o.sync = false;
        o.resume = true;
        o.continueFile = file;
        return o;
    }

    testfiles::TempFolder home_{"zarvokan-kept"};
};

// Kept under a name and opened from the list, the game comes back as it
// was to every figure of both players, and goes on being written down in
// the journal of the data folder; the kept file stays as it was, and the
// journal there before is kept as the previous one.
TEST_F(KeptGamesTest, AKeptGameOpensAsTheLiveGameWasAndItsFileStays) {
    Figures live;
    script::Standing standing;
    const std::string journalText =
        kept(kScenarios / "turn_private_windows.scenario", &live, &standing);
    Player player;
    player.names = {"  Večerní partie  "};
    front::KeptGames saved = games(player);
    const auto file = saved.keep(journal(), std::nullopt, standing);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->parent_path(), folder() / "saved");
    EXPECT_EQ(player.said.front(), "name? Čechy proti Morava, rok " + front::yearOf(standing));
    EXPECT_EQ(testfiles::readBytes(*file), journalText);

    // Another game since: it becomes the previous one.
    const std::string other = kept(kScenarios / "turn_cycle.scenario");
    player.choices = {{front::KeptGames::Dialogs::Choice::Action::Open, 0}};
    player.confirms = {true};
    ASSERT_EQ(saved.open(true), file);
    ASSERT_EQ(player.listed.size(), 1u);
    ASSERT_EQ(player.listed[0].size(), 1u);
    EXPECT_EQ(player.listed[0][0].name, "Večerní partie");
    EXPECT_EQ(player.listed[0][0].about, front::gameText(standing));
    EXPECT_TRUE(player.listed[0][0].opens);

    // The windows' places kept with it go with it; the other game's do not.
    const QPoint kept(57, 41);
    ASSERT_TRUE(front::writePlaces(front::placesFileOf(*file), {{"p2", kept}}));
    ASSERT_TRUE(front::writePlaces(front::placesFileOf(journal()), {{"p2", QPoint(90, 70)}}));

    DefaultAnswers answers;
    front::Play play(continuing(*file));
    ASSERT_TRUE(play.start());
    EXPECT_EQ(figuresOf(play.game()), live);
    QCoreApplication::processEvents();
    forms::Form& panel = play.game().form("p2");
    EXPECT_EQ(front::Binder::of(panel)->window(panel)->frameGeometry().topLeft(), kept);
    EXPECT_EQ(answers.seen, std::vector<std::string>{"Hraje hráč 2"});
    EXPECT_EQ(testfiles::readBytes(folder() / "journal-previous.scenario"), other);
    // Player 2 ends his turn: the journal grows, the kept game does not.
    play.game().person().click(play.game().form("p2").control("Command1"));
    QCoreApplication::processEvents();
    const script::JournalText grown = script::readJournal(testfiles::readBytes(journal()));
    EXPECT_GT(grown.commands.size(), script::readJournal(journalText).commands.size());
    EXPECT_EQ(testfiles::readBytes(*file), journalText);
    EXPECT_EQ(play.finish(0), 0);
}

using KeptGamesDeathTest = KeptGamesTest;

// From the main menu of a continued game, through the front end's own
// dialogs: the game kept under the name offered, then opened again, which
// ends this program run (for good: watched in a process of its own) to
// start it anew on the kept game.
TEST_F(KeptGamesDeathTest, TheMenusButtonsKeepAndOpenThroughTheFrontEndsDialogs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    script::Standing standing;
    const std::string journalText =
        kept(kScenarios / "turn_private_windows.scenario", nullptr, &standing);
    const std::string name = "Čechy proti Morava, rok " + front::yearOf(standing);
    const fs::path file = folder() / "saved" / (name + ".scenario");
    auto run = [&] {
        // Each exit status names the check that failed.
        auto check = [&](bool holds, int status) {
            if (holds) return;
            fs::remove_all(home_.path);
            // At once: the run's windows and fonts are still up, and the
            // leak checker of the sanitizers would count them at exit.
            std::_Exit(status);
        };
        AtTheScreen player;
        front::Play::Options o;
        o.journals = folder();
        o.sync = false;
        front::Play play(o);
        check(play.start(), 3);
        check(player.seen.size() == 2, 4);  // "Pokračovat", "Hraje hráč 2"
        game::Game& game = play.game();
        game.platform().keepGame();
        QCoreApplication::processEvents();
        check(player.seen.size() == 3 && player.seen[2] == name, 5);
        check(testfiles::readBytes(file) == journalText && !play.reopen(), 6);
        // Opened from the program's event loop, which ends with this run.
        QTimer::singleShot(0, [&] { game.platform().openKeptGame(); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        check(QCoreApplication::exec() == 0, 7);
        check(player.seen.size() == 5, 8);  // the list, the question to leave the game
        check(player.seen[3].rfind(name + "\n    " + front::gameText(standing) + ", uloženo ", 0) ==
                  0,
              9);
        check(player.seen[4].find("Otevřít hru „" + name + "“?") != std::string::npos, 10);
        check(play.reopen() == file, 11);
        check(play.finish(0) == 0, 12);
        check(false, 0);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// Another copy of the game holds the journal: this one, whose game is not
// written down, neither keeps it nor opens a kept game, and says why.
TEST_F(KeptGamesTest, ACopyThatDoesNotWriteItsGameDownNeitherKeepsNorOpens) {
    kept(kScenarios / "turn_cycle.scenario");
    Player keeper;
    keeper.names = {"Hra"};
    ASSERT_TRUE(games(keeper).keep(journal(), std::nullopt, {}));
    script::JournalFolder other(folder());
    ASSERT_FALSE(other.take());
    AtTheScreen player;
    front::Play::Options o;
    o.journals = folder();
    o.sync = false;
    front::Play play(o);
    ASSERT_TRUE(play.start());
    ASSERT_EQ(player.seen.size(), 1u);  // the game is not written down
    const std::string why = "Průběh hry už zapisuje jiná spuštěná kopie hry.";
    play.game().platform().keepGame();
    QCoreApplication::processEvents();
    play.game().platform().openKeptGame();
    QCoreApplication::processEvents();
    EXPECT_EQ(player.seen, (std::vector<std::string>{
                               player.seen[0],
                               "Hru nelze uložit, její průběh se nezapisuje: " + why,
                               "Uloženou hru nelze otevřít: " + why,
                           }));
    EXPECT_FALSE(play.reopen());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder() / "saved"), fs::directory_iterator()),
              1);
    EXPECT_EQ(play.finish(0), 0);
}

// A name the player typed is the name shown, whatever it holds, and its
// file is in the saved folder, named as no file system refuses.
TEST_F(KeptGamesTest, EveryNameStaysInTheSavedFolder) {
    const std::string journalText = kept(kScenarios / "turn_cycle.scenario");
    const struct {
        std::string typed;
        std::string shown;
    } cases[] = {
        {"../x", "../x"},
        {".hidden", ".hidden"},
        {"..", ".."},
        {"a/b\\c%2F", "a/b\\c%2F"},
        {"řádek\nzvonek\a", "řádek\nzvonek\a"},
        {std::string(300, 'a'), std::string(200, 'a')},
        {std::string(150, 'x') + std::string(100, '/'),
         std::string(150, 'x') + std::string(16, '/')},  // cut within no %XX
        {"ř" + std::string(299, 'z'), "ř" + std::string(198, 'z')},
        {std::string(199, 'y') + "ž", std::string(199, 'y')},  // cut within no character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        Player player;
        player.names = {c.typed};
        front::KeptGames saved = games(player);
        const auto file = saved.keep(journal(), std::nullopt, {});
        ASSERT_TRUE(file);
        EXPECT_EQ(file->parent_path(), folder() / "saved");
        EXPECT_EQ(testfiles::readBytes(*file), journalText);
        const std::string name = file->filename().string();
        EXPECT_LE(name.size(), 255u);
        EXPECT_NE(name.front(), '.');
        EXPECT_EQ(front::keptName(name), c.shown);
        fs::remove(*file);
    }
    EXPECT_TRUE(fs::is_empty(folder() / "saved"));
}

// A name already used is written over only when the player says so; a
// name of spaces only is asked again.
TEST_F(KeptGamesTest, AKeptGameIsWrittenOverOnlyWhenThePlayerSaysSo) {
    const std::string first = kept(kScenarios / "turn_cycle.scenario");
    Player player;
    player.names = {"   ", "Hra"};
    front::KeptGames saved = games(player);
    const auto file = saved.keep(journal(), std::nullopt, {});
    ASSERT_TRUE(file);
    EXPECT_EQ(player.said.size(), 3u);  // asked, told a name is needed, asked again
    const std::string second = kept(kScenarios / "turn_private_windows.scenario");
    ASSERT_NE(second, first);
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        player.names = {"Hra"};
        player.confirms = {overwrite};
        player.said.clear();
        EXPECT_EQ(saved.keep(journal(), std::nullopt, {}).has_value(), overwrite);
        EXPECT_EQ(player.said.back(), "Hra „Hra“ už je uložena. Přepsat?");
        EXPECT_EQ(testfiles::readBytes(*file), overwrite ? second : first);
    }
    // Where saved/ cannot be made, the player is told, and nothing is kept.
    testfiles::writeBytes(home_.path / "other" / "saved", "");
    Player told;
    told.names = {"Hra"};
    script::RunOptions replay;
    EXPECT_FALSE(
        front::KeptGames(home_.path / "other", told, replay).keep(journal(), std::nullopt, {}));
    ASSERT_EQ(told.said.size(), 2u);
    EXPECT_EQ(
        told.said[1].rfind(
            "Hru nelze uložit do " + (home_.path / "other" / "saved" / "Hra.scenario").string(), 0),
        0u)
        << told.said[1];
    EXPECT_EQ(testfiles::readBytes(home_.path / "other" / "saved"), "");
    // Not written down: nothing is asked, and nothing kept.
    player.said.clear();
    EXPECT_FALSE(saved.keep(journal(), std::string("jiná kopie hry ho zapisuje."), {}));
    ASSERT_EQ(player.said.size(), 1u);
    EXPECT_NE(player.said[0].find("jiná kopie hry ho zapisuje."), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder() / "saved"), fs::directory_iterator()),
              1);
}

// Removing asks first; opening leaves the game in progress only when the
// player agrees; a kept game that holds no game to continue is listed with
// why, and not opened.
TEST_F(KeptGamesTest, TheListRemovesAndOpensOnlyWhenThePlayerAgrees) {
    kept(kScenarios / "turn_cycle.scenario");
    Player player;
    player.names = {"Hra"};
    front::KeptGames saved = games(player);
    const auto file = saved.keep(journal(), std::nullopt, {});
    ASSERT_TRUE(file);
    testfiles::writeBytes(folder() / "saved" / "Nic.scenario", "start\n");
    using Action = front::KeptGames::Dialogs::Choice::Action;
    auto indexOf = [&](const std::string& name) {
        const auto all = saved.list();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].name == name) return i;
        ADD_FAILURE() << name;
        return std::size_t{0};
    };
    // Not a journal: told why, the list again, cancelled.
    player.choices = {{Action::Open, indexOf("Nic")}, {Action::Cancel, 0}};
    EXPECT_FALSE(saved.open(false));
    EXPECT_EQ(player.said.back(),
              "Hru „Nic“ nelze otevřít: " + player.listed.back()[indexOf("Nic")].about + ".");
    // The game in progress is not left.
    player.choices = {{Action::Open, indexOf("Hra")}};
    player.confirms = {false};
    EXPECT_FALSE(saved.open(true));
    // Removal refused, then agreed: the list goes on without it.
    player.choices = {
        {Action::Remove, indexOf("Hra")}, {Action::Remove, indexOf("Hra")}, {Action::Cancel, 0}};
    player.confirms = {false, true};
    EXPECT_FALSE(saved.open(false));
    EXPECT_FALSE(fs::exists(*file));
    ASSERT_EQ(player.listed.back().size(), 1u);
    EXPECT_EQ(player.listed.back()[0].name, "Nic");
    EXPECT_FALSE(player.listed.back()[0].opens);
}

// `--continue FILE` of a file that holds no game to continue: refused in one
// line, and the data folder stays as it was.
TEST_F(KeptGamesTest, AFileWithNoGameToContinueIsRefusedAndNothingChanges) {
    const std::string won = kept(kScenarios / "winner_keys.scenario");
    ASSERT_TRUE(script::readJournal(won).finished);
    testfiles::writeBytes(home_.path / "menu.scenario",
                          "start\nwait 3000\nclick frmMain.Command2\n");
    const std::string menuOnly = kept(home_.path / "menu.scenario");
    const std::string journalText = kept(kScenarios / "turn_cycle.scenario");
    std::string otherVersion = journalText;
    const std::string version = "Zarvokan " + script::thisVersion().version + " ";
    otherVersion.replace(otherVersion.find(version), version.size(), "Zarvokan 0.9 ");
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // nothing: no such file
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "cannot read"},
        {"not a journal", "start\nclick frmMain.Command1\n", "kept.scenario"},
        {"another version", otherVersion, "0.9"},
        {"cut before its first action", journalText.substr(0, journalText.find('\n') + 1),
         "no game"},
        {"a finished game", won, "over"},
        {"no game begun, only the menu's encyclopedia", menuOnly, "no unfinished game"},
    };
    const auto before = contentsOf(folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = home_.path / "kept.scenario";
        fs::remove(file);
        if (c.bytes) testfiles::writeBytes(file, *c.bytes);
        std::ostringstream err;
        std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
        bool started = true;
        {
            front::Play play(continuing(file));
            started = play.start();
        }
        std::cerr.rdbuf(old);
        EXPECT_FALSE(started);
        const std::string said = err.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(contentsOf(folder()), before);
        if (c.bytes) {
            EXPECT_EQ(testfiles::readBytes(file), *c.bytes);
        }
    }
}

}  // namespace
