// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer opponent on the screen: chosen with the new-game window's
// check box through its widget; its turn played by the driver while the
// person's clicks on its windows are ignored.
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

TEST(ComputerTurn, PlaysItsTurnWhileThePersonsClicksOnItsWindowsAreIgnored) {
    for (const bool computer : {false, true}) {
        qttest::Session s;
        front::RealTimeClock wall(s.clock, [&] { return s.clock.now(); });
        front::ComputerTurn turn(s.game, *s.binder, wall, 0);
        startOnWidgets(s, computer);
        EXPECT_EQ(s.game.state().ComputerSeat, computer ? 2 : 0);
        EXPECT_EQ(game::panelShown(s.game), 1);
        endTurnOnWidget(s, 1);
        ASSERT_EQ(game::panelShown(s.game), 2) << computer;
        // The person clicks "Nový tah" on player 2's panel: two people play
        // on; against the computer the click does nothing.
        endTurnOnWidget(s, 2);
        EXPECT_EQ(game::panelShown(s.game), computer ? 2 : 1) << computer;
        if (!computer) {
            EXPECT_EQ(turn.opponent().actions(), 0);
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
    }
}

}  // namespace
