// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game recorded as it is played replays headless to the same end: the
// people's actions with the time between them, the boxes held open and
// answered, the general file as the game met it, and the expectations at the
// end, which a replay that goes another way fails.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "TestFiles.h"
#include "app/Game.h"
#include "forms/Form.h"
#include "forms/Scheduler.h"
#include "scenario/Recorder.h"
#include "scenario/RecordingPlatform.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;

// The general file of a player who saved his general, in Windows-1250.
const std::string kGenerals =
    "[\xC8"
    "apek]\r\nbodu=3\r\nname=\xC8"
    "apek\r\n";

using testfiles::readBytes;
using testfiles::writeBytes;

// A game played headless through the game's person, recorded.
struct Played {
    Played(const fs::path& programDir, const fs::path& file)
        : platform(clock, programDir, ""), game(platform, clock), recorder(game, file) {
        game.start();
    }
    forms::Control& at(const std::string& form, const std::string& control) {
        return game.form(form).control(control);
    }
    forms::Person& person() { return game.person(); }
    void newGame() { startNewGame(game, 0, 1); }
    // A new game, and player 1's general window open with `name` typed.
    void toTheGeneral(const std::string& name) {
        clock.advance(3000);
        newGame();
        clock.advance(1000);
        person().click(at("p1", "Command12"));
        person().type(game.form("p1General").textBox("Text1"), name);
    }

    forms::Scheduler clock;
    script::RecordingPlatform platform;
    game::Game game;
    script::Recorder recorder;
};

class RecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two program folders with the game's pictures, one with a general
        // file and one without.
        for (const fs::path& dir : {withGenerals(), withoutGenerals()}) {
            fs::create_directories(dir / "Data");
            fs::copy(fs::path(ZARVOKAN_TEST_PROGRAM_DIR) / "Pictures", dir / "Pictures",
                     fs::copy_options::recursive);
        }
        writeBytes(withGenerals() / "Data" / "data.ini", kGenerals);
    }

    fs::path withGenerals() const { return root_ / "with"; }
    fs::path withoutGenerals() const { return root_ / "without"; }
    fs::path recording() const { return root_ / "game.scenario"; }

    // Replays a recorded file headless; the exit status, and the output.
    int replay(const fs::path& file, const fs::path& programDir) {
        script::RunOptions options;
        options.programDir = programDir;
        out_.str("");
        options.out = &out_;
        script::Driver headless;
        return script::runScenarioFiles({file}, options, headless);
    }

    // A short game with a bought unit, boxes held open and answered, a
    // battle, an action while a box waits, the help key and the keys that quit.
    void play(const fs::path& programDir) {
        Played p(programDir, recording());
        forms::Person& person = p.person();
        p.clock.advance(3100);
        p.newGame();
        p.clock.advance(1200);
        // A pointer's move that shows nothing new.
        person.hover(p.at("p1", "Command1"));
        // The guide changes nothing of the game, but it was opened.
        person.press(p.game.form("p1"), forms::Person::Key::Help);
        person.click(p.at("p1", "Command2"));
        person.click(p.at("p1Units", "Command1"));
        // Written as the game goes: this far, the file plays already.
        midway_ = readBytes(recording());
        person.click(p.at("p1Units", "Command6"));
        p.clock.advance(700);
        p.platform.queueHold(1234);
        person.click(p.at("p1", "Command1"));
        p.clock.advance(300);
        person.click(p.at("p2", "Command1"));
        p.clock.advance(1000);
        p.platform.queueAnswer("zubri73");
        p.platform.queueHold(400);
        person.click(p.at("p1", "lblpenez"));
        person.click(p.at("frmCH", "Command9"));
        person.click(p.at("p1", "Command3"));
        p.clock.advance(600);
        person.hover(p.at("Form1", "Image6"));
        person.drag(p.at("Form1", "Image1"), p.at("Form1", "Image6"));
        p.clock.advance(1500);
        // While the next box waits, the message window's OK is clicked.
        p.platform.setOnBox([&](const script::BoxRecord&) {
            if (p.game.form("frmMsg").visible()) person.click(p.at("frmMsg", "Command1"));
        });
        p.clock.advance(250);
        person.click(p.at("p1", "Command1"));
        p.platform.setOnBox(nullptr);
        person.pressQuit(p.game.form("p2"));
        person.click(p.at("frmExit", "Command2"));
        p.clock.advance(2500);
        p.recorder.finish();
        ASSERT_FALSE(p.recorder.failed());
    }

    testfiles::TempFolder folder_{"zarvokan-recorder"};
    const fs::path& root_ = folder_.path;
    std::ostringstream out_;
    std::string midway_;
};

TEST_F(RecorderTest, AGameReplaysToTheSameEnd) {
    // Recorded with one general file, replayed where the folder holds the
    // other: the recording brings its own.
    const struct {
        const char* what;
        fs::path recordIn, replayIn;
        std::string generalLine;
    } cases[] = {
        {"with a general file", withGenerals(), withoutGenerals(),
         "file Data/data.ini \"[Čapek]\\r\\nbodu=3\\r\\nname=Čapek\\r\\n\"\n"},
        {"without one", withoutGenerals(), withGenerals(), "remove Data/data.ini\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        play(c.recordIn);
        const std::string file = readBytes(recording());
        for (const std::string& line : {
                 "start\n" + c.generalLine + "wait 3100\nclick frmMain.Command1\n",
                 std::string("type frmNewGame.txtName1 \"Čechy\"\n"),
                 std::string("select frmNewGame.List2 1\n"),
                 std::string("key p1 F1\nclick p1.Command2\n"),
                 std::string("click p1Units.Command1\n"),
                 std::string(
                     "hold 1234\nwait 700\nclick p1.Command1\nexpect-box \"Hraje hráč 2\"\n"),
                 std::string(
                     "answer \"zubri73\"\nhold 400\nhold 0\nwait 1000\nclick p1.lblpenez\n"),
                 std::string("hover Form1.Image6\ndrag Form1.Image1 Form1.Image6\n"),
                 std::string("click p1.Command1\nexpect-box \"Hraje hráč 2\"\n"
                             "expect-box-title \"Zarvokan\"\n# while a box waited, at "),
                 std::string("ms:\nclick frmMsg.Command1\nkey p2 Ctrl+Q\n"),
                 std::string("click frmExit.Command2\nwait 2500\n# What the game shows"),
                 std::string("expect-state p2.UnitsOwned1 "),
                 std::string("expect Form1 visible false\n"),
                 std::string("expect p2.lblpenez text "),
                 std::string("expect-no-box\n"),
             })
            EXPECT_NE(file.find(line), std::string::npos) << line << "\nin\n" << file;
        // The move that showed nothing is left out.
        EXPECT_EQ(file.find("hover p1.Command1"), std::string::npos);

        EXPECT_EQ(replay(recording(), c.replayIn), 0) << out_.str();
        EXPECT_NE(out_.str().find(" passed, 0 failed"), std::string::npos) << out_.str();

        // The file as it stood in the middle of the game plays too.
        writeBytes(root_ / "midway.scenario", midway_);
        EXPECT_NE(midway_.find("click p1Units.Command1\n"), std::string::npos) << midway_;
        EXPECT_EQ(replay(root_ / "midway.scenario", c.replayIn), 0) << out_.str();
    }
}

// The expectations at the end tell a replay that went another way.
TEST_F(RecorderTest, AReplayThatGoesAnotherWayFails) {
    play(withoutGenerals());
    const std::string file = readBytes(recording());
    for (const std::string line :
         {"click p1Units.Command1\n", "answer \"zubri73\"\n", "drag Form1.Image1 Form1.Image6\n"}) {
        SCOPED_TRACE(line);
        std::string changed = file;
        const auto at = changed.find(line);
        ASSERT_NE(at, std::string::npos);
        changed.erase(at, line.size());
        writeBytes(root_ / "changed.scenario", changed);
        EXPECT_EQ(replay(root_ / "changed.scenario", withoutGenerals()), 1) << out_.str();
    }
}

// The general file changed by the game's own save is the replay's to make;
// changed by something else (another copy of the game saving a general), its
// new text comes before the next action.
TEST_F(RecorderTest, TheGeneralFileChangedFromOutsideComesBeforeTheNextAction) {
    const std::string other = "[Rommel]\r\nbodu=-3\r\nname=Rommel\r\n";
    {
        Played p(withoutGenerals(), recording());
        forms::Person& person = p.person();
        p.toTheGeneral("Novák");
        person.click(p.at("p1General", "Command3"));
        person.click(p.at("p1General", "Command2"));
        p.clock.advance(400);
        writeBytes(withoutGenerals() / "Data" / "data.ini", other);
        person.click(p.at("p1General", "Command2"));
        p.recorder.finish();
    }
    const std::string file = readBytes(recording());
    const std::string line =
        "file Data/data.ini \"[Rommel]\\r\\nbodu=-3\\r\\nname=Rommel\\r\\n\"\n";
    EXPECT_NE(file.find("start\nremove Data/data.ini\n"), std::string::npos) << file;
    EXPECT_NE(file.find("wait 400\n" + line + "click p1General.Command2\n"), std::string::npos)
        << file;
    EXPECT_EQ(file.find("file Data/data.ini"), file.find(line)) << file;
    EXPECT_NE(file.find("expect-file Data/data.ini \"[Rommel]"), std::string::npos) << file;
    EXPECT_EQ(replay(recording(), withGenerals()), 0) << out_.str();
}

// A general file larger than the game reads is written as a file of its
// size, not copied: the recording stays small, and its replay finds the
// game refusing the file as the game played did.
TEST_F(RecorderTest, AGeneralFileTooLargeForTheGameIsNotCopied) {
    const fs::path ini = withoutGenerals() / "Data" / "data.ini";
    const std::string huge = kGenerals + std::string(3 << 20, ';');
    writeBytes(ini, huge);
    {
        Played p(withoutGenerals(), recording());
        forms::Person& person = p.person();
        p.toTheGeneral("Novák");
        person.click(p.at("p1General", "Command1"));
        person.click(p.at("p1General", "Command3"));
        person.click(p.at("p1General", "Command2"));
        // Grown by another copy of the game: its new size, before the next action.
        writeBytes(ini, huge + "x");
        p.clock.advance(400);
        person.click(p.at("p1General", "Command2"));
        p.recorder.finish();
    }
    const std::string file = readBytes(recording());
    EXPECT_LT(file.size(), 32u << 10);
    const std::string size = std::to_string(huge.size());
    EXPECT_NE(file.find("start\nfill Data/data.ini " + size + "\n"), std::string::npos) << file;
    EXPECT_NE(file.find("wait 400\nfill Data/data.ini " + std::to_string(huge.size() + 1) + "\n"),
              std::string::npos)
        << file.size();
    EXPECT_NE(file.find("je příliš velký"), std::string::npos);
    EXPECT_EQ(file.find("expect-file"), std::string::npos);
    // Played again where the general file is a small one: the file's line
    // makes it as large, and the replay ends as the game did.
    EXPECT_EQ(replay(recording(), withGenerals()), 0) << out_.str();
    EXPECT_EQ(readBytes(ini), huge + "x");
}

// The recording platform counting how often the game's files are read.
struct CountingPlatform : script::RecordingPlatform {
    using RecordingPlatform::RecordingPlatform;
    int reads = 0;
    forms::FileContents readFile(const fs::path& file) override {
        ++reads;
        return RecordingPlatform::readFile(file);
    }
};

// Each action looks at the general file, but reads it only when it changed:
// a recorded action costs the same with a large file as with a small one.
TEST_F(RecorderTest, TheGeneralFileIsReadOnlyWhenItChanged) {
    forms::Scheduler clock;
    CountingPlatform platform(clock, withGenerals(), "");
    game::Game game(platform, clock);
    script::Recorder recorder(game, recording());
    game.start();
    forms::Person& person = game.person();
    auto at = [&](const char* form, const char* control) -> forms::Control& {
        return game.form(form).control(control);
    };
    EXPECT_EQ(platform.reads, 1);  // its text at the start of the recording
    clock.advance(3000);
    startNewGame(game, 0, 1);
    clock.advance(1000);
    for (int i = 0; i < 3; ++i) {
        person.click(at("p1", "Command2"));
        person.click(at("p1Units", "Command1"));
        person.click(at("p1Units", "Command6"));
    }
    EXPECT_EQ(platform.reads, 1);
    writeBytes(withGenerals() / "Data" / "data.ini", kGenerals + "[Nov\xE1k]\r\nbodu=1\r\n");
    person.click(at("p1", "Command2"));
    person.click(at("p1Units", "Command6"));
    EXPECT_EQ(platform.reads, 2);
    recorder.finish();
    const std::string file = readBytes(recording());
    EXPECT_NE(file.find("file Data/data.ini \"[Čapek]\\r\\nbodu=3\\r\\nname=Čapek\\r\\n[Novák]"),
              std::string::npos)
        << file;
    EXPECT_EQ(replay(recording(), withoutGenerals()), 0) << out_.str();
}

// The keys that quit are a line of their own (`key FORM Ctrl+Q`): a game
// ended in the exit window they open ends its file as any other that ended,
// and the replay ends it the same way.
TEST_F(RecorderTest, AGameEndedByTheKeysThatQuitReplaysToItsEnd) {
    {
        Played p(withoutGenerals(), recording());
        forms::Person& person = p.person();
        p.clock.advance(3000);
        p.newGame();
        p.clock.advance(1500);
        person.click(p.at("p1", "Command2"));
        person.pressQuit(p.game.form("p1"));
        p.clock.advance(2200);
        person.click(p.at("frmExit", "Command1"));
        ASSERT_TRUE(p.game.ended());
        p.recorder.finish();
        ASSERT_FALSE(p.recorder.failed());
    }
    const std::string file = readBytes(recording());
    for (const std::string line : {
             "click p1.Command2\nkey p1 Ctrl+Q\nwait 2200\nclick frmExit.Command1\n# What the game "
             "shows",
             "expect-state p1.CountryName \"Čechy\"\n",
             "expect-exit",
         })
        EXPECT_NE(file.find(line), std::string::npos) << line << "\nin\n" << file;
    EXPECT_EQ(replay(recording(), withoutGenerals()), 0) << out_.str();
    EXPECT_NE(out_.str().find(" passed, 0 failed"), std::string::npos) << out_.str();
}

}  // namespace
