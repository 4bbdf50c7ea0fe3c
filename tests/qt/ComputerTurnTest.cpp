// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent on the screen: chosen with the new-game window's
// check box through its widget; its turn played by the driver while the
// person's clicks on its windows are ignored; the driver awake only while
// the computer plays.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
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
void startOnWidgets(qttest::Session& s, bool computer) {
    s.wait(3000);
    s.click("frmMain", "Command1");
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
        front::ComputerTurn turn(s.game, *s.binder, wall, 0);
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

}  // namespace
