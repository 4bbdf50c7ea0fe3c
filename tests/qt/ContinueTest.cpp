// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game continued through the real widgets: offered to the players at the
// start, replayed with no window shown, handed over at the box of the
// player on turn, on in real time from where it was, its journal growing;
// declined, a new game and the old journal kept. A script continued through
// the widgets ends as its uninterrupted run.
#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <sstream>

#include "../unit/TestFiles.h"
#include "Session.h"
#include "app/Game.h"
#include "journal/Continue.h"
#include "journal/Journal.h"
#include "qt/Play.h"
#include "qt/ScriptDriver.h"
#include "qt/WindowPlaces.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = ZARVOKAN_SCENARIOS_DIR;

// Answers each box as it comes up, with the button of the given caption,
// keeping its text and whether a window of the game was on the screen.
class Answers {
  public:
    explicit Answers(std::deque<QString> buttons) : buttons_(std::move(buttons)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start(5);
    }

    struct Seen {
        std::string text;
        bool windowsShown = false;
    };
    std::vector<Seen> seen;

  private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || buttons_.empty()) return;
        Seen s{box->text().toStdString(), false};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != box && top->isVisible() && !qobject_cast<QMessageBox*>(top))
                s.windowsShown = true;
        seen.push_back(s);
        const QString caption = buttons_.front();
        buttons_.pop_front();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) return button->click();
        ADD_FAILURE() << "no button " << caption.toStdString() << " in " << s.text;
        box->reject();
    }

    std::deque<QString> buttons_;
    QTimer poll_;
};

class ContinueTest : public ::testing::Test {
  protected:
    fs::path folder() const { return home_.path / "zarvokan"; }
    fs::path journal() const { return folder() / "journal.scenario"; }

    // The journal of a scenario played headless, as a played game's.
    std::string kept(const fs::path& scenario) {
        script::RunOptions options;
        options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        std::ostringstream out;
        options.out = &out;
        script::Driver headless;
        script::JournalFolder journals(folder());
        EXPECT_EQ(script::playScript(scenario, options, headless, &journals, false, false), 0)
            << out.str();
        return testfiles::readBytes(journal());
    }

    // A scenario file of the test's own.
    fs::path written(const std::string& text) const {
        const fs::path file = home_.path / "own.scenario";
        testfiles::writeBytes(file, text);
        return file;
    }

    front::Play::Options options() const {
        front::Play::Options o;
        o.journals = folder();
        o.sync = false;
        return o;
    }

  private:
    testfiles::TempFolder home_{"zarvokan-continue"};
};

// Player 2 was on turn, with a window of his open and one of player 1's put
// away: the players are offered the game, nothing is shown until the box
// names player 2, and then player 2's windows only; the game goes on in
// real time from the time its journal reached, and its journal grows.
TEST_F(ContinueTest, AContinuedGameIsHandedOverToThePlayerOnTurn) {
    const std::string before = kept(kScenarios / "turn_private_windows.scenario");
    const script::JournalText read = script::readJournal(before);
    ASSERT_EQ(read.verdict, script::JournalText::Verdict::Good);
    Answers answers({QStringLiteral("Pokračovat"), QStringLiteral("OK")});
    front::Play play(options());
    const forms::FileStamp generals = forms::stampOf(play.platform().dataDir() / "data.ini");
    ASSERT_TRUE(play.start());
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0].text.rfind("Rozehraná hra nebyla dokončena:\nČechy (Animalite) "
                                         "proti Morava (Alieni), rok ",
                                         0),
              0u)
        << answers.seen[0].text;
    EXPECT_NE(answers.seen[0].text.find("naposledy hráno dnes, "), std::string::npos);
    EXPECT_EQ(answers.seen[1].text, "Hraje hráč 2");
    for (const auto& seen : answers.seen)
        EXPECT_FALSE(seen.windowsShown) << seen.text;

    game::Game& game = play.game();
    QCoreApplication::processEvents();
    EXPECT_EQ(script::readProperty(game, "p2", "", "visible"), "true");
    EXPECT_EQ(script::readProperty(game, "p1", "", "visible"), "false");
    for (const char* form : {"p2", "p2Uzemi", "p1", "p1Units"}) {
        SCOPED_TRACE(form);
        forms::Form* f = game.existing(form);
        QWidget* window = f ? front::Binder::of(*f)->window(*f) : nullptr;
        const bool hisOwn = form[1] == '2' && f && f->visible();
        EXPECT_EQ(window && window->isVisible(), hisOwn);
    }
    // The game's clock stands where the journal's waits and holds took it,
    // and real time goes on from there: the panels' next tick comes within
    // a second.
    std::int64_t journalTime = 0;
    for (const script::Command& c : read.commands)
        if (c.verb == "wait" || c.verb == "hold") journalTime += std::stoll(*c.value);
    const std::int64_t replayed = game.scheduler().now();
    EXPECT_EQ(replayed, journalTime);
    QElapsedTimer waited;
    waited.start();
    while (game.scheduler().now() == replayed && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(game.scheduler().now(), replayed);
    EXPECT_LT(waited.elapsed(), 1500);
    // Nothing of the replay went into the player's general file.
    EXPECT_EQ(forms::stampOf(play.platform().dataDir() / "data.ini"), generals);

    // Player 2 ends his turn through his panel's button.
    Answers next({QStringLiteral("OK")});
    QWidget* button =
        front::Binder::of(game.form("p2"))->widget(game.form("p2").control("Command1"));
    qttest::clickAt(*button, button->rect().center());
    QCoreApplication::processEvents();
    ASSERT_EQ(next.seen.size(), 1u);
    EXPECT_EQ(next.seen[0].text, "Hraje hráč 1");
    const std::string after = testfiles::readBytes(journal());
    EXPECT_EQ(after.compare(0, read.end, before, 0, read.end), 0);
    const script::JournalText grown = script::readJournal(after);
    EXPECT_EQ(grown.verdict, script::JournalText::Verdict::Good);
    std::vector<std::string> added;
    for (std::size_t i = read.commands.size(); i < grown.commands.size(); ++i)
        added.push_back(script::lineOf(grown.commands[i]));
    EXPECT_NE(std::find(added.begin(), added.end(), "click p2.Command1"), added.end());
    EXPECT_EQ(play.finish(0), 0);
}

// Where every window of the game on the screen stands, by its form.
std::map<std::string, QPoint> placesOnScreen(game::Game& game) {
    std::map<std::string, QPoint> places;
    for (const std::string& name : game::Game::formNames()) {
        forms::Form* f = game.existing(name);
        QWidget* window = f ? front::Binder::of(*f)->window(*f) : nullptr;
        if (window && window->isVisible()) places[name] = window->frameGeometry().topLeft();
    }
    return places;
}

// Waits in real time, the event loop running, until `done` or 3 s passed.
void waitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Player 2 opens his building screen and moves his territory window by
// hand, then the program is killed: continued, every window of the game
// stands where it stood, the one he moved too. Those he opens later open
// where the game puts them, on the screen.
TEST_F(ContinueTest, AContinuedGamesWindowsStandWhereTheyStood) {
    kept(kScenarios / "turn_private_windows.scenario");
    const fs::path places = folder() / "journal.windows";
    std::map<std::string, QPoint> stood;
    {
        Answers answers({QStringLiteral("Pokračovat"), QStringLiteral("OK")});
        front::Play play(options());
        ASSERT_TRUE(play.start());
        game::Game& game = play.game();
        QCoreApplication::processEvents();
        QWidget* button =
            front::Binder::of(game.form("p2"))->widget(game.form("p2").control("Command6"));
        qttest::clickAt(*button, button->rect().center());
        QWidget* territory = front::Binder::of(game.form("p2Uzemi"))->window(game.form("p2Uzemi"));
        ASSERT_TRUE(territory && territory->isVisible());
        const QPoint left = territory->frameGeometry().topLeft() + QPoint(37, -23);
        qttest::handleOf(*territory)->setFramePosition(left);
        QCoreApplication::processEvents();
        ASSERT_EQ(territory->frameGeometry().topLeft(), left);
        stood = placesOnScreen(game);
        // Kept beside the journal once the windows stand still: no need of
        // the program's end.
        waitFor([&] {
            return front::readPlaces(places).count("p2Uzemi") &&
                   front::readPlaces(places).at("p2Uzemi") == left;
        });
        EXPECT_EQ(front::readPlaces(places).count("p2Budovy"), 1u);
        // Killed: what the program's end would write is not.
        const std::string onDisk = testfiles::readBytes(places);
        play.finish(0);
        testfiles::writeBytes(places, onDisk);
    }
    ASSERT_TRUE(stood.count("p2Budovy") && stood.count("p2Uzemi") && stood.count("p2"));
    Answers answers({QStringLiteral("Pokračovat"), QStringLiteral("OK")});
    front::Play play(options());
    ASSERT_TRUE(play.start());
    game::Game& game = play.game();
    QCoreApplication::processEvents();
    EXPECT_EQ(placesOnScreen(game), stood);
    // A window not up before opens where the game puts it, on the screen.
    QWidget* button =
        front::Binder::of(game.form("p2"))->widget(game.form("p2").control("Command4"));
    qttest::clickAt(*button, button->rect().center());
    QWidget* mines = front::Binder::of(game.form("p2Doly"))->window(game.form("p2Doly"));
    ASSERT_TRUE(mines && mines->isVisible());
    EXPECT_TRUE(mines->screen()->availableGeometry().contains(mines->frameGeometry()));
    EXPECT_EQ(play.finish(0), 0);
}

// Window places as kept beside the journal: each readable line a window's
// place, anything else passed over; written and read back the same.
TEST(WindowPlaces, ReadWhatIsReadablePassOverTheRest) {
    const struct {
        const char* text;
        front::WindowPlaces places;
    } cases[] = {
        {"p1 10 20\np1Budovy -5 700\n", {{"p1", {10, 20}}, {"p1Budovy", {-5, 700}}}},
        {"p1 10\nfrmUnits 1 2 3\np2 x 4\n\n", {}},
        {"p2 1 2\np2 3 4\n", {{"p2", {3, 4}}}},
        {"frmRasy 99999999999 1\nfrmUnits 1 -200000\nfrmMain 30 40", {{"frmMain", {30, 40}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const front::WindowPlaces read = front::placesOf(c.text);
        EXPECT_EQ(read, c.places);
        EXPECT_EQ(front::placesOf(front::placesText(read)), read);
    }
}

// "Nová hra": the game starts anew, as it always has, and the unfinished
// game's journal is kept as the previous one; the places of its windows
// are forgotten.
TEST_F(ContinueTest, DeclinedANewGameStartsAndTheOldJournalIsKept) {
    const std::string before = kept(kScenarios / "turn_cycle.scenario");
    testfiles::writeBytes(folder() / "journal.windows", "p1 100 100\n");
    Answers answers({QStringLiteral("Nová hra")});
    front::Play play(options());
    ASSERT_TRUE(play.start());
    EXPECT_FALSE(fs::exists(folder() / "journal.windows"));
    EXPECT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(testfiles::readBytes(folder() / "journal-previous.scenario"), before);
    EXPECT_EQ(script::readProperty(play.game(), "frmSplash", "", "visible"), "true");
    const script::JournalText fresh = script::readJournal(testfiles::readBytes(journal()));
    EXPECT_EQ(fresh.verdict, script::JournalText::Verdict::Good);
    ASSERT_EQ(fresh.commands.size(), 2u);  // the start and the general file
    EXPECT_EQ(play.finish(0), 0);
}

// The tutorial was paused, the pause screen over its panel: continued, the
// windows that exist are all made before any is shown, so the pause screen
// is put over the panel it covers, whatever their order.
TEST_F(ContinueTest, APausedTutorialIsContinuedWithThePauseScreenOverItsPanel) {
    kept(
        written("start\n"
                "wait 3000\n"
                "click frmMain.Command8\n"
                "click frmUvod.Command1\n"
                "click frmTut.lblNazevZeme\n"
                "click frmMain.Option1\n"
                "expect frmBack visible true\n"
                "expect frmTut visible true\n"));
    Answers answers({QStringLiteral("Pokračovat")});
    front::Play play(options());
    ASSERT_TRUE(play.start());
    QCoreApplication::processEvents();
    game::Game& game = play.game();
    QWidget* pause = front::Binder::of(game.form("frmBack"))->window(game.form("frmBack"));
    QWidget* panel = front::Binder::of(game.form("frmTut"))->window(game.form("frmTut"));
    ASSERT_TRUE(pause && panel);
    EXPECT_TRUE(pause->isVisible());
    EXPECT_TRUE(pause->frameGeometry().contains(panel->frameGeometry().center()));
    EXPECT_EQ(play.finish(0), 0);
}

// A script cut short and continued through the widgets: the game ends as the
// uninterrupted run through the widgets ended it.
TEST_F(ContinueTest, AScriptContinuedThroughTheWidgetsEndsAsUninterrupted) {
    const fs::path scenario = kScenarios / "battle_attacker_wins.scenario";
    auto play = [&](bool resume) {
        script::RunOptions options;
        options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        std::ostringstream out;
        options.out = &out;
        front::ScriptDriver widgets(std::nullopt);
        script::JournalFolder journals(folder());
        EXPECT_EQ(script::playScript(scenario, options, widgets, &journals, resume, false), 0)
            << out.str();
        const std::string text = testfiles::readBytes(journal());
        return text.substr(text.rfind("# What the game shows"));
    };
    const std::string whole = play(false);
    const std::string text = testfiles::readBytes(journal());
    // Cut after its fourth whole group, where the battle is not yet fought.
    std::size_t cut = 0;
    for (int group = 0; group < 4; ++group)
        cut = text.find('\n', text.find("\n#sum ", cut) + 1) + 1;
    testfiles::writeBytes(journal(), text.substr(0, cut + 3));
    EXPECT_EQ(play(true), whole);
}

// A game against the computer killed in the middle of the computer's turn:
// continued, its turn is as private as it was (none of its windows comes on
// the screen), the computer plays it to its end, and the hand-over box tells
// the person what it did before his own turn comes back.
TEST_F(ContinueTest, AGameKilledInTheComputersTurnGoesOnPrivately) {
    // The recorded game against the computer, to the middle of the
    // computer's first turn (it has just made its general).
    const std::string whole = testfiles::readBytes(kScenarios / "computer_game.scenario");
    const std::size_t cut = whole.find("click p2General.Command3\n");
    ASSERT_NE(cut, std::string::npos);
    kept(written(whole.substr(0, cut) + "click p2General.Command3\n"));
    Answers answers({QStringLiteral("Pokračovat"), QStringLiteral("OK"), QStringLiteral("OK")});
    front::Play play(options());
    ASSERT_TRUE(play.start());
    game::Game& game = play.game();
    ASSERT_EQ(game.state().computerAgainstPerson(), 2);
    auto computersWindowShown = [&] {
        for (const std::string& name : game::Game::formNames()) {
            forms::Form* f = game.existing(name);
            QWidget* window = f ? front::Binder::of(*f)->window(*f) : nullptr;
            if (game::Game::ownerOf(name) == 2 && window && window->isVisible()) return true;
        }
        return false;
    };
    bool shown = false;
    QElapsedTimer waited;
    waited.start();
    while (game::panelShown(game) != 1 && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        shown = shown || computersWindowShown();
    }
    ASSERT_EQ(game::panelShown(game), 1);
    EXPECT_FALSE(shown);
    ASSERT_EQ(answers.seen.size(), 3u);
    EXPECT_EQ(answers.seen[1].text, "Hraje hráč 2");
    EXPECT_EQ(answers.seen[2].text.rfind("Hráč 2 (Počítač) odehrál svůj tah", 0), 0u)
        << answers.seen[2].text;
    EXPECT_EQ(play.finish(0), 0);
}

}  // namespace
