// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game without a mouse: real key presses on the windows. Return presses
// the focused button, else the button a text box names, else the window's
// default button; Escape does the window's cancel; the close box and Ctrl+Q
// ask before the game ends; a text box selects its text when it gets the
// focus; a battle is fought with the arrows, Return and Escape through the
// same drop as the mouse's.
#include <gtest/gtest.h>
#include <QFrame>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "Session.h"
#include "app/Messages.h"
#include "combat/BattleScreen.h"
#include "economy/UnitScreen.h"

namespace {

using qttest::Session;

QWindow* windowOf(Session& s, const std::string& form) {
    return s.binder->window(s.game.form(form))->windowHandle();
}

void press(Session& s, const std::string& form, int key,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(windowOf(s, form), static_cast<Qt::Key>(key), modifiers);
    s.settle();
}

// The window system's close box: a close that comes through the platform,
// as a window manager's does.
void closeBox(Session& s, const std::string& form) {
    windowOf(s, form)->close();
    s.settle();
}

bool visible(Session& s, const std::string& form) {
    const forms::Form* f = s.game.existing(form);
    return f && f->visible() && s.binder->window(*f)->isVisible();
}

// A game in player 1's first turn with these of his windows up.
std::unique_ptr<Session> gameWith(std::initializer_list<const char*> buttons) {
    auto s = std::make_unique<Session>();
    s->newGame("animalite", "alieni");
    s->wait(1000);
    s->click("frmMsg", "Command1");
    for (const char* button : buttons)
        s->click("p1", button);
    s->settle();
    return s;
}

struct KeyCase {
    const char* what;
    std::initializer_list<const char*> open;  // player 1's buttons pressed first
    const char* window;                       // where the key goes
    int key;                                  // 0: the close box
    Qt::KeyboardModifiers modifiers;
    const char* shown;   // a window up afterwards, or nullptr
    const char* hidden;  // a window gone afterwards, or nullptr
};

TEST(Keyboard, ReturnEscapeTheCloseBoxAndCtrlQDoWhatTheWindowsButtonsDo) {
    const KeyCase cases[] = {
        {"Escape on a panel: the menu", {}, "p1", Qt::Key_Escape, {}, "frmMain", nullptr},
        {"Return on a panel: its first purchase, never the end of the turn",
         {},
         "p1",
         Qt::Key_Return,
         {},
         "p1Units",
         "p2"},
        {"the close box of a panel asks", {}, "p1", 0, {}, "frmExit", nullptr},
        {"Ctrl+Q asks", {}, "p1", Qt::Key_Q, Qt::ControlModifier, "frmExit", nullptr},
        {"Escape on a window of the player: its OK",
         {"Command2"},
         "p1Units",
         Qt::Key_Escape,
         {},
         "p1",
         "p1Units"},
        {"Return on it: its OK", {"Command10"}, "p1Special", Qt::Key_Return, {}, "p1", "p1Special"},
        {"Escape: its Zrušit", {"Command4"}, "p1Doly", Qt::Key_Escape, {}, "p1", "p1Doly"},
        {"its close box: its OK", {"Command7"}, "p1Diplomacie", 0, {}, "p1", "p1Diplomacie"},
        {"Escape on the message window", {}, "frmMsg", Qt::Key_Escape, {}, "p1", "frmMsg"},
        {"Escape on a shared window: its OK",
         {"Command11"},
         "frmRasy",
         Qt::Key_Escape,
         {},
         "p1",
         "frmRasy"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = gameWith(c.open);
        if (std::string(c.window) == "frmMsg") game::ShowMsg(s->game, "Zkouška");
        s->settle();
        ASSERT_TRUE(visible(*s, c.window));
        if (c.key == 0)
            closeBox(*s, c.window);
        else
            press(*s, c.window, c.key, c.modifiers);
        if (c.shown) {
            EXPECT_TRUE(visible(*s, c.shown)) << c.shown;
        }
        if (c.hidden) {
            EXPECT_FALSE(visible(*s, c.hidden)) << c.hidden;
        }
        EXPECT_FALSE(s->game.ended());
    }
}

TEST(Keyboard, TheMenusEscapeResumesAndItsCloseBoxAsksAsCtrlQDoes) {
    Session s;
    s.wait(3000);
    // A fresh menu stays: there is no game to go back to.
    press(s, "frmMain", Qt::Key_Escape);
    EXPECT_TRUE(visible(s, "frmMain"));
    closeBox(s, "frmMain");
    EXPECT_TRUE(visible(s, "frmExit"));
    press(s, "frmExit", Qt::Key_Escape);  // "Ne"
    EXPECT_FALSE(visible(s, "frmExit"));
    EXPECT_TRUE(visible(s, "frmMain"));
    // Return: "New Game", and on the dialog "Začít hru".
    press(s, "frmMain", Qt::Key_Return);
    ASSERT_TRUE(visible(s, "frmNewGame"));
    EXPECT_FALSE(visible(s, "frmMain"));
    fillNewGame(s.game, 0, 1);
    press(s, "frmNewGame", Qt::Key_Return);
    ASSERT_TRUE(visible(s, "p1"));
    s.click("p1", "lblNazevZeme");  // the menu during the game
    s.settle();
    ASSERT_TRUE(visible(s, "frmMain"));
    press(s, "frmMain", Qt::Key_Escape);  // "Resume"
    EXPECT_FALSE(visible(s, "frmMain"));
    // Return on the exit confirmation is its "Ne": a stray one keeps the game.
    press(s, "p1", Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(visible(s, "frmExit"));
    press(s, "frmExit", Qt::Key_Return);
    EXPECT_FALSE(s.game.ended());
    EXPECT_FALSE(visible(s, "frmExit"));
    EXPECT_TRUE(visible(s, "p1"));
}

// Return presses the button with the focus, not the default one; in a text
// box it presses the box's own button: a quantity typed and Return buys it.
TEST(Keyboard, ReturnPressesTheFocusedButtonOrTheTextBoxsButton) {
    auto s = gameWith({"Command2"});
    auto& buy = static_cast<QPushButton&>(s->widget("p1", "Command4"));
    ASSERT_TRUE(s->tabTo("p1", "Command4"));
    // Shift+Tab goes back the same way.
    press(*s, "p1", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(s->binder->window(s->game.form("p1"))->focusWidget(), &buy);
    press(*s, "p1", Qt::Key_Tab);
    ASSERT_EQ(s->binder->window(s->game.form("p1"))->focusWidget(), &buy);
    press(*s, "p1", Qt::Key_Return);
    EXPECT_TRUE(visible(*s, "p1Doly"));
    EXPECT_TRUE(visible(*s, "p1"));  // the turn goes on
    // The mark of the default button ("Nakoupit jednotky") stays where it is.
    EXPECT_TRUE(static_cast<QPushButton&>(s->widget("p1", "Command2")).isDefault());
    EXPECT_FALSE(buy.isDefault());

    auto& quantity = static_cast<QLineEdit&>(s->widget("p1Units", "Text1"));
    ASSERT_TRUE(s->tabTo("p1Units", "Text1"));
    ASSERT_EQ(quantity.text(), "1");
    const int16_t money = s->game.player(1).Money;
    press(*s, "p1Units", Qt::Key_Return);
    EXPECT_EQ(s->game.player(1).UnitsOwned(1), "2");
    EXPECT_EQ(s->game.player(1).Money, money - 30);
    EXPECT_TRUE(visible(*s, "p1Units"));
}

// A window that asks for text opens ready to be typed into, where Return in
// its text box still does what Return does on the window; one whose boxes
// each press their own button opens with its default button ready.
TEST(Keyboard, AWindowThatAsksForTextOpensWithItsTextBoxReady) {
    Session s;
    s.wait(3000);
    s.click("frmMain", "Command1");
    s.settle();
    QWidget& newGame = *s.binder->window(s.game.form("frmNewGame"));
    EXPECT_EQ(newGame.focusWidget(), &s.widget("frmNewGame", "txtName1"));

    auto game = gameWith({"Command5", "Command2"});
    QWidget& territory = *game->binder->window(game->game.form("p1Uzemi"));
    EXPECT_EQ(territory.focusWidget(), &game->widget("p1Uzemi", "Text1"));
    QWidget& units = *game->binder->window(game->game.form("p1Units"));
    EXPECT_NE(units.focusWidget(), &game->widget("p1Units", "Text1"));
}

// A text box takes the focus with its text selected, so that what is typed
// replaces it: by the Tab key and by a click.
TEST(Keyboard, ATextBoxSelectsItsTextWhenItGetsTheFocus) {
    auto s = gameWith({"Command2"});
    auto& first = static_cast<QLineEdit&>(s->widget("p1Units", "Text1"));
    auto& second = static_cast<QLineEdit&>(s->widget("p1Units", "Text2"));
    s->game.form("p1Units").textBox("Text2").setText("12");
    first.setFocus(Qt::TabFocusReason);
    s->settle();
    EXPECT_EQ(first.selectedText(), "1");
    qttest::clickAt(second, second.rect().center());
    s->settle();
    EXPECT_TRUE(second.hasFocus());
    EXPECT_EQ(second.selectedText(), "12");
    QTest::keyClicks(&second, "3");
    EXPECT_EQ(s->game.form("p1Units").textBox("Text2").text(), "3");
}

// A button the rules keep disabled says why when the pointer rests on it.
TEST(Keyboard, ADisabledButtonSaysWhyTheRulesKeepItDisabled) {
    auto s = gameWith({"Command2"});
    auto tooltipOf = [&](const std::string& form, const std::string& name) {
        QWidget& w = s->widget(form, name);
        EXPECT_FALSE(w.isEnabled()) << name;
        QHelpEvent help(QEvent::ToolTip, w.rect().center(), w.mapToGlobal(w.rect().center()));
        QCoreApplication::sendEvent(&w, &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text.toStdString();
    };
    EXPECT_EQ(tooltipOf("p1", "Command3"), "V prvním roce se útočit nedá.");
    EXPECT_EQ(tooltipOf("p1", "cmdspionaz"), "Špionáž umožní budova „Orlí hnízdo“.");
    EXPECT_EQ(tooltipOf("p1Units", "Command2"), "Tuto jednotku umožní budova „Hnízdo“.");
    EXPECT_EQ(tooltipOf("p1Units", "Command5"), "Tuto jednotku umožní budova „Brloh“.");
}

// ---------------------------------------------------------------- battle --

struct Snapshot {
    std::vector<std::string> strengths, counts;
    std::vector<bool> visible;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Session& s) {
    Snapshot shot;
    for (int n = 1; n <= 10; ++n) {
        const forms::Image& stack = s.game.window<game::BattleScreen>().stack(n);
        shot.strengths.push_back(game::BattleScreen::strengthOf(stack));
        shot.counts.push_back(game::BattleScreen::countOf(stack));
        shot.visible.push_back(stack.visible());
    }
    return shot;
}

// Player 1: a Kraka-scorpion (15) and two vultures (40); player 2: a
// Triffovolt (10) and a Catterburn (20). Player 1 attacks in his second turn.
void armies(Session& s) {
    s.newGame("animalite", "alieni");
    s.game.window<game::UnitScreen>(1).row(2).owned.setText("2");
    s.game.window<game::UnitScreen>(2).row(2).owned.setText("1");
    s.battle();
    s.wait(500);  // the quiet tick: the empty stacks go
}

const QFrame* markFrame(Session& s, const char* name) {
    auto* frame = s.binder->window(s.game.window<game::BattleScreen>())->findChild<QFrame*>(name);
    return frame && frame->isVisible() ? frame : nullptr;
}

QRect onScreen(const QWidget& w) {
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// The mark is drawn around the stack.
bool markOn(Session& s, const char* name, int stack) {
    const QFrame* frame = markFrame(s, name);
    const QWidget* w = s.binder->widget(s.game.window<game::BattleScreen>().stack(stack));
    return frame && onScreen(*frame).adjusted(4, 4, -4, -4) == onScreen(*w);
}

// The arrows until the mark is on the stack; false if it never gets there.
bool markStack(Session& s, int stack) {
    for (int i = 0; i < 12; ++i) {
        press(s, "Form1", Qt::Key_Down);
        if (markOn(s, "_keyMark", stack)) return true;
    }
    return false;
}

TEST(KeyboardBattle, AWholeBattleIsWonByKeysWithTheDropsOfTheMouse) {
    Session keys;
    armies(keys);
    Session reference({}, false);
    armies(reference);
    ASSERT_EQ(snapshot(keys), snapshot(reference));

    const struct { int from, to; } moves[] = {{2, 7}, {6, 1}};
    for (const auto& move : moves) {
        SCOPED_TRACE(std::to_string(move.from) + " on " + std::to_string(move.to));
        ASSERT_TRUE(markStack(keys, move.from));
        press(keys, "Form1", Qt::Key_Return);
        EXPECT_TRUE(markOn(keys, "_keySource", move.from));
        ASSERT_TRUE(markStack(keys, move.to));
        press(keys, "Form1", Qt::Key_Return);
        EXPECT_EQ(markFrame(keys, "_keyMark"), nullptr);
        EXPECT_EQ(markFrame(keys, "_keySource"), nullptr);

        game::BattleScreen& battle = reference.game.window<game::BattleScreen>();
        EXPECT_TRUE(reference.game.person().drag(battle.stack(move.from), battle.stack(move.to)));
        EXPECT_EQ(snapshot(keys), snapshot(reference));
        EXPECT_EQ(keys.game.window<game::BattleScreen>().PendingTurn, battle.PendingTurn);
        keys.wait(500);
        reference.wait(500);
    }
    keys.wait(500);
    reference.wait(500);
    EXPECT_FALSE(keys.game.window<game::BattleScreen>().visible());
    EXPECT_EQ(keys.game.window<game::MessageForm>().lblText.text(), "Hráč 1 vítězí!!!");
    EXPECT_EQ(keys.game.player(1).Territory, reference.game.player(1).Territory);
    EXPECT_EQ(keys.game.player(2).Territory, reference.game.player(2).Territory);
    EXPECT_EQ(keys.game.player(1).UnitsOwned(2), reference.game.player(1).UnitsOwned(2));
}

// The arrows step through the stacks in the order the window's keyboard
// columns give, headless and on the screen alike: that order must be the one
// the screen shows, column by column from the left, each from the top.
TEST(KeyboardBattle, TheKeyboardOrderIsTheScreensOrder) {
    Session s;
    armies(s);
    const game::BattleScreen& battle = s.game.window<game::BattleScreen>();
    std::vector<std::pair<int, int>> seen;  // (left, top) in the keyboard order
    for (const auto& column : static_cast<const forms::Form&>(battle).keyboardColumns())
        for (const forms::Image* image : column) {
            const QWidget* w = s.binder->widget(*image);
            ASSERT_NE(w, nullptr);
            const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
            seen.emplace_back(at.x(), at.y());
        }
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "stacks out of the screen's order";
    // Two columns of five.
    EXPECT_EQ(seen[0].first, seen[4].first);
    EXPECT_LT(seen[4].first, seen[5].first);
}

// Only the side on turn can be picked up; Escape puts a picked stack back
// and then takes the mark away, and nothing has happened.
TEST(KeyboardBattle, OnlyTheSideOnTurnIsPickedAndEscapeStepsBack) {
    Session s;
    armies(s);
    const Snapshot before = snapshot(s);
    for (int i = 0; i < 6; ++i) {
        press(s, "Form1", Qt::Key_Down);
        EXPECT_FALSE(markOn(s, "_keyMark", 6) || markOn(s, "_keyMark", 7));
    }
    ASSERT_TRUE(markStack(s, 1));
    press(s, "Form1", Qt::Key_Return);
    ASSERT_TRUE(markOn(s, "_keySource", 1));
    // Aiming: the mark goes over the enemy only.
    for (int i = 0; i < 4; ++i) {
        press(s, "Form1", Qt::Key_Up);
        EXPECT_TRUE(markOn(s, "_keyMark", 6) || markOn(s, "_keyMark", 7));
    }
    press(s, "Form1", Qt::Key_Escape);
    EXPECT_EQ(markFrame(s, "_keySource"), nullptr);
    EXPECT_TRUE(markOn(s, "_keyMark", 1));
    press(s, "Form1", Qt::Key_Escape);
    EXPECT_EQ(markFrame(s, "_keyMark"), nullptr);
    EXPECT_EQ(snapshot(s), before);
    EXPECT_EQ(s.game.window<game::BattleScreen>().PendingTurn, "");
    EXPECT_TRUE(s.game.window<game::BattleScreen>().visible());
}

}  // namespace
