// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as its package lays it out, played by a plain user whose home
// holds nothing of the game yet. tests/InstalledLayout.cmake installs the
// game into a temporary prefix, ships a general file in its read-only
// program folder, puts this program beside the game in bin/ so that it finds
// its folders as the game does, and runs it with an empty home (as the user
// nobody when the tests run as root). The game then reads its pictures from
// share/zarvokan/, the shipped generals from there too, and keeps the
// player's generals in ~/.local/share/zarvokan/Data, which the first save
// makes with every folder of its path.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Play.h"
#include "app/AppForms.h"
#include "app/Game.h"
#include "app/NewGame.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "forms/Scheduler.h"
#include "generals/GeneralWindow.h"
#include "qt/QtPlatform.h"

namespace {

namespace fs = std::filesystem;

const char* const kNoPicture =
    "Nebyl nalezen obrázek, chcete-li zde mít svů obrázek, zkopírujte IKONU se jménem vašeho "
    "generála do složky Pictures";
const std::string kKarel = "[Karel]\r\nbodu=50\r\nname=Karel\r\n";

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The player at the message boxes: each one is read and answered with OK.
class Boxes {
  public:
    Boxes() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        timer_.start();
    }
    std::vector<std::string> texts;

  private:
    QTimer timer_;
};

// One run of the installed program, with the real platform: its folders
// found as the game finds them.
struct ProgramRun {
    forms::Scheduler clock;
    front::QtPlatform platform{""};
    game::Game game{platform, clock};

    ProgramRun() {
        game.start();
        clock.advance(3000);
    }
    void newGame() { startNewGame(game, 0, 1); }
    // Player 1's general window, opened from his panel: a game is started
    // first if none runs.
    game::GeneralWindow& general() {
        auto& window = game.window<game::GeneralWindow>(1);
        if (window.visible()) return window;
        if (!game.existing("p1")) newGame();
        click(game.window<game::PlayerPanel>(1).Command12);
        return window;
    }
    void click(forms::Control& control) { ::click(game, control); }
    void type(forms::TextBox& box, const std::string& text) {
        EXPECT_TRUE(game.person().type(box, text));
    }
};

TEST(Installed, TheGeneralsOfAPlainUserGoToHisOwnFolder) {
    const fs::path home = std::getenv("HOME");
    const fs::path program =
        fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share" /
        "zarvokan";
    const fs::path user = home / ".local" / "share" / "zarvokan" / "Data";
    ASSERT_FALSE(fs::exists(home / ".local")) << "the home is not empty";
    ASSERT_EQ(bytesOf(program / "Data" / "data.ini"), kKarel);
    const std::string where = "Generálové se ukládají do souboru " + (user / "data.ini").string();
    Boxes boxes;
    {
        // The generals that came with the game, and the pictures.
        ProgramRun run;
        EXPECT_EQ(run.platform.programDir(), program);
        EXPECT_EQ(run.platform.dataDir(), user);
        run.newGame();
        const auto& picture = run.game.window<game::UnitScreen>(1).row(1).icon.picture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->path.rfind("Pictures/", 0), 0u) << picture->path;
        game::GeneralWindow& general = run.general();
        EXPECT_EQ(general.Command2.tooltip(), where);
        run.type(general.Text1, "Karel");
        run.click(general.Command1);
        EXPECT_EQ(general.lblHodnost.text(), "Kapitán");
        run.click(general.Command2);
        EXPECT_EQ(boxes.texts, (std::vector<std::string>{kNoPicture, "Váš generál byl uložen"}));
        EXPECT_EQ(bytesOf(user / "data.ini"), kKarel);
    }
    {
        // A new general of the next run joins him.
        ProgramRun run;
        game::GeneralWindow& general = run.general();
        run.type(general.Text1, "Novák");
        run.click(general.Command3);
        run.click(general.Command2);
        EXPECT_EQ(boxes.texts.back(), "Váš generál byl uložen");
    }
    EXPECT_EQ(bytesOf(user / "data.ini"), kKarel + "[Nov\xE1k]\r\nbodu=0\r\nname=Nov\xE1k\r\n");
    {
        ProgramRun run;
        game::GeneralWindow& general = run.general();
        run.type(general.Text1, "Novák");
        run.click(general.Command1);
        EXPECT_EQ(general.lblJmeno.text(), "Novák");
        EXPECT_FALSE(general.Text1.visible());
    }
    // The program's folder is as it was installed.
    EXPECT_EQ(bytesOf(program / "Data" / "data.ini"), kKarel);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
