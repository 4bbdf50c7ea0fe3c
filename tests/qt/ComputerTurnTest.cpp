// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent on the screen: chosen with the new-game window's
// check box through its widget; its turn played by the driver while the
// person's clicks on its windows are ignored; the driver awake only while
// the computer plays.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionButton>

#include "Session.h"
#include "app/Referee.h"
#include "qt/ComputerTurn.h"
#include "qt/RealTimeClock.h"

namespace {

using qttest::clickAt;

QPoint indicatorOf(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    return box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).center();
}

// The new game filled in on the widgets, the computer's box clicked or not,
// and started.
void startOnWidgets(qttest::Session& s, bool computer, bool oneAttack = false, int level = -1) {
    s.wait(3000);
    s.click("frmMain", "Command1");
    if (oneAttack) {
        auto& rule = static_cast<QCheckBox&>(s.widget("frmNewGame", "chkOneAttack"));
        EXPECT_EQ(rule.text().toStdString(), "Jeden útok za kolo i v prvním roce");
        clickAt(rule, indicatorOf(rule));
        s.settle();
        EXPECT_TRUE(rule.isChecked());
    }
    if (level >= 0) {
        auto& levels = static_cast<QListWidget&>(s.widget("frmNewGame", "lstLevel"));
        ASSERT_EQ(levels.count(), 3);
        EXPECT_EQ(levels.currentRow(), 1);
        QListWidgetItem* item = levels.item(level);
        clickAt(*levels.viewport(), levels.visualItemRect(item).center());
        s.settle();
        EXPECT_EQ(levels.currentRow(), level);
    }
    fillNewGame(s.game, 0, 1);
    auto& name = static_cast<QLineEdit&>(s.widget("frmNewGame", "txtName2"));
    auto& box = static_cast<QCheckBox&>(s.widget("frmNewGame", "chkComputer"));
    EXPECT_EQ(box.text().toStdString(), "Za hráče 2 hraje počítač");
    if (computer) {
        s.game.person().type(s.game.window<game::NewGameForm>().txtName2, "");
        s.settle();
        clickAt(box, indicatorOf(box));
        s.settle();
        EXPECT_TRUE(box.isChecked());
        EXPECT_EQ(name.text().toStdString(), "Počítač");
    }
    QWidget& start = s.widget("frmNewGame", "Command1");
    clickAt(start, start.rect().center());
    s.settle();
}

// Player 1 ends his turn on the widget; the hand-over box is answered.
void endTurnOnWidget(qttest::Session& s, int player) {
    QWidget& button = s.widget(game::playerKey(player), "Command1");
    clickAt(button, button.rect().center());
    s.settle();
}

// The driver sleeps until "Začít hru" gives the computer a seat, and in a
// game of two people throughout.
TEST(ComputerTurn, PlaysItsTurnWhileThePersonsClicksOnItsWindowsAreIgnored) {
    for (const bool computer : {false, true}) {
        qttest::Session s;
        front::RealTimeClock wall(s.clock, [&] { return s.clock.now(); });
        // Watched: the computer's windows on the screen as it plays.
        front::ComputerTurn turn(s.game, *s.binder, wall, 0, true);
        EXPECT_FALSE(turn.awake());
        startOnWidgets(s, computer);
        EXPECT_EQ(s.game.state().computerPlays(2), computer);
        EXPECT_EQ(turn.awake(), computer);
        EXPECT_EQ(game::panelShown(s.game), 1);
        endTurnOnWidget(s, 1);
        ASSERT_EQ(game::panelShown(s.game), 2) << computer;
        // The person clicks "Nový tah" on player 2's panel: two people play
        // on; against the computer the click does nothing.
        endTurnOnWidget(s, 2);
        EXPECT_EQ(game::panelShown(s.game), computer ? 2 : 1) << computer;
        if (!computer) {
            EXPECT_EQ(turn.opponent().actions(), 0);
            EXPECT_FALSE(turn.awake());
            continue;
        }
        // The driver plays the computer's turn to its "Nový tah".
        for (int i = 0; i < 2000 && game::panelShown(s.game) != 1; ++i) {
            QCoreApplication::processEvents();
            s.wait(50);
        }
        EXPECT_EQ(game::panelShown(s.game), 1);
        EXPECT_GT(turn.opponent().actions(), 1);
        EXPECT_EQ(turn.opponent().refused(), 0);
        EXPECT_TRUE(turn.awake());
    }
}

// A game in which the computer plays already when the driver comes (a game
// continued from its journal) wakes it at once; the end of the game puts it
// to sleep.
TEST(ComputerTurn, WakesForAGameTheComputerPlaysUntilItEnds) {
    qttest::Session s;
    s.wait(3000);
    s.click("frmMain", "Command1");
    fillNewGame(s.game, 0, 1);
    s.click("frmNewGame", "chkComputer");
    s.click("frmNewGame", "Command1");
    ASSERT_TRUE(s.game.state().computerPlays(2));
    front::RealTimeClock wall(s.clock, [&] { return s.clock.now(); });
    front::ComputerTurn turn(s.game, *s.binder, wall, 0);
    EXPECT_TRUE(turn.awake());
    // Player 1's money under -10 loses the game at the panel's ticks.
    s.game.player(1).Money = -100;
    s.wait(2000);
    ASSERT_TRUE(s.game.form("frmWiner").visible());
    s.settle();
    EXPECT_FALSE(turn.awake());
    EXPECT_EQ(turn.opponent().actions(), 0);
}

// Against a person the computer's turn is private: none of its windows
// comes on the screen, a cover names whose turn it is, and the turn goes as
// fast as the computer thinks (its waits skip ahead on the game's clock).
// Its battle comes up for both, after a box that names who attacks; the
// hand-over box tells what its turn did.
TEST(ComputerTurn, ItsTurnAgainstAPersonIsPrivate) {
    qttest::Session s;
    front::RealTimeClock wall(s.clock, [&] { return s.clock.now(); });
    front::ComputerTurn turn(s.game, *s.binder, wall, 0, false, 0);
    startOnWidgets(s, true, true, 2);
    ASSERT_EQ(turn.privateSeat(), 2);
    EXPECT_EQ(s.game.state().ComputerLevel, 3);
    EXPECT_TRUE(s.game.state().OneAttack);
    // The computer's turn, from the person's hand-over to the computer's:
    // how many looks at the screen it took after the click, whether its
    // battle came up, and what the boxes said.
    struct Seen {
        std::int64_t gameTime = 0;
        int looks = 0;
        bool battle = false;
        std::vector<std::string> said;
    };
    auto playItsTurn = [&] {
        Seen seen;
        const std::int64_t started = s.clock.now();
        const std::size_t boxes = s.platform.boxes().size();
        endTurnOnWidget(s, 1);
        for (; seen.looks < 2000 && game::panelShown(s.game) != 1; ++seen.looks) {
            QCoreApplication::processEvents();
            const forms::Form* battle = s.game.existing("Form1");
            seen.battle = seen.battle || (battle && s.binder->window(*battle) &&
                                          s.binder->window(*battle)->isVisible());
            s.wait(game::battleOn(s.game) ? 50 : 1);
        }
        seen.gameTime = s.clock.now() - started;
        for (std::size_t i = boxes; i < s.platform.boxes().size(); ++i)
            seen.said.push_back(s.platform.boxes()[i].text);
        return seen;
    };
    // None of the computer's windows was ever made for the screen.
    auto noWindowOfSeat2 = [&] {
        for (const std::string& name : game::Game::formNames()) {
            const forms::Form* form = s.game.existing(name);
            if (form && game::Game::ownerOf(name) == 2 && s.binder->window(*form)) return false;
        }
        return true;
    };
    auto cover = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("_turnCover")) return w;
        return nullptr;
    };

    const Seen first = playItsTurn();
    ASSERT_EQ(game::panelShown(s.game), 1);
    EXPECT_TRUE(noWindowOfSeat2());
    EXPECT_GT(turn.opponent().actions(), 5);
    // Its waits took game time, hardly any looks at the screen.
    EXPECT_GE(first.gameTime, 2000);
    EXPECT_LT(first.looks, 50);
    QWidget* shown = cover();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());
    ASSERT_EQ(first.said.size(), 2u);
    EXPECT_EQ(first.said[0], "Hraje hráč 2");
    EXPECT_EQ(first.said[1].rfind("Hráč 2 (Počítač) odehrál svůj tah", 0), 0u) << first.said[1];
    EXPECT_NE(first.said[1].find("\n\nHraje hráč 1"), std::string::npos);

    // An army it can win with: in its next turn it attacks, once (the
    // players chose one attack a turn).
    s.game.player(2).setUnitsOwned(1, "40");
    s.game.player(1).setUnitsOwned(1, "1");
    s.wait(1000);
    const Seen second = playItsTurn();
    ASSERT_EQ(game::panelShown(s.game), 1);
    EXPECT_TRUE(noWindowOfSeat2());
    EXPECT_TRUE(second.battle);
    ASSERT_EQ(second.said.size(), 3u);
    EXPECT_EQ(second.said[1], "Počítač útočí na Čechy!");
    EXPECT_NE(second.said[2].find("– zaútočil na Čechy. Vítězí Počítač."), std::string::npos)
        << second.said[2];
}

}  // namespace
