// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No stray key ends a turn or the game: a panel opens every turn with the
// focus on its first purchase; a control that leaves with the focus gives it
// to the window's harmless default button; a held Return acts once.
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>

#include "Session.h"

namespace {

using qttest::Session;

std::unique_ptr<Session> firstTurn() {
    auto s = std::make_unique<Session>();
    s->newGame("animalite", "alieni");
    s->wait(1000);
    s->click("frmMsg", "Command1");
    return s;
}

QWidget* focusOf(Session& s, const std::string& form) {
    return s.binder->window(s.game.form(form))->focusWidget();
}

TEST(Focus, APanelOpensEveryTurnWithTheFocusOnItsFirstPurchase) {
    auto s = firstTurn();
    EXPECT_EQ(focusOf(*s, "p1"), &s->widget("p1", "Command2"));
    // Whatever had the focus when the turn ended ("Nový tah", clicked).
    s->widget("p1", "Command1").setFocus(Qt::MouseFocusReason);
    s->click("p1", "Command1");
    EXPECT_EQ(focusOf(*s, "p2"), &s->widget("p2", "Command2"));
    s->click("p2", "Command1");
    ASSERT_TRUE(s->game.form("p1").visible());
    EXPECT_EQ(focusOf(*s, "p1"), &s->widget("p1", "Command2"));
}

// The buttons that answer an offer go when it is answered; the focus they
// had goes to the window's OK, not to "Zrušit nabídku míru" next in line.
TEST(Focus, AControlThatLeavesWithTheFocusGivesItToTheDefaultButton) {
    auto s = firstTurn();
    s->click("p1", "Command7");
    forms::Form& diplomacy = s->game.form("p1Diplomacie");
    forms::Control& agree = diplomacy.control("cmdSouhl");
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        agree.setVisible(true);
        agree.setEnabled(true);
        s->settle();
        s->widget("p1Diplomacie", "cmdSouhl").setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(focusOf(*s, "p1Diplomacie"), &s->widget("p1Diplomacie", "cmdSouhl"));
        if (hide)
            agree.setVisible(false);
        else
            agree.setEnabled(false);
        s->settle();
        EXPECT_EQ(focusOf(*s, "p1Diplomacie"), &s->widget("p1Diplomacie", "Command3"));
    }
}

// A held Return presses once: its repeats reach no window.
TEST(Focus, AHeldReturnActsOnce) {
    auto s = firstTurn();
    QWidget& panel = *s->binder->window(s->game.form("p1"));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(&panel, &repeat);
    s->settle();
    EXPECT_FALSE(s->game.form("p1Units").visible());
    QTest::keyClick(panel.windowHandle(), Qt::Key_Return);
    s->settle();
    EXPECT_TRUE(s->game.form("p1Units").visible());
    EXPECT_TRUE(s->game.form("p1").visible());
}

}  // namespace
