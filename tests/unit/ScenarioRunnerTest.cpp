// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario runner's own contract: every file in a fresh copy of the
// program folder, the file commands in Windows-1250, paths that stay inside
// the folder, and faults of the program that fail a file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "TestFiles.h"
#include "app/Game.h"
#include "forms/Form.h"
#include "model/Numbers.h"
#include "script/Scenario.h"

namespace {

namespace fs = std::filesystem;

// A private folder for one test: the program folder it plays from, the
// scenario files it runs, and the temporary folders of the runs (TMPDIR).
class RunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(program_ / "Data");
        fs::create_directories(temp_);
        const char* old = getenv("TMPDIR");
        oldTemp_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TMPDIR", temp_.c_str(), 1);
    }
    void TearDown() override {
        if (oldTemp_)
            setenv("TMPDIR", oldTemp_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    // Runs scenario texts as files, in order; the exit status and the output.
    int run(const std::vector<std::string>& scenarios, script::Driver& driver) {
        std::vector<fs::path> files;
        for (std::size_t i = 0; i < scenarios.size(); ++i) {
            files.push_back(root_ / ("s" + std::to_string(i) + ".scenario"));
            testfiles::writeBytes(files.back(), scenarios[i]);
        }
        script::RunOptions options;
        options.programDir = program_;
        options.out = &out_;
        return script::runScenarioFiles(files, options, driver);
    }
    int run(const std::vector<std::string>& scenarios) {
        script::Driver headless;
        return run(scenarios, headless);
    }

    testfiles::TempFolder folder_{"zarvokan-runner"};
    const fs::path& root_ = folder_.path;
    const fs::path program_ = root_ / "program";
    const fs::path temp_ = root_ / "tmp";
    std::optional<std::string> oldTemp_;
    std::ostringstream out_;
};

TEST_F(RunnerTest, EachFileRunsInAFreshCopyOfTheProgramFolder) {
    testfiles::writeBytes(program_ / "Data" / "data.ini",
                          "[\xC8"
                          "apek]\r\nbodu=3\r\n");
    testfiles::writeBytes(program_ / "Pictures" / "a" / "1.ico", "not an icon");
    const int status = run({
        "start\n"
        "expect-file Data/data.ini \"[Čapek]\\r\\nbodu=3\\r\\n\"\n"
        "expect-file Pictures/a/1.ico not an icon\n"
        "file Data/nový/ž.ini \"Žluťoučký kůň\\r\\n\"\n"
        "expect-file Data/nový/ž.ini \"Žluťoučký kůň\\r\\n\"\n"
        "copy Data/nový/ž.ini Jinde/kopie.ini\n"
        "expect-file Jinde/kopie.ini \"Žluťoučký kůň\\r\\n\"\n"
        "remove Data/data.ini\n"
        "remove Jinde\n"
        "remove Nic/není\n"
        "expect-no-file Data/data.ini\n"
        "expect-no-file Jinde\n",
        "start\n"
        "expect-no-file Data/nový\n"
        "expect-file Data/data.ini \"[Čapek]\\r\\nbodu=3\\r\\n\"\n",
    });
    EXPECT_EQ(status, 0) << out_.str();
    EXPECT_EQ(out_.str(), "8 passed, 0 failed\n");
    // The program's own folder is as it was, and no run left its folder.
    EXPECT_EQ(testfiles::readBytes(program_ / "Data" / "data.ini"),
              "[\xC8"
              "apek]\r\nbodu=3\r\n");
    EXPECT_FALSE(fs::exists(program_ / "Data" / "nový"));
    EXPECT_TRUE(fs::is_empty(temp_));
}

TEST_F(RunnerTest, FileChecksThatDoNotHoldFailTheFile) {
    const int status = run({
        "start\n"
        "file a.txt \"x\\ty\"\n"
        "expect-file a.txt x y\n"
        "expect-file b.txt \"\"\n"
        "expect-no-file a.txt\n"
        "copy b.txt c.txt\n",
    });
    EXPECT_EQ(status, 1);
    const std::string out = out_.str();
    EXPECT_NE(out.find(":3: expected the file a.txt to read \"x y\", got \"x\\ty\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(":4: expected the file b.txt to read \"\", got no such file"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(":5: expected no file a.txt, got the file is there"), std::string::npos)
        << out;
    EXPECT_NE(out.find(":6: cannot copy b.txt: there is no such file"), std::string::npos) << out;
    EXPECT_NE(out.find("0 passed, 4 failed"), std::string::npos) << out;
}

// An index past the items chooses nothing, however large: it never wraps
// around onto an item.
TEST_F(RunnerTest, ASelectPastTheItemsChoosesNothing) {
    const int status =
        run({"start\n"
             "wait 3000\n"
             "click frmMain.Command1\n"
             "select frmNewGame.List1 4294967296\n"
             "expect frmNewGame.List1 selected -1\n"
             "select frmNewGame.List1 4\n"
             "expect frmNewGame.List1 selected -1\n"
             "select frmNewGame.List1 3\n"
             "select frmNewGame.List1 4294967297\n"
             "expect frmNewGame.List1 selected 3\n"});
    EXPECT_EQ(status, 0) << out_.str();
    EXPECT_EQ(out_.str(), "3 passed, 0 failed\n");
}

TEST_F(RunnerTest, PathsOutOfTheProgramFolderAndUnwritableTextsAreMalformed) {
    const char* const lines[] = {
        "file /etc/x y",       "file ../x y",     "remove .",
        "remove Data/../..",   "copy a ../b",     "expect-file a//b x",
        "expect-no-file a\\b", "file x \"日本\"", "hold -1",
        "hold soon",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        out_.str("");
        EXPECT_EQ(run({std::string("start\n") + line + "\n"}), 2);
        EXPECT_NE(out_.str().find(".scenario:2: "), std::string::npos) << out_.str();
    }
    EXPECT_TRUE(fs::is_empty(temp_));
}

// A file is checked to its end before any of it runs: a long file whose last
// line is wrong does nothing at all, not even make its program folder.
TEST_F(RunnerTest, AFileIsCheckedWholeBeforeAnyOfItRuns) {
    std::string scenario = "start\nfile Data/x.ini ran\n";
    for (int i = 0; i < 200000; ++i)
        scenario += i % 2 ? "wait 1\n" : "# a comment\r\n";
    scenario += "expect p1 visble true\n";
    EXPECT_EQ(run({scenario}), 2);
    EXPECT_NE(out_.str().find(".scenario:200003: unknown property visble"), std::string::npos)
        << out_.str();
    EXPECT_TRUE(fs::is_empty(temp_));
}

// Handlers that fail: one with an error of the program, one with a number
// the rules could not fit. Both show "Chyba"; only the first fails the file.
class FailingDriver : public script::Driver {
  public:
    void attach(game::Game& game, script::RecordingPlatform&) override {
        game.setOnFormCreated([](forms::Form& form) {
            if (form.name() != "frmMain") return;
            form.control("Command5").onClick = [] { throw std::out_of_range("index 7 of 5"); };
            form.control("Command6").onClick = [] { (void)game::fit16(40000); };
        });
    }
};

TEST_F(RunnerTest, AFaultOfTheProgramFailsTheFileAndANumberOutOfRangeDoesNot) {
    FailingDriver driver;
    const int status = run({"start\n"
                            "wait 3000\n"
                            "click frmMain.Command6\n"
                            "expect frmMsg.lblText text Chyba\n"
                            "click frmMain.Command5\n"
                            "expect frmMsg.lblText text Chyba\n"},
                           driver);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out_.str(), (root_ / "s0.scenario").string() +
                              ":5: program fault in frmMain: index 7 of 5\n2 passed, 1 failed\n");
}

}  // namespace
