// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal of a game: written in checked groups as the game is played,
// read back to its last whole group whatever befell the file, and continued
// to the very state the game would have reached uninterrupted. A game ended
// in the exit confirmation goes on; one won is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sstream>

#include "TestFiles.h"
#include "app/Game.h"
#include "forms/Form.h"
#include "forms/Scheduler.h"
#include "journal/Continue.h"
#include "journal/Journal.h"
#include "scenario/Recorder.h"
#include "scenario/RecordingPlatform.h"
#include "scenario/Scenario.h"

namespace {

namespace fs = std::filesystem;
using script::JournalText;
using Verdict = JournalText::Verdict;

const fs::path kScenarios = ZARVOKAN_SCENARIOS_DIR;

// A player's data folder, and scenario files played there as `zarvokan
// --script` plays them (headless), keeping their journals.
class JournalTest : public ::testing::Test {
  protected:
    fs::path folder() const { return home_.path / "zarvokan"; }
    fs::path journal() const { return folder() / "journal.scenario"; }

    int play(const fs::path& scenario, bool resume = false,
             const fs::path& programDir = ZARVOKAN_TEST_PROGRAM_DIR) {
        script::RunOptions options;
        options.programDir = programDir;
        out_.str("");
        options.out = &out_;
        script::Driver headless;
        script::JournalFolder journals(folder());
        return script::playScript(scenario, options, headless, &journals, resume, false);
    }

    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = home_.path / name;
        testfiles::writeBytes(file, text);
        return file;
    }

    // What the game showed at the end of the journal's last run: the lines
    // of its last group, the expectations of its end.
    static std::string lastGroup(const std::string& journal) {
        const std::size_t end = journal.rfind("#script ");
        const std::size_t begin = journal.find('\n', journal.rfind("#sum ", end)) + 1;
        return journal.substr(begin, end - begin);
    }

    std::ostringstream out_;

  private:
    testfiles::TempFolder home_{"zarvokan-journal"};
};

// The byte offsets where each whole group of a journal ends.
std::vector<std::size_t> groupEnds(const std::string& journal) {
    std::vector<std::size_t> ends;
    for (std::size_t at = journal.find("\n#sum "); at != std::string::npos;
         at = journal.find("\n#sum ", at + 1))
        ends.push_back(journal.find('\n', at + 1) + 1);
    return ends;
}

TEST_F(JournalTest, AGameKeepsAJournalThatPlaysLikeAnyScenario) {
    ASSERT_EQ(play(kScenarios / "boxes_held_open.scenario"), 0) << out_.str();
    const std::string text = testfiles::readBytes(journal());
    EXPECT_EQ(text.rfind(script::journalHeader() + "\n", 0), 0u);
    const JournalText read = script::readJournal(text);
    EXPECT_EQ(read.verdict, Verdict::Good);
    EXPECT_EQ(read.end, text.size());
    EXPECT_FALSE(read.finished);
    ASSERT_TRUE(read.place);
    EXPECT_GT(read.place->line, 1);

    script::RunOptions options;
    options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
    std::ostringstream out;
    options.out = &out;
    script::Driver headless;
    EXPECT_EQ(script::runScenarioFiles({journal()}, options, headless), 0) << out.str();
    EXPECT_EQ(out.str().find(" 0 passed"), std::string::npos);
}

// Cut after any whole group, or inside one, as a crash leaves it, the
// journal continues the game, and the script plays on from where its run
// stopped, to the very end the uninterrupted run reached; the journal grows
// on and stays whole.
TEST_F(JournalTest, ContinuedAfterAnyGroupTheGameEndsAsIfUninterrupted) {
    for (const char* name : {"boxes_held_open", "generals_save", "battle_attacker_wins",
                             "diplomacy_peace", "turn_private_windows"}) {
        const fs::path scenario = kScenarios / (std::string(name) + ".scenario");
        ASSERT_EQ(play(scenario), 0) << name << "\n" << out_.str();
        const std::string whole = testfiles::readBytes(journal());
        const std::string end = lastGroup(whole);
        const std::vector<std::size_t> ends = groupEnds(whole);
        for (std::size_t i = 0; i < ends.size(); i += 3)
            for (const std::size_t cut : {ends[i], std::min(ends[i] + 9, whole.size())}) {
                SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(cut));
                testfiles::writeBytes(journal(), whole.substr(0, cut));
                ASSERT_EQ(play(scenario, true), 0) << out_.str();
                const std::string continued = testfiles::readBytes(journal());
                EXPECT_EQ(lastGroup(continued), end);
                EXPECT_EQ(script::readJournal(continued).verdict, Verdict::Good);
            }
    }
}

// A player's general file larger than the game reads is not copied into
// the journal: the journal of a game played with one stays small, and the
// game continued from it refuses the file as the game played did.
TEST_F(JournalTest, AGeneralFileTooLargeForTheGameStaysOutOfTheJournal) {
    const fs::path program = write("program/Data/data.ini", "[Karel]\r\nbodu=50\r\nname=Karel\r\n" +
                                                                std::string(3 << 20, ';'))
                                 .parent_path()
                                 .parent_path();
    fs::copy(fs::path(ZARVOKAN_TEST_PROGRAM_DIR) / "Pictures", program / "Pictures",
             fs::copy_options::recursive);
    const std::string refused = "soubor Data/data.ini je příliš velký";
    const fs::path scenario =
        write("generals.scenario",
              "start\nwait 3000\nclick frmMain.Command1\ntype frmNewGame.txtName1 A\n"
              "type frmNewGame.txtName2 B\nselect frmNewGame.List1 0\nselect frmNewGame.List2 "
              "1\nclick frmNewGame.Command1\nwait 1500\nclick p1.Command12\n"
              "type p1General.Text1 Karel\nclick p1General.Command1\nexpect-box Nebyl nalezen "
              "obrázek, chcete-li zde mít svů obrázek, zkopírujte IKONU se jménem vašeho generála "
              "do složky Pictures\nexpect frmMsg.lblText text \"Soubor s generály nelze přečíst: " +
                  refused +
                  ".\"\nclick p1General.Command3\nclick p1General.Command2\n"
                  "expect-box \"Generála se nepodařilo uložit: " +
                  refused + ". Uložení generálové zůstali beze změny.\"\nwait 700\n");
    ASSERT_EQ(play(scenario, false, program), 0) << out_.str();
    const std::string whole = testfiles::readBytes(journal());
    EXPECT_LT(whole.size(), 64u << 10);
    EXPECT_NE(whole.find("\nfill Data/data.ini " +
                         std::to_string(fs::file_size(program / "Data" / "data.ini")) + "\n"),
              std::string::npos);
    const std::string end = lastGroup(whole);
    const std::vector<std::size_t> ends = groupEnds(whole);
    for (const std::size_t cut : {ends[1], ends[ends.size() / 2], ends[ends.size() - 2]}) {
        SCOPED_TRACE(cut);
        testfiles::writeBytes(journal(), whole.substr(0, cut));
        ASSERT_EQ(play(scenario, true, program), 0) << out_.str();
        EXPECT_EQ(lastGroup(testfiles::readBytes(journal())), end);
    }
}

// Whatever befell it, a journal is read to its last whole and good group:
// a cut, any changed byte, lines lost or out of order, a line the game
// would not take even under a good check, another version's.
TEST_F(JournalTest, ADamagedJournalIsGoodToItsLastWholeGroupOrRefused) {
    ASSERT_EQ(play(kScenarios / "turn_cycle.scenario"), 0) << out_.str();
    const std::string whole = testfiles::readBytes(journal());
    const std::vector<std::size_t> ends = groupEnds(whole);
    ASSERT_GT(ends.size(), 8u);
    const std::size_t third = ends[2];  // the fourth group begins here
    // A group that holds a line no game takes, checked as the writer would.
    std::string bad = whole.substr(0, third) + "click p1.NoSuchButton\n";
    bad +=
        script::checkLine(whole.substr(ends[1], ends[2] - ends[1] - 1), "click p1.NoSuchButton\n") +
        "\n";
    bad += whole.substr(third);
    const std::string header = script::journalHeader();
    const struct {
        const char* what;
        std::string text;
        Verdict verdict;
        std::size_t end;  // of the groups kept
    } cases[] = {
        {"whole", whole, Verdict::Good, whole.size()},
        {"cut inside the fourth group", whole.substr(0, third + 5), Verdict::Good, third},
        {"cut at the end of a line inside a group", whole.substr(0, whole.find('\n', third) + 1),
         Verdict::Good, third},
        {"zeros after the end, as a power cut leaves a file", whole + std::string(512, '\0'),
         Verdict::Good, whole.size()},
        {"a byte changed in the fourth group",
         whole.substr(0, third + 3) + "#" + whole.substr(third + 4), Verdict::Damaged, third},
        {"the fourth group's check changed",
         whole.substr(0, ends[3] - 3) + "x\n" + whole.substr(ends[3]), Verdict::Damaged, third},
        {"the fourth group lost", whole.substr(0, third) + whole.substr(ends[3]), Verdict::Damaged,
         third},
        {"a line the game does not take", bad, Verdict::Damaged, third},
        {"empty", "", Verdict::Empty, 0},
        {"cut in its first line", header.substr(0, 20), Verdict::Empty, 0},
        {"cut in its first group", whole.substr(0, ends[0] - 2), Verdict::Empty, 0},
        {"its first line damaged", "%" + whole.substr(1), Verdict::Unreadable, 0},
        {"its first group damaged", whole.substr(0, ends[0] - 10) + "0" + whole.substr(ends[0] - 9),
         Verdict::Unreadable, 0},
        {"no journal at all", "start\nwait 100\n", Verdict::Unreadable, 0},
        {"Windows line ends",
         [&] {
             std::string crlf;
             for (const char c : whole)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }(),
         Verdict::Unreadable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const JournalText read = script::readJournal(c.text);
        EXPECT_EQ(read.verdict, c.verdict);
        EXPECT_EQ(read.end, c.end);
        if (read.usable()) {
            const JournalText kept = script::readJournal(c.text.substr(0, read.end));
            EXPECT_EQ(kept.verdict, Verdict::Good);
            EXPECT_EQ(kept.commands.size(), read.commands.size());
            EXPECT_EQ(read.damagedLine != 0, c.verdict == Verdict::Damaged);
        }
        EXPECT_EQ(script::refusal(read).has_value(), c.verdict == Verdict::Unreadable);
    }
    EXPECT_EQ(script::refusal(script::readJournal("start\n")),
              "Záznam rozehrané hry je poškozený, pokračovat v ní nelze.");
}

// Every cut and every changed byte of a real journal: never more than the
// groups wholly before the place, never a crash.
TEST_F(JournalTest, EveryCutAndEveryChangedByteKeepsOnlyWholeGroupsBeforeIt) {
    const fs::path scenario = write("short.scenario",
                                    "start\nwait 3000\nclick frmMain.Command1\n"
                                    "type frmNewGame.txtName1 Čechy\nhold 700\n"
                                    "click frmNewGame.Command1\nwait 500\n");
    ASSERT_EQ(play(scenario), 0) << out_.str();
    const std::string whole = testfiles::readBytes(journal());
    const JournalText full = script::readJournal(whole);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        SCOPED_TRACE(at);
        const JournalText cut = script::readJournal(whole.substr(0, at));
        ASSERT_TRUE(cut.verdict == Verdict::Good || cut.verdict == Verdict::Empty);
        ASSERT_LE(cut.end, at);
        ASSERT_LE(cut.commands.size(), full.commands.size());
        for (std::size_t i = 0; i < cut.commands.size(); ++i)
            ASSERT_EQ(script::lineOf(cut.commands[i]), script::lineOf(full.commands[i]));
        std::string changed = whole;
        changed[at] = static_cast<char>(changed[at] ^ 0x21);
        const JournalText damaged = script::readJournal(changed);
        ASSERT_TRUE(!damaged.usable() || damaged.end <= at);
    }
}

// A journal of another version is not continued: the players are told both
// versions, and the journal is kept aside, whole.
TEST_F(JournalTest, AJournalOfAnotherVersionIsRefusedNamingBothAndKept) {
    const fs::path scenario = kScenarios / "turn_cycle.scenario";
    ASSERT_EQ(play(scenario), 0);
    const std::string whole = testfiles::readBytes(journal());
    const script::JournalVersion& ours = script::thisVersion();
    const struct {
        script::JournalVersion theirs;
        std::string told;
    } cases[] = {
        {{"0.9", ours.catalog},
         "Rozehranou hru zapsala jiná verze hry (0.9, katalog ras " + ours.catalog +
             ") než tato (" + ours.version + ", katalog ras " + ours.catalog +
             "), pokračovat v ní nelze."},
        {{ours.version, "0badcafe"},
         "Rozehranou hru zapsala jiná verze hry (" + ours.version +
             ", katalog ras 0badcafe) než tato (" + ours.version + ", katalog ras " + ours.catalog +
             "), pokračovat v ní nelze."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theirs.version + " " + c.theirs.catalog);
        const std::string other = script::journalHeader(c.theirs) + whole.substr(whole.find('\n'));
        const JournalText read = script::readJournal(other);
        EXPECT_EQ(read.verdict, Verdict::OtherVersion);
        EXPECT_EQ(read.version, c.theirs);
        EXPECT_EQ(script::refusal(read), c.told);

        testfiles::writeBytes(journal(), other);
        EXPECT_EQ(play(scenario, true), 2);
        EXPECT_FALSE(fs::exists(journal()));
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.path().filename().string().rfind("journal-" + c.theirs.version + "-", 0) == 0)
                kept.push_back(entry.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(testfiles::readBytes(kept.front()), other);
        fs::remove(kept.front());
    }
}

// "Ano" in the exit confirmation leaves a game to be continued, as after
// "Ne"; the winner window's OK ends it for good.
TEST_F(JournalTest, AGameEndedInTheExitConfirmationGoesOnAndAWonGameIsOver) {
    ASSERT_EQ(play(write("exit.scenario",
                         "start\nwait 3000\nclick frmMain.Command1\ntype frmNewGame.txtName1 A\n"
                         "type frmNewGame.txtName2 B\nselect frmNewGame.List1 0\n"
                         "select frmNewGame.List2 1\nclick frmNewGame.Command1\n"
                         "click p1.lblNazevZeme\nclick frmMain.Command6\nwait 200\n"
                         "click frmExit.Command1\nexpect-exit\n")),
              0)
        << out_.str();
    std::string text = testfiles::readBytes(journal());
    JournalText read = script::readJournal(text);
    EXPECT_EQ(read.verdict, Verdict::Good);
    EXPECT_FALSE(read.finished);
    EXPECT_EQ(script::lineOf(read.commands.back()), "click frmExit.Command2");
    {
        script::RunOptions options;
        options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        std::ostringstream out;
        options.out = &out;
        script::Driver headless;
        script::Continued continued(read, journal(), options, headless);
        EXPECT_FALSE(continued.ended());
        EXPECT_TRUE(continued.begun());
        EXPECT_EQ(continued.failed(), 0) << out.str();
        EXPECT_EQ(script::readProperty(continued.game(), "frmExit", "", "visible"), "false");
        EXPECT_EQ(script::readProperty(continued.game(), "frmMain", "", "visible"), "true");
    }

    // The winner window's OK.
    ASSERT_EQ(
        play(write("won.scenario", testfiles::readBytes(kScenarios / "defeat_money.scenario") +
                                       "click frmWiner.Command1\nexpect-exit\n")),
        0)
        << out_.str();
    read = script::readJournal(testfiles::readBytes(journal()));
    EXPECT_TRUE(read.finished);
    EXPECT_EQ(script::lineOf(read.commands.back()), "expect-exit");
    // The game left in the exit confirmation is the previous one now.
    EXPECT_EQ(testfiles::readBytes(folder() / "journal-previous.scenario"), text);
}

// A journal that cannot be written on (a full disk) says so once, and
// writes nothing more: what is there stays good.
TEST_F(JournalTest, AJournalThatCannotBeWrittenSaysSoOnce) {
    ASSERT_TRUE(fs::exists("/dev/full"));
    forms::Scheduler clock;
    script::RecordingPlatform platform(clock, ZARVOKAN_TEST_PROGRAM_DIR, "");
    game::Game game(platform, clock);
    std::vector<int> told;
    script::JournalOptions options;
    options.sync = false;
    options.onFailure = [&](int code) { told.push_back(code); };
    script::Recorder journal(game, "/dev/full", options);
    game.start();
    clock.advance(3000);
    game.person().click(game.form("frmMain").control("Command1"));
    game.person().click(game.form("frmNewGame").control("Command1"));
    journal.finish();
    EXPECT_TRUE(journal.failed());
    EXPECT_EQ(told, std::vector<int>{ENOSPC});
}

// One copy of the game keeps the journal at a time: another plays without.
TEST_F(JournalTest, OneCopyOfTheGameKeepsTheJournalAtATime) {
    {
        script::JournalFolder first(folder());
        EXPECT_EQ(first.take(), std::nullopt);
        script::JournalFolder second(folder());
        EXPECT_EQ(second.take(), "Průběh hry už zapisuje jiná spuštěná kopie hry.");
        EXPECT_EQ(play(kScenarios / "turn_cycle.scenario"), 0) << out_.str();
        EXPECT_FALSE(fs::exists(journal()));
        EXPECT_EQ(play(kScenarios / "turn_cycle.scenario", true), 2);
    }
    // Free again once that copy has ended.
    EXPECT_EQ(play(kScenarios / "turn_cycle.scenario"), 0) << out_.str();
    EXPECT_TRUE(fs::exists(journal()));
}

// A new game keeps the journal of a game that began as the previous one
// (one generation), replaces one in which no game began, and puts one that
// cannot be read aside; none is deleted unasked.
TEST_F(JournalTest, ANewJournalKeepsTheOneOfAGameAsThePreviousOne) {
    const fs::path menu = kScenarios / "startup_and_menu.scenario";
    const fs::path game = kScenarios / "turn_cycle.scenario";
    ASSERT_EQ(play(menu), 0);
    ASSERT_EQ(play(menu), 0);
    EXPECT_FALSE(fs::exists(folder() / "journal-previous.scenario"));
    ASSERT_EQ(play(game), 0);
    const std::string played = testfiles::readBytes(journal());
    ASSERT_EQ(play(menu), 0);
    EXPECT_EQ(testfiles::readBytes(folder() / "journal-previous.scenario"), played);
    ASSERT_EQ(play(menu), 0);
    EXPECT_EQ(testfiles::readBytes(folder() / "journal-previous.scenario"), played);

    testfiles::writeBytes(journal(), "nesmysl\n");
    ASSERT_EQ(play(menu), 0);
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().rfind("journal-damaged-", 0) == 0)
            aside.push_back(testfiles::readBytes(entry.path()));
    EXPECT_EQ(aside, std::vector<std::string>{"nesmysl\n"});
    EXPECT_EQ(testfiles::readBytes(folder() / "journal-previous.scenario"), played);

    // One that cannot be read at all (a folder in its place) is put aside.
    fs::remove(journal());
    fs::create_directories(journal() / "x");
    script::JournalFolder journals(folder());
    const auto read = journals.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(script::refusal(*read),
              "Záznam rozehrané hry nelze přečíst (chyba systému č. 21), pokračovat v ní nelze.");
    ASSERT_EQ(play(menu), 0);
    EXPECT_TRUE(fs::is_regular_file(journal()));
    std::size_t folders = 0;
    for (const auto& entry : fs::directory_iterator(folder()))
        if (entry.path().filename().string().rfind("journal-damaged-", 0) == 0 &&
            fs::is_directory(entry.path() / "x"))
            ++folders;
    EXPECT_EQ(folders, 1u);
}

// A journal of another version is kept aside under a name made of its
// version, whatever that holds: plain, of a bounded length, inside the
// folder, and never one a journal kept before has. A new game then writes
// its own journal; no journal is lost.
TEST_F(JournalTest, AJournalOfAnyVersionIsKeptAsideUnderASafeNameOfItsOwn) {
    const fs::path menu = kScenarios / "startup_and_menu.scenario";
    ASSERT_EQ(play(kScenarios / "turn_cycle.scenario"), 0);
    const std::string whole = testfiles::readBytes(journal());
    const struct {
        std::string version;
        std::string prefix;  // of the name it is kept under
    } cases[] = {
        {"1.0/beta", "journal-1.0_beta-"},
        {"../../../x", "journal-_.._.._.._x-"},
        {"..", "journal-_..-"},
        {std::string(300, '7'), "journal-" + std::string(script::kAsidePart, '7') + "-"},
        {"2.0\xc4\x8d", "journal-2.0__-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.substr(0, 20));
        const std::string other =
            script::journalHeader({c.version, script::thisVersion().catalog}) +
            whole.substr(whole.find('\n'));
        ASSERT_EQ(script::readJournal(other).verdict, Verdict::OtherVersion);
        // Twice within a second: the second gets a name of its own.
        for (int game = 0; game < 2; ++game) {
            testfiles::writeBytes(journal(), other + std::to_string(game));
            ASSERT_EQ(play(menu), 0) << out_.str();
            EXPECT_NE(testfiles::readBytes(journal()).substr(0, 20), other.substr(0, 20));
        }
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(c.prefix, 0) != 0) continue;
            EXPECT_LE(name.size(), 80u) << name;
            kept.push_back(testfiles::readBytes(entry.path()));
            fs::remove(entry.path());
        }
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, (std::vector<std::string>{other + "0", other + "1"}));
    }
}

// A link in the place of the journal or of its lock is never followed out
// of the folder: the game neither writes a file where the link points nor
// changes one there.
TEST_F(JournalTest, ALinkInTheJournalsPlaceIsNotFollowed) {
    const fs::path menu = kScenarios / "startup_and_menu.scenario";
    const fs::path outside = folder().parent_path() / "outside";
    ASSERT_EQ(play(kScenarios / "turn_cycle.scenario"), 0);
    const std::string played = testfiles::readBytes(journal());
    const struct {
        const char* name;
        bool resume;
        std::optional<std::string> there;  // what the link points to holds
    } cases[] = {
        {"journal.scenario", false, std::nullopt},
        {"journal.scenario", true, std::nullopt},
        {"journal.scenario", false, played},
        {"journal.lock", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.resume ? " continued" : "") +
                     (c.there ? " to a journal" : " dangling"));
        fs::remove_all(folder());
        fs::create_directories(folder());
        fs::remove(outside);
        if (c.there) testfiles::writeBytes(outside, *c.there);
        fs::create_symlink(outside, folder() / c.name);
        play(c.resume ? kScenarios / "turn_cycle.scenario" : menu, c.resume);
        EXPECT_EQ(fs::exists(outside), c.there.has_value());
        if (c.there) {
            EXPECT_EQ(testfiles::readBytes(outside), *c.there);
        }
        // The link is kept aside as it was, or still in its place.
        std::size_t links = 0;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (fs::is_symlink(entry.symlink_status()) && fs::read_symlink(entry.path()) == outside)
                ++links;
        EXPECT_EQ(links, 1u);
        if (!c.resume) {
            EXPECT_FALSE(fs::is_symlink(journal()));
        }
    }
    fs::remove(outside);
}

// Typing through the widgets: the text box gets every text so far, one
// letter after another, all within one line of the scenario.
class LetterByLetter : public script::Driver {
  public:
    void act(forms::Person& person, const forms::Action& action) override {
        if (action.kind != forms::Action::Kind::Type) {
            person.act(action);
            return;
        }
        auto& box = static_cast<forms::TextBox&>(*action.control);
        for (std::size_t end = 1; end <= action.text.size(); ++end)
            if (end == action.text.size() || (action.text[end] & 0xC0) != 0x80)
                person.type(box, action.text.substr(0, end));
    }
};

// A text typed letter by letter adds to the journal about its own length,
// not the square of it, and the journal continues the game to that text
// after a kill at any of its groups.
TEST_F(JournalTest, TypingLetterByLetterAddsTheTextOnce) {
    const std::string start =
        "start\nwait 3000\nclick frmMain.Command1\ntype frmNewGame.txtName2 Morava\n";
    std::size_t before = 0;
    for (const std::size_t letters : {0u, 50u, 400u, 2000u}) {
        SCOPED_TRACE(letters);
        std::string name;
        for (std::size_t i = 0; i < letters; ++i)
            name += i % 7 == 3 ? "č" : "a";
        const fs::path scenario =
            write("typing.scenario", start + "type frmNewGame.txtName1 " + name +
                                         "\nexpect frmNewGame.txtName1 text " + name + "\n");
        script::RunOptions options;
        options.programDir = ZARVOKAN_TEST_PROGRAM_DIR;
        options.out = &out_;
        {
            LetterByLetter typist;
            script::JournalFolder journals(folder());
            ASSERT_EQ(script::playScript(scenario, options, typist, &journals, false, false), 0)
                << out_.str();
        }
        const std::string whole = testfiles::readBytes(journal());
        if (letters == 0) before = whole.size();
        // The text once in its type line, once where the end checks it.
        EXPECT_LE(whole.size(), before + 2 * name.size() + 200) << whole.size() - before;
        EXPECT_EQ(script::readJournal(whole).verdict, Verdict::Good);

        // Cut after each group, the journal continues to the typed text.
        for (const std::size_t end : groupEnds(whole)) {
            testfiles::writeBytes(journal(), whole.substr(0, end));
            EXPECT_EQ(play(scenario, true), 0) << end << ": " << out_.str();
        }
    }
}

}  // namespace
