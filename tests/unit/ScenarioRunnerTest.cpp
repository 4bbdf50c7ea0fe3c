// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario runner's own contract: every file in a fresh copy of the
// program folder, the file commands in Windows-1250, paths that stay inside
// the folder, and faults of the program that fail a file; files, clocks and
// lines it refuses, each with one short line.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "TestFiles.h"
#include "app/Game.h"
#include "forms/Form.h"
#include "model/Numbers.h"
#include "scenario/ProgramFolder.h"
#include "scenario/Scenario.h"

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
    // Runs the files at these paths, whatever they are.
    int runPaths(const std::vector<fs::path>& files) {
        script::RunOptions options;
        options.programDir = program_;
        options.out = &out_;
        script::Driver headless;
        return script::runScenarioFiles(files, options, headless);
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
        "file /etc/x y",
        "file ../x y",
        "remove .",
        "remove Data/../..",
        "copy a ../b",
        "expect-file a//b x",
        "expect-no-file a\\b",
        "file x \"日本\"",
        "hold -1",
        "hold soon",
        "fill ../x 10",
        "fill x -1",
        "fill x 1099511627777",
        "fill x ten",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        out_.str("");
        EXPECT_EQ(run({std::string("start\n") + line + "\n"}), 2);
        EXPECT_NE(out_.str().find(".scenario:2: "), std::string::npos) << out_.str();
    }
    EXPECT_TRUE(fs::is_empty(temp_));
}

// A fill line makes a file of so many zero bytes, replacing one that is
// there, its folders made as needed.
TEST_F(RunnerTest, AFillLineMakesAFileOfItsSize) {
    const fs::path file = root_ / "fill.scenario";
    testfiles::writeBytes(file,
                          "start\nfile Data/x.ini \"[A]\"\nfill Data/x.ini 3000000\n"
                          "fill a/b/c 0\nexpect-file a/b/c \"\"\nfill Data/x.ini 2\n");
    script::RunOptions options;
    options.programDir = program_;
    options.out = &out_;
    // The size of the file after each line, as the game's folder holds it.
    std::vector<std::string> sizes;
    options.invariants = [&](game::Game& game) {
        const fs::path x = game.platform().programDir() / "Data" / "x.ini";
        if (!fs::exists(x)) {
            sizes.push_back("-");
        } else {
            const std::string bytes = testfiles::readBytes(x);
            const bool zeros = bytes.find_first_not_of('\0') == std::string::npos;
            sizes.push_back((zeros ? "zeros " : "text ") + std::to_string(bytes.size()));
        }
        return std::vector<std::string>{};
    };
    script::Driver headless;
    EXPECT_EQ(script::runScenarioFiles({file}, options, headless), 0) << out_.str();
    EXPECT_EQ(sizes, (std::vector<std::string>{"-", "text 3", "zeros 3000000", "zeros 3000000",
                                               "zeros 3000000", "zeros 2"}));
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

// What is no scenario file is refused with one line, and nothing runs.
TEST_F(RunnerTest, AFolderOrAPipeIsNoScenario) {
    fs::create_directories(root_ / "folder.scenario");
    const testfiles::Pipe pipe(root_ / "pipe.scenario");
    const struct {
        fs::path file;
        const char* said;
    } cases[] = {
        {root_ / "folder.scenario", "a folder, not a scenario file"},
        {root_ / "pipe.scenario", "not a plain file, not a scenario file"},
        {root_ / "none.scenario", "cannot read the file: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        out_.str("");
        EXPECT_EQ(runPaths({c.file}), 2);
        EXPECT_EQ(out_.str(), c.file.string() + ":0: " + c.said + "\n0 passed, 0 failed\n");
    }
    EXPECT_FALSE(pipe.waited());
    EXPECT_TRUE(fs::is_empty(temp_));
}

// A new game, from the menu.
const std::string kNewGame =
    "wait 3000\nclick frmMain.Command1\ntype frmNewGame.txtName1 A\ntype frmNewGame.txtName2 "
    "B\nselect frmNewGame.List1 0\nselect frmNewGame.List2 1\nclick frmNewGame.Command1\n";

// A wait, hold or dwell that would take the clock past a hundred years is a
// malformed line, found before the file runs where the number says so, else
// where the clock gets there.
TEST_F(RunnerTest, TheClockHoldsAHundredYears) {
    const std::string past = " would take the clock past a hundred years of game time";
    const struct {
        std::string scenario;
        std::string said;
    } cases[] = {
        {"start\nwait 9223372036854775807\n", ":2: wait" + past},
        {"start\nwait 4611686018427387904\n", ":2: wait" + past},
        {"start\nhold 3155760000001\n", ":2: hold" + past},
        {"start\ndwell 18446744073709551615\n", ":2: dwell needs a whole number"},
        {"start\nwait 3155760000000\nexpect frmMain visible true\nwait 1\n", ":4: wait" + past},
        {"start\nwait 3155759990000\n" + kNewGame + "hold 20000\nclick p1.Command1\n",
         ":11: a box's hold or dwell took the clock past a hundred years of game time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        out_.str("");
        EXPECT_EQ(run({c.scenario}), 2);
        EXPECT_NE(out_.str().find(".scenario" + c.said), std::string::npos) << out_.str();
    }
    EXPECT_TRUE(fs::is_empty(temp_));
}

// A message about a line quotes at most 80 characters of it, with control
// characters and bytes that are no UTF-8 escaped: one short line, whatever
// the file holds, ending with where the format is described.
TEST_F(RunnerTest, MessagesQuoteShortEscapedExcerpts) {
    const std::string longWord(1 << 20, 'x');
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "é";
    const struct {
        std::string line;
        std::string said;
    } cases[] = {
        {longWord, "unknown command " + std::string(80, 'x') + "…"},
        {"wait " + longWord, "wait needs a whole number, not \"" + std::string(80, 'x') + "…\""},
        {"click " + accents, "unknown form " + accents.substr(0, 160) + "…"},
        {"wait \x1b[31mred\x07\xff\xc2\x9b",
         "wait needs a whole number, not \"\\x1b[31mred\\x07\\xff\\xc2\\x9b\""},
        {"expect p1 text \"a\tb", "bad quoted text \"a\\tb"},
        {"remove " + longWord + "/..",
         "the path " + std::string(80, 'x') + "… must name a place inside the program folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        out_.str("");
        EXPECT_EQ(run({"start\n" + c.line + "\n"}), 2);
        EXPECT_EQ(out_.str(), (root_ / "s0.scenario").string() + ":2: " + c.said +
                                  " (scenario files: docs/scenarios.md)\n0 passed, 0 failed\n");
    }
}

// The guide to the format names every verb the runner knows, and no other,
// in the order of the runner's table: a verb added to one is added to both.
TEST(ScenarioGuide, NamesExactlyTheRunnersVerbs) {
    std::istringstream guide(
        testfiles::readBytes(fs::path(ZARVOKAN_SOURCE_DIR) / "docs" / "scenarios.md"));
    std::vector<std::string> named;
    bool inCommands = false;
    for (std::string line; std::getline(guide, line);) {
        if (line.rfind("### ", 0) == 0) inCommands = line == "### Commands";
        if (!inCommands || line.rfind("| `", 0) != 0) continue;
        named.push_back(line.substr(3, line.find_first_of(" `", 3) - 3));
    }
    EXPECT_EQ(named, script::verbs());
}

// The program folder of a run that was killed is removed by a later
// program run; one a live run uses, and anything not of this program (no
// lock of a run inside, another name, a link), is left as it is.
TEST_F(RunnerTest, TheProgramFolderOfAKilledRunIsRemovedAndNothingElse) {
    testfiles::writeBytes(program_ / "Pictures" / "a.ico", "icon");
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed: ends without removing its folder.
        const auto* folder = new script::ProgramFolder(program_);
        const std::string path = folder->path().string();
        (void)!::write(pipe[1], path.data(), path.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    char name[4096] = {};
    const ssize_t got = ::read(pipe[0], name, sizeof name - 1);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_GT(got, 0);
    const fs::path killed = std::string(name, static_cast<std::size_t>(got));
    ASSERT_TRUE(fs::exists(killed / "Pictures" / "a.ico"));

    ASSERT_TRUE(fs::exists(killed / ".zarvokan-run.lock"));
    const fs::path unlocked = temp_ / "zarvokan-noLock";
    const fs::path other = temp_ / "zarvokan-arena-abcdef";
    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directories(unlocked / "x");
    testfiles::writeBytes(other / ".zarvokan-run.lock", "");
    testfiles::writeBytes(elsewhere / ".zarvokan-run.lock", "");
    fs::create_directory_symlink(elsewhere, temp_ / "zarvokan-linked");
    testfiles::writeBytes(temp_ / "zarvokan-aFile1", "mine");

    // The first program folder of a run removes them, or this does.
    const script::ProgramFolder live(program_);
    script::ProgramFolder::removeStranded(temp_);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(live.path() / "Pictures" / "a.ico"));
    EXPECT_TRUE(fs::exists(unlocked / "x"));
    EXPECT_TRUE(fs::exists(other / ".zarvokan-run.lock"));
    EXPECT_TRUE(fs::exists(elsewhere / ".zarvokan-run.lock"));
    EXPECT_TRUE(fs::is_symlink(temp_ / "zarvokan-linked"));
    EXPECT_EQ(testfiles::readBytes(temp_ / "zarvokan-aFile1"), "mine");
}

// Some editors begin a UTF-8 file with a byte-order mark.
TEST_F(RunnerTest, AByteOrderMarkIsAccepted) {
    EXPECT_EQ(run({"\xEF\xBB\xBFstart\nwait 3000\nexpect frmMain visible true\n"}), 0)
        << out_.str();
    EXPECT_EQ(out_.str(), "1 passed, 0 failed\n");
}

// The copy of the program folder, as a plain user: folders nobody may write
// and pipes copy; a file that cannot be read fails the run with one line,
// leaving nothing behind.
TEST(RunnerAsAPlainUser, ACopyOfTheProgramFolderHoldsOrLeavesNothing) {
    testfiles::asPlainUser([] {
        const struct {
            const char* what;
            std::function<void(const fs::path& program)> make;
            const char* scenario;
            int status;
            const char* said;
        } cases[] = {
            {"folders nobody may write",
             [](const fs::path& program) {
                 testfiles::writeBytes(program / "Pictures" / "alieni" / "1.ico", "icon");
                 ::chmod((program / "Pictures" / "alieni").c_str(), 0555);
                 ::chmod((program / "Data").c_str(), 0555);
             },
             "start\nexpect-file Pictures/alieni/1.ico icon\nfile Data/data.ini x\n"
             "expect-file Data/data.ini x\n",
             0, "2 passed, 0 failed\n"},
            {"a pipe among the pictures",
             [](const fs::path& program) {
                 fs::create_directories(program / "Pictures");
                 ASSERT_EQ(::mkfifo((program / "Pictures" / "1.ico").c_str(), 0644), 0);
             },
             "start\nexpect-no-file Pictures/1.ico\n", 1, "0 passed, 1 failed\n"},
            {"a picture that may not be read",
             [](const fs::path& program) {
                 testfiles::writeBytes(program / "Pictures" / "secret.ico", "icon");
                 ::chmod((program / "Pictures" / "secret.ico").c_str(), 0);
             },
             "start\n", 2, ":0: cannot copy Pictures/secret.ico: Permission denied\n"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            testfiles::TempFolder root("zarvokan-runner");
            const fs::path program = root.path / "program";
            const fs::path temp = root.path / "tmp";
            fs::create_directories(program / "Data");
            fs::create_directories(temp);
            c.make(program);
            testfiles::writeBytes(root.path / "s.scenario", c.scenario);
            setenv("TMPDIR", temp.c_str(), 1);
            script::RunOptions options;
            options.programDir = program;
            std::ostringstream out;
            options.out = &out;
            script::Driver headless;
            EXPECT_EQ(script::runScenarioFiles({root.path / "s.scenario"}, options, headless),
                      c.status);
            EXPECT_NE(out.str().find(c.said), std::string::npos) << out.str();
            EXPECT_TRUE(fs::is_empty(temp));
            unsetenv("TMPDIR");
            for (const auto& entry : fs::recursive_directory_iterator(program))
                ::chmod(entry.path().c_str(), 0755);
            ::chmod(program.c_str(), 0755);
        }
    });
}

}  // namespace
