// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The general windows against the general file: the rank and bonus a loaded
// general brings, promotions by the timer, names that cannot be kept,
// damaged files, and saves that fail on the disk and say so, leaving the
// file as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "FaultyDisk.h"
#include "GameFixture.h"
#include "TestFiles.h"
#include "app/AppForms.h"
#include "app/Game.h"
#include "app/Messages.h"
#include "app/NewGame.h"
#include "combat/BattleScreen.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "forms/Scheduler.h"
#include "generals/GeneralFile.h"
#include "generals/GeneralWindow.h"
#include "model/Cp1250.h"
#include "scenario/RecordingPlatform.h"

namespace {

namespace fs = std::filesystem;

// The recording platform whose file changes go to a disk with faults, and
// wait only briefly for a lock; with `userData` set, it keeps the game's data
// there, as an installed game keeps them in the user's folder.
struct FaultyPlatform : script::RecordingPlatform {
    using RecordingPlatform::RecordingPlatform;
    FaultyDisk disk;
    fs::path userData;
    std::optional<forms::FileError> changeFile(const fs::path& file,
                                               const forms::FileChange& change) override {
        if (!userData.empty()) return Platform::changeFile(file, change);
        return forms::changeFile(file, change, disk, 100);
    }
    fs::path dataDir() const override {
        return userData.empty() ? RecordingPlatform::dataDir() : userData;
    }
};

const char* const kNoPicture =
    "Nebyl nalezen obrázek, chcete-li zde mít svů obrázek, zkopírujte IKONU se jménem vašeho "
    "generála do složky Pictures";

// A program run in its own folder: Animalite (15 20 25 35 50) against
// Alieni (10 20 25 35 30).
struct ProgramRun {
    testfiles::TempFolder folder{"zarvokan-generals"};
    forms::Scheduler clock;
    FaultyPlatform platform{clock, folder.path, ""};
    game::Game game{platform, clock};

    // `userData`: the folder of the user's own data, relative to the
    // program's folder, as an installed game keeps them; none: Data/.
    explicit ProgramRun(const fs::path& userData = {}) {
        fs::create_directories(folder.path / "Data");
        fs::create_directories(folder.path / "Pictures");
        if (!userData.empty()) platform.userData = folder.path / userData;
        game.start();
        clock.advance(3000);
    }
    void newGame() { startNewGame(game, 0, 1); }
    fs::path ini() const { return folder.path / "Data" / "data.ini"; }
    // Writes the general file, given in UTF-8, in Windows-1250.
    void putIni(std::string_view text) const {
        std::ofstream(ini(), std::ios::binary) << game::toCp1250(text).value();
    }
    std::string iniBytes() const { return testfiles::readBytes(ini()); }
    // His general window, opened as he opens it: from his panel, in a game,
    // at his turn.
    game::GeneralWindow& general(int player) {
        game::GeneralWindow& window = game.window<game::GeneralWindow>(player);
        if (window.visible()) return window;
        if (!game.existing("p1")) newGame();
        game::PlayerPanel& panel = game.window<game::PlayerPanel>(player);
        if (!panel.visible()) click(game.window<game::PlayerPanel>(3 - player).Command1);
        click(panel.Command12);
        return window;
    }
    void click(forms::Control& control) { ::click(game, control); }
    void type(forms::TextBox& box, const std::string& text) {
        EXPECT_TRUE(game.person().type(box, text));
    }
    void load(int player, const std::string& name) {
        type(general(player).Text1, name);
        click(general(player).Command1);
    }
    // A new general of that name, saved.
    void saveNew(int player, const std::string& name) {
        type(general(player).Text1, name);
        click(general(player).Command3);
        click(general(player).Command2);
    }
    std::vector<std::string> strengths(int player) {
        std::vector<std::string> all;
        for (int slot = 1; slot <= 5; ++slot)
            all.push_back(game.player(player).UnitStrength(slot));
        return all;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : platform.boxes())
            texts.push_back(box.text);
        return texts;
    }
    std::string message() { return game.window<game::MessageForm>().lblText.text(); }
};

std::vector<std::string> plus(const std::vector<int>& base, int bonus) {
    std::vector<std::string> all;
    for (int s : base)
        all.push_back(std::to_string(s + bonus));
    return all;
}

// What a save that failed for `reason` says.
std::vector<std::string> failedSave(const std::string& reason) {
    return {"Generála se nepodařilo uložit: " + reason +
            ". Uložení generálové zůstali beze změny."};
}

const std::vector<int> kAnimalite = {15, 20, 25, 35, 50};
const std::vector<int> kAlieni = {10, 20, 25, 35, 30};

// Loading sets the rank by the range of the points, with the whole bonus of
// the rank at once; the lowest rank shows the name as it was typed.
TEST(Generals, ALoadedGeneralTakesTheRankOfHisPoints) {
    const struct {
        const char* bodu;
        const char* rank;
        const char* next;
        int points;
        int bonus;
    } cases[] = {
        {"0", "Podporučík", "10", 0, 0},
        {"9", "Podporučík", "10", 9, 0},
        {"10", "Poručík", "40", 10, 2},
        {"39", "Poručík", "40", 39, 2},
        {"40", "Kapitán", "80", 40, 6},
        {"79", "Kapitán", "80", 79, 6},
        {"80", "Major", "160", 80, 12},
        {"159", "Major", "160", 159, 12},
        {"160", "Plukovník", "200", 160, 20},
        {"199", "Plukovník", "200", 199, 20},
        {"200", "Generál", "Nelze povýšit", 200, 30},
        {"32767", "Generál", "Nelze povýšit", 32767, 30},
        {"-1", "Poručík", "40", -1, 2},
        {"-32768", "Poručík", "40", -32768, 2},
        {" 12.5 ", "Poručík", "40", 12, 2},
        {"1e2", "Major", "160", 100, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bodu);
        ProgramRun run;
        run.newGame();
        run.putIni(std::string("[Kutuzov]\r\nbodu=") + c.bodu + "\r\nname=Kutuzov\r\n");
        run.load(1, "KUTUZOV");
        game::GeneralWindow& g = run.general(1);
        EXPECT_EQ(run.boxes(), std::vector<std::string>{kNoPicture});
        EXPECT_EQ(g.lblHodnost.text(), c.rank);
        EXPECT_EQ(g.lblPovys.text(), c.next);
        EXPECT_EQ(run.game.player(1).GeneralPoints, c.points);
        EXPECT_EQ(g.lblJmeno.text(), c.bonus == 0 ? "KUTUZOV" : "Kutuzov");
        EXPECT_FALSE(g.Text1.visible());
        EXPECT_EQ(run.strengths(1), plus(kAnimalite, c.bonus));
        EXPECT_EQ(run.strengths(2), plus(kAlieni, 0));
        // The timer neither promotes nor adds anything more.
        run.clock.advance(2000);
        EXPECT_EQ(g.lblHodnost.text(), c.rank);
        EXPECT_EQ(run.strengths(1), plus(kAnimalite, c.bonus));
    }
}

// Points that are no 16-bit number: the picture message, and the general
// loads with the points his player has.
TEST(Generals, PointsThatDoNotConvertKeepThePlayersPoints) {
    for (const char* bodu : {"", "abc", "32768", "-32769"}) {
        SCOPED_TRACE(bodu);
        ProgramRun run;
        run.newGame();
        run.game.player(1).GeneralPoints = 45;
        run.putIni(std::string("[Kutuzov]\r\nbodu=") + bodu + "\r\nname=Kutuzov\r\n");
        run.load(1, "Kutuzov");
        EXPECT_EQ(run.boxes(), std::vector<std::string>{kNoPicture});
        EXPECT_EQ(run.general(1).lblHodnost.text(), "Kapitán");
        EXPECT_EQ(run.game.player(1).GeneralPoints, 45);
        EXPECT_EQ(run.strengths(1), plus(kAnimalite, 6));
    }
}

// Each threshold promotes within 500 ms by one rank with its step, for
// that player only; falling back and rising again promotes no more.
TEST(Generals, PromotionsAtEachThreshold) {
    const struct {
        int threshold;
        const char* rank;
        const char* next;
        int total;
    } cases[] = {
        {10, "Poručík", "40", 2},
        {40, "Kapitán", "80", 6},
        {80, "Major", "160", 12},
        {160, "Plukovník", "200", 20},
        {200, "Generál", "Nelze povýšit", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        ProgramRun run;
        run.newGame();
        run.putIni("[Blücher]\r\nbodu=" + std::to_string(c.threshold - 1) + "\r\nname=Blücher\r\n");
        run.load(2, "Blücher");
        game::GeneralWindow& g = run.general(2);
        run.game.player(2).GeneralPoints = static_cast<game::int16>(c.threshold);
        run.clock.advance(500);
        EXPECT_EQ(g.lblBodu.text(), std::to_string(c.threshold));
        EXPECT_EQ(g.lblHodnost.text(), c.rank);
        EXPECT_EQ(g.lblPovys.text(), c.next);
        EXPECT_EQ(run.strengths(2), plus(kAlieni, c.total));
        EXPECT_EQ(run.strengths(1), plus(kAnimalite, 0));
        run.game.player(2).GeneralPoints = static_cast<game::int16>(c.threshold - 1);
        run.clock.advance(500);
        run.game.player(2).GeneralPoints = static_cast<game::int16>(c.threshold);
        run.clock.advance(2000);
        EXPECT_EQ(g.lblHodnost.text(), c.rank);
        EXPECT_EQ(run.strengths(2), plus(kAlieni, c.total));
    }
}

// A new general starts at 0 whatever his player's battles gave; points that
// leap past a threshold do not promote, one battle at a time does.
TEST(Generals, ANewGeneralIsPromotedByAWonBattle) {
    ProgramRun run;
    run.newGame();
    game::Game& g = run.game;
    g.player(1).GeneralPoints = 5;
    run.type(run.general(1).Text1, "Suvorov");
    run.click(run.general(1).Command3);
    EXPECT_EQ(g.player(1).GeneralPoints, 0);
    EXPECT_EQ(run.general(1).lblBodu.text(), "0");
    EXPECT_EQ(run.general(1).lblPovys.text(), "10");
    EXPECT_EQ(run.general(1).lblHodnost.text(), "Podporučík");
    EXPECT_TRUE(run.general(1).Label7.visible());
    EXPECT_FALSE(fs::exists(run.ini()));
    run.click(run.general(1).Command4);
    EXPECT_FALSE(g.existing("p1General")->visible());

    // Nine won battles later, player 2 without an army is attacked.
    g.player(1).GeneralPoints = 9;
    g.window<game::UnitScreen>(2).row(1).owned.setText("0");
    run.clock.advance(1000);
    run.click(g.window<game::PlayerPanel>(1).Command1);
    run.click(g.window<game::PlayerPanel>(2).Command1);
    run.clock.advance(1000);
    run.click(g.window<game::PlayerPanel>(1).Command3);
    run.clock.advance(1000);
    ASSERT_FALSE(g.window<game::BattleScreen>().visible());
    ASSERT_EQ(g.player(1).GeneralPoints, 10);
    run.clock.advance(500);
    EXPECT_EQ(run.general(1).lblHodnost.text(), "Poručík");
    EXPECT_EQ(run.general(1).lblPovys.text(), "40");
    EXPECT_EQ(run.strengths(1), plus(kAnimalite, 2));
    EXPECT_EQ(run.strengths(2), plus(kAlieni, 0));

    // A leap from 10 to 80 meets no threshold on the way.
    g.player(1).GeneralPoints = 80;
    run.clock.advance(2000);
    EXPECT_EQ(run.general(1).lblHodnost.text(), "Poručík");
}

// A later new game resets the strengths but not the window, and the rank's
// bonus is not added again.
TEST(Generals, ANewGameKeepsTheGeneralWithoutAddingHisBonusAgain) {
    ProgramRun run;
    run.newGame();
    run.putIni("[Radecký]\r\nbodu=45\r\nname=Radecký\r\n");
    run.load(1, "Radecký");
    ASSERT_EQ(run.strengths(1), plus(kAnimalite, 6));
    run.game.player(1).Race = "alieni";
    run.game.player(2).Race = "animalite";
    game::SetupNewGame(run.game);
    run.clock.advance(3000);
    game::GeneralWindow& g = run.general(1);
    EXPECT_EQ(g.lblJmeno.text(), "Radecký");
    EXPECT_EQ(g.lblHodnost.text(), "Kapitán");
    EXPECT_EQ(g.lblBodu.text(), "45");
    EXPECT_FALSE(g.Text1.visible());
    EXPECT_FALSE(g.Command1.visible());
    EXPECT_EQ(run.strengths(1), plus(kAlieni, 0));
    EXPECT_EQ(run.game.player(1).GeneralPoints, 45);
}

// Names the file could not keep or give back as typed: refused with the
// reason, nothing changes.
TEST(Generals, NamesTheFileCannotKeepAreRefused) {
    const std::string control = "Jméno generála nesmí obsahovat konec řádku ani jiný řídicí znak.";
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"Karel\nIV", control},
        {"Karel\r", control},
        {"Karel\tIV", control},
        {"Karel\x7FIV", control},
        {"Karel\xC2\x81IV", control},
        {"\x01", control},
        {"Ivan 雷帝",
         "Jméno generála obsahuje znak, který nelze uložit. Použijte česká nebo jiná "
         "středoevropská písmena, číslice a běžné znaky."},
        {"\xC3\x28",
         "Jméno generála obsahuje znak, který nelze uložit. Použijte česká nebo jiná "
         "středoevropská písmena, číslice a běžné znaky."},
        {"\xC2\xA0Karel", "Jméno generála nesmí začínat ani končit mezerou."},
        {"[Karel", "Jméno generála nesmí obsahovat znaky [ ] ani =."},
        {std::string(101, 'K'), "Jméno generála smí mít nejvýše 100 znaků."},
        {"a/b",
         "Jméno generála nesmí obsahovat znaky / a \\ ani být \"..\": podle jména se hledá "
         "obrázek generála ve složce Pictures."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        game::GeneralWindow& g = run.general(1);
        run.type(g.Text1, c.name);
        run.click(g.Command3);
        EXPECT_EQ(run.message(), c.message);
        EXPECT_EQ(g.lblJmeno.text(), "?");
        EXPECT_TRUE(g.Text1.visible());
    }
}

// A damaged file never stops a good record from loading.
TEST(Generals, DamagedFilesStillGiveTheirGoodRecords) {
    // The file's own bytes, in Windows-1250.
    const std::string record = *game::toCp1250("[Novák]\r\nbodu=12\r\nname=Novák");
    const char garbage[] = "\xFF\xFE\0\x01\x02[\x80\x81\0]\r\n\0\0=\0\r\n";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"binary garbage first", std::string(garbage, sizeof garbage - 1) + record},
        {"a line filling the largest file the game reads first",
         std::string(game::kMaxGeneralFile - record.size() - 2, '#') + "\r\n" + record},
        {"no line end at the end", record},
        {"a half-written record first", *game::toCp1250("[Půl]\r\nbo\r\n") + record},
        {"a half-written record after", record + "\r\n[Novák2]\r\nbodu=1"},
        {"a record cut before its name", record + "\r\n[Novák]\r\nbodu=99\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        std::ofstream(run.ini(), std::ios::binary) << c.bytes;
        run.load(1, "NOVÁK");
        EXPECT_EQ(run.general(1).lblJmeno.text(), "Novák");
        EXPECT_EQ(run.general(1).lblHodnost.text(), "Poručík");
        EXPECT_EQ(run.game.player(1).GeneralPoints, 12);
    }
}

TEST(Generals, APortraitThatCannotBeReadLeavesNoPicture) {
    ProgramRun run;
    run.putIni("[Novák]\r\nbodu=0\r\nname=Novák\r\n");
    std::ofstream(run.folder.path / "Pictures" / "Novák.ico", std::ios::binary) << "not an icon";
    run.load(1, "Novák");
    EXPECT_EQ(run.boxes(), std::vector<std::string>{kNoPicture});
    EXPECT_TRUE(run.general(1).Label7.visible());
    EXPECT_EQ(run.general(1).Image1.picture(), nullptr);
    EXPECT_EQ(run.general(1).lblHodnost.text(), "Podporučík");

    ProgramRun other;
    other.putIni("[Novák]\r\nbodu=0\r\nname=Novák\r\n");
    forms::IconImage dot{1, 1, {0xffff0000u}};
    const auto icon = forms::encodeIcon({dot});
    std::ofstream(other.folder.path / "Pictures" / "Novák.ico", std::ios::binary)
        .write(reinterpret_cast<const char*>(icon.data()),
               static_cast<std::streamsize>(icon.size()));
    other.load(1, "Novák");
    EXPECT_TRUE(other.boxes().empty());
    EXPECT_FALSE(other.general(1).Label7.visible());
    ASSERT_NE(other.general(1).Image1.picture(), nullptr);
    EXPECT_EQ(other.general(1).Image1.picture()->path, "Pictures/Novák.ico");
}

// A general file that is there but cannot be read is named as such, not as
// a general missing from it.
TEST(Generals, AnUnreadableFileIsSaidToBeSo) {
    ProgramRun run;
    fs::create_directories(run.ini());
    run.load(1, "Novák");
    EXPECT_EQ(run.boxes(), std::vector<std::string>{kNoPicture});
    EXPECT_EQ(run.message(),
              "Soubor s generály nelze přečíst: místo souboru data.ini je ve složce Data jiná "
              "složka.");
    EXPECT_TRUE(run.general(1).Text1.visible());
}

// A save writes both keys or neither; a failed one says why and leaves the
// file, and the folder, as they were.
TEST(Generals, AFailedSaveSaysWhyAndChangesNothing) {
    using Call = FaultyDisk::Call;
    const std::string old = "; Generálové\r\n[Koněv]\r\nbodu=50\r\nname=Koněv\r\n";
    const struct {
        const char* name;
        Call call;
        int code;
        std::size_t budget;
        const char* reason;
    } cases[] = {
        {"the disk fills up halfway", Call::Write, ENOSPC, 30,
         "na disku není dost místa pro soubor Data/data.ini"},
        {"a read-only disk", Call::OpenTemp, EROFS, 0, "disk se složkou Data je jen pro čtení"},
        {"a folder nobody may write", Call::OpenTemp, EACCES, 0,
         "do složky Data nelze zapisovat, chybí oprávnění"},
        {"a folder that cannot be opened", Call::OpenLock, EACCES, 0,
         "složku Data nelze otevřít, chybí oprávnění"},
        {"the folder vanished", Call::OpenTemp, ENOENT, 0, "složka Data zmizela"},
        {"the flush fails", Call::Sync, EIO, 0, "chyba zápisu na disk do souboru Data/data.ini"},
        {"the rename fails", Call::Rename, EXDEV, 0,
         "soubor Data/data.ini nelze zapsat (chyba systému č. 18)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        run.putIni(old);
        run.platform.disk.failing = c.call;
        run.platform.disk.code = c.code;
        run.platform.disk.writeBudget = c.budget;
        run.saveNew(1, "Žižka");
        EXPECT_EQ(run.boxes(), failedSave(c.reason));
        EXPECT_EQ(run.iniBytes(), *game::toCp1250(old));
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(run.folder.path / "Data"))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{"data.ini"});
        // Once the disk is well, the same save goes through.
        run.platform.disk.failing = Call::None;
        run.click(run.general(1).Command2);
        EXPECT_EQ(run.boxes().back(), "Váš generál byl uložen");
        EXPECT_EQ(run.iniBytes(), *game::toCp1250(old + "[Žižka]\r\nbodu=0\r\nname=Žižka\r\n"));
    }
}

TEST(Generals, ASaveWaitsForAnotherCopyAndGivesUp) {
    ProgramRun run;
    run.putIni("[Koněv]\r\nbodu=50\r\nname=Koněv\r\n");
    const std::string before = run.iniBytes();
    const int held = ::open(run.ini().parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    run.click(run.general(1).Command2);
    ::close(held);
    EXPECT_EQ(run.boxes(), std::vector<std::string>{
                               "Generála se nepodařilo uložit: soubor Data/data.ini právě ukládá "
                               "jiná kopie hry. Uložení generálové zůstali beze změny."});
    EXPECT_EQ(run.iniBytes(), before);
}

// A save that would make the file too large for the game to read again is
// refused: every general in it stays within reach.
TEST(Generals, ASaveThatWouldLockThePlayerOutIsRefused) {
    ProgramRun run;
    const std::string karel = "[Karel]\r\nbodu=50\r\nname=Karel\r\n";
    const std::string padding(game::kMaxGeneralFile - karel.size() - 30, ';');
    run.putIni(karel + padding);
    run.saveNew(1, "Žižka");
    EXPECT_EQ(run.boxes(),
              std::vector<std::string>{
                  "Generála se nepodařilo uložit: soubor Data/data.ini by byl větší než 1 MiB a "
                  "hra by ho pak už nepřečetla. Uložení generálové zůstali beze změny."});
    EXPECT_EQ(run.iniBytes().size(), game::kMaxGeneralFile - 30);
    run.load(2, "Karel");
    EXPECT_EQ(run.general(2).lblHodnost.text(), "Kapitán");
}

// A general file larger than any the game makes is refused as a damaged one
// is: no general is read from it, none saved into it, and the players are
// told why. One of the largest size the game reads is read and saved into.
TEST(Generals, AFileLargerThanTheGameReadsIsRefused) {
    const std::string karel = "[Karel]\r\nbodu=50\r\nname=Karel\r\n";
    const std::string tooLarge =
        "Soubor s generály nelze přečíst: soubor Data/data.ini je příliš velký.";
    const struct {
        std::size_t size;
        const char* loaded;  // the name the window shows
        const char* message;
        const char* saved;
    } cases[] = {
        {game::kMaxGeneralFile - 200, "Karel", "", "Váš generál byl uložen"},
        {game::kMaxGeneralFile, "Karel", "",
         "Generála se nepodařilo uložit: soubor Data/data.ini by byl větší než 1 MiB a hra by "
         "ho pak už nepřečetla. Uložení generálové zůstali beze změny."},
        {game::kMaxGeneralFile + 1, "", tooLarge.c_str(),
         "Generála se nepodařilo uložit: soubor Data/data.ini je příliš velký. Uložení "
         "generálové zůstali beze změny."},
        {std::size_t{5} << 20, "", tooLarge.c_str(),
         "Generála se nepodařilo uložit: soubor Data/data.ini je příliš velký. Uložení "
         "generálové zůstali beze změny."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ProgramRun run;
        const std::string file = karel + std::string(c.size - karel.size(), ';');
        run.putIni(file);
        run.load(1, "Karel");
        EXPECT_EQ(run.general(1).lblJmeno.text(), c.loaded);
        if (*c.message) {
            EXPECT_EQ(run.message(), c.message);
        }
        run.saveNew(2, "Žižka");
        EXPECT_EQ(run.boxes().back(), c.saved);
        if (run.boxes().back() != "Váš generál byl uložen") {
            EXPECT_EQ(run.iniBytes(), file);
        }
    }
}

// On the real disk, as a plain user: what the permissions refuse, the save
// names with its reason and the file; nothing changes.
TEST(GeneralsAsAPlainUser, ASaveThePermissionsRefuseSaysWhy) {
    testfiles::asPlainUser([] {
        const std::string old = "[Koněv]\r\nbodu=50\r\nname=Koněv\r\n";
        const struct {
            const char* what;
            const char* path;  // relative to the program's folder
            mode_t mode;
            const char* reason;
        } cases[] = {
            {"a read-only general file", "Data/data.ini", 0444,
             "soubor Data/data.ini je jen pro čtení"},
            {"a general file that may not be read", "Data/data.ini", 0,
             "soubor Data/data.ini nelze přečíst, chybí oprávnění"},
            {"a read-only Data folder", "Data", 0555,
             "do složky Data nelze zapisovat, chybí oprávnění"},
            {"no Data folder in a read-only program folder", ".", 0555,
             "složku Data nelze vytvořit, chybí oprávnění"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ProgramRun run;
            run.putIni(old);
            if (std::string_view(c.path) == ".") fs::remove_all(run.folder.path / "Data");
            const fs::path changed = run.folder.path / c.path;
            ASSERT_EQ(::chmod(changed.c_str(), c.mode), 0);
            run.saveNew(1, "Žižka");
            EXPECT_EQ(run.boxes(), failedSave(c.reason));
            ::chmod(changed.c_str(), 0755);
            if (fs::exists(run.ini())) {
                EXPECT_EQ(run.iniBytes(), *game::toCp1250(old));
            }
        }
    });
}

TEST(Generals, ASaveNeverReplacesAFileItCouldNotRead) {
    ProgramRun run;
    fs::create_directories(run.ini() / "kept");
    run.click(run.general(1).Command2);
    EXPECT_EQ(run.boxes(), std::vector<std::string>{
                               "Generála se nepodařilo uložit: místo souboru data.ini je ve "
                               "složce Data jiná složka. Uložení generálové zůstali beze změny."});
    EXPECT_TRUE(fs::is_directory(run.ini() / "kept"));
}

// An installed game keeps the generals in the user's own folder, made with
// every missing folder at the first save. Until then the generals of the
// program's folder are read, and the first save starts from them. The
// window's buttons say where the file is.
TEST(Generals, TheUsersFolderStartsFromTheProgramsGenerals) {
    ProgramRun run("home/.local/share/zarvokan/Data");
    const std::string karel = "[Karel]\r\nbodu=50\r\nname=Karel\r\n";
    run.putIni(karel);
    const fs::path user = run.platform.userData;
    const std::string where = "Generálové se ukládají do souboru " + (user / "data.ini").string();
    run.load(1, "Karel");
    EXPECT_EQ(run.general(1).lblHodnost.text(), "Kapitán");
    EXPECT_EQ(run.general(1).Command1.tooltip(), where);
    EXPECT_EQ(run.general(1).Command2.tooltip(), where);
    run.click(run.general(1).Command2);
    run.saveNew(2, "Žižka");  // at his turn, after player 1's
    EXPECT_EQ(run.boxes(), (std::vector<std::string>{kNoPicture, "Váš generál byl uložen",
                                                     "Hraje hráč 2", "Váš generál byl uložen"}));
    EXPECT_EQ(testfiles::readBytes(user / "data.ini"),
              *game::toCp1250(karel + "[Žižka]\r\nbodu=0\r\nname=Žižka\r\n"));
    EXPECT_EQ(run.iniBytes(), karel);
    // The program's own folder says nothing: the generals are where a
    // player looks for them.
    ProgramRun plain;
    EXPECT_EQ(plain.general(1).Command2.tooltip(), "");
}

// A file in the way of the user's folder is named: the folder that could
// not be made, and where the file stands.
TEST(Generals, AFileInTheWayOfTheUsersFolderIsNamed) {
    ProgramRun run("home/.local/share/zarvokan/Data");
    testfiles::writeBytes(run.folder.path / "home" / ".local", "not a folder");
    run.saveNew(1, "Žižka");
    EXPECT_EQ(run.boxes(), std::vector<std::string>{
                               "Generála se nepodařilo uložit: složku home/.local/share/zarvokan/"
                               "Data nelze vytvořit, na místě složky home/.local je soubor. "
                               "Uložení generálové zůstali beze změny."});
}

// A program's general file that cannot be read is named as the one that
// could not be read.
TEST(Generals, TheProgramsGeneralsThatCannotBeReadAreNamed) {
    ProgramRun run("user/Data");
    fs::create_directories(run.ini() / "inside");
    run.load(1, "Karel");
    EXPECT_EQ(run.message(),
              "Soubor s generály nelze přečíst: místo souboru data.ini je ve složce Data jiná "
              "složka.");
    run.saveNew(1, "Žižka");
    EXPECT_EQ(run.boxes().back(),
              "Generála se nepodařilo uložit: místo souboru data.ini je ve složce Data jiná "
              "složka. Uložení generálové zůstali beze změny.");
    EXPECT_FALSE(fs::exists(run.folder.path / "user"));
}

// A pipe in the place of a unit's icon or a general's portrait is no
// picture: the game never waits for it.
TEST(Generals, APipeIsNoPictureAndIsNeverWaitedFor) {
    ProgramRun run;
    run.putIni("[Karel]\r\nbodu=50\r\nname=Karel\r\n");
    fs::create_directories(run.folder.path / "Pictures" / "animalite");
    const testfiles::Pipe icon(run.folder.path / "Pictures" / "animalite" / "1.ico");
    const testfiles::Pipe portrait(run.folder.path / "Pictures" / "Karel.ico");
    run.newGame();
    EXPECT_EQ(run.game.form("p1Units").control("pct1").text(), "");
    EXPECT_EQ(static_cast<forms::Image&>(run.game.form("p1Units").control("pct1")).picture(),
              nullptr);
    run.load(1, "Karel");
    EXPECT_EQ(run.boxes(), std::vector<std::string>{kNoPicture});
    EXPECT_EQ(run.general(1).lblHodnost.text(), "Kapitán");
    EXPECT_FALSE(icon.waited());
    EXPECT_FALSE(portrait.waited());
}

TEST(Generals, AMissingDataFolderThatCannotBeMade) {
    ProgramRun run;
    fs::remove_all(run.folder.path / "Data");
    run.platform.disk.failing = FaultyDisk::Call::MakeFolder;
    run.platform.disk.code = EACCES;
    run.click(run.general(1).Command2);
    EXPECT_EQ(run.boxes(), std::vector<std::string>{
                               "Generála se nepodařilo uložit: složku Data nelze vytvořit, chybí "
                               "oprávnění. Uložení generálové zůstali beze změny."});
    EXPECT_FALSE(fs::exists(run.folder.path / "Data"));
}

}  // namespace
