// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows built ahead: while the person waits, the windows he is likely to
// open next are built hidden; the click that opens one builds nothing, and
// the window shows what the game has in it, as a window built in the click
// would; those no longer likely and never shown are let go, and so are the
// shared ones seen before, which keep their place.
#include <gtest/gtest.h>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "Session.h"
#include "app/AppForms.h"
#include "qt/Ahead.h"
#include "qt/Arrangement.h"
#include "qt/Views.h"

namespace {

using qttest::Session;

// Every view made while it lives, by the name of its window.
struct ViewsMade {
    ViewsMade() {
        front::setOnViewMade(
            [this](std::string_view, std::string_view form) { made.emplace_back(form); });
    }
    ~ViewsMade() { front::setOnViewMade(nullptr); }
    std::vector<std::string> made;
};

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Ahead, TheWindowsLikelyNextFollowTheWindowsOnTheScreen) {
    Session s;
    s.wait(3000);
    // The menu before a game: the new game, no pause.
    EXPECT_EQ(front::Ahead::likelyNext(s.game), std::vector<std::string>{"frmNewGame"});
    s.click("frmMain", "Command1");
    EXPECT_TRUE(contains(front::Ahead::likelyNext(s.game), "p1"));
    EXPECT_TRUE(contains(front::Ahead::likelyNext(s.game), "p2"));

    s.newGame("animalite", "alieni");
    s.wait(1000);
    const std::vector<std::string> onHisTurn = front::Ahead::likelyNext(s.game);
    for (const char* name : {"Form1", "p2", "p1Units", "p1Budovy", "p1Uzemi", "p1Doly", "p1Special",
                             "p1Spionaz", "p1Diplomacie", "p1General"})
        EXPECT_TRUE(contains(onHisTurn, name)) << name;
    EXPECT_FALSE(contains(onHisTurn, "p2Units")) << "the other player's windows wait for his turn";

    // The menu of a game in progress leads to the pause, and back to the
    // game, not to a new one.
    s.click("p1", "lblNazevZeme");
    EXPECT_TRUE(contains(front::Ahead::likelyNext(s.game), "frmBack"));
    EXPECT_FALSE(contains(front::Ahead::likelyNext(s.game), "frmNewGame"));
}

// Built between two steps, a window costs its click no view; opened, it
// shows what the game put in it as it opened it, on the screen.
TEST(Ahead, AWindowBuiltAheadIsOpenedWithoutBuildingAndShowsTheGamesState) {
    Session s;
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    s.binder->buildAheadNow();
    ASSERT_NE(s.binder->window(*s.game.inspect("p1Units")), nullptr);
    // Made in the window system too, as a window of the panel's.
    const QWindow* made = s.binder->window(*s.game.inspect("p1Units"))->windowHandle();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transientParent(), s.binder->window(s.game.form("p1"))->windowHandle());

    ViewsMade views;
    s.click("p1", "Command2");
    forms::Form& units = s.game.form("p1Units");
    ASSERT_TRUE(units.visible());
    EXPECT_TRUE(views.made.empty()) << "a view was built in the click: " << views.made.front();
    QWidget* window = s.binder->window(units);
    ASSERT_TRUE(window && window->isVisible());
    // Its captions and numbers, set by the game as the window opened; the
    // controls the game shows on the screen, and only those.
    for (const forms::Control* control : units.controls()) {
        QWidget* widget = s.binder->widget(*control);
        if (!widget) continue;
        EXPECT_EQ(widget->isVisible(), control->visible()) << control->name();
        QString shown;
        if (const auto* button = qobject_cast<const QPushButton*>(widget))
            shown = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget);
                 label && !front::cutsText(*label) && control->kind() == forms::Kind::Label)
            shown = label->text();
        else
            continue;
        EXPECT_EQ(shown.toStdString(), control->text()) << control->name();
        EXPECT_EQ(widget->isEnabled(), control->enabled()) << control->name();
    }
    s.click("p1Units", "Command6");

    // The diplomacy window has controls the game keeps hidden.
    s.binder->buildAheadNow();
    s.click("p1", "Command7");
    const forms::Form& diplomacy = s.game.form("p1Diplomacie");
    ASSERT_TRUE(diplomacy.visible());
    int hidden = 0;
    for (const forms::Control* control : diplomacy.controls())
        if (QWidget* widget = s.binder->widget(*control)) {
            EXPECT_EQ(widget->isVisible(), control->visible()) << control->name();
            hidden += control->visible() ? 0 : 1;
        }
    EXPECT_GT(hidden, 0);
}

// A window the game has not opened yet is built for the window as the game
// made it; what the game puts in it as it opens it (the races in the new
// game's lists) reaches the widgets built ahead.
TEST(Ahead, AWindowBuiltBeforeTheGameOpensItShowsWhatTheOpeningPutsInIt) {
    Session s;
    s.wait(3000);
    s.binder->buildAheadNow();
    ASSERT_EQ(s.game.existing("frmNewGame"), nullptr) << "not opened by the game yet";
    ASSERT_NE(s.binder->window(*s.game.inspect("frmNewGame")), nullptr) << "built ahead";
    ViewsMade views;
    s.click("frmMain", "Command1");
    EXPECT_TRUE(views.made.empty()) << "a view was built in the click";
    for (const char* name : {"List1", "List2"}) {
        const auto& list = static_cast<const forms::ListBox&>(s.control("frmNewGame", name));
        const auto* shown = qobject_cast<QListWidget*>(&s.widget("frmNewGame", name));
        ASSERT_NE(shown, nullptr);
        ASSERT_GT(list.items().size(), 0u);
        ASSERT_EQ(static_cast<std::size_t>(shown->count()), list.items().size()) << name;
        for (int row = 0; row < shown->count(); ++row)
            EXPECT_EQ(shown->item(row)->text().toStdString(),
                      list.items()[static_cast<std::size_t>(row)]);
    }
    EXPECT_TRUE(s.binder->window(s.game.form("frmNewGame"))->isVisible());
}

// The other player's windows built ahead for his turn and never opened are
// let go once his turn is over; a window he opened stays.
TEST(Ahead, WindowsNoLongerLikelyAndNeverShownAreLetGo) {
    Session s;
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    s.click("p1", "Command1");
    s.wait(1000);
    s.binder->buildAheadNow();
    forms::Form* mines = s.game.inspect("p2Doly");
    forms::Form* units = s.game.inspect("p2Units");
    ASSERT_NE(s.binder->window(*mines), nullptr) << "built ahead on player 2's turn";
    s.click("p2", "Command2");
    s.click("p2Units", "Command6");
    s.click("p2", "Command1");
    s.wait(1000);
    s.binder->buildAheadNow();
    s.settle();
    EXPECT_EQ(s.binder->window(*mines), nullptr) << "never shown, no longer likely";
    EXPECT_NE(s.binder->window(*units), nullptr) << "shown once: kept for its next showing";
    // Player 2's turn again: built anew, and it opens as any other.
    s.click("p1", "Command1");
    s.wait(1000);
    s.binder->buildAheadNow();
    ASSERT_NE(s.binder->window(*mines), nullptr);
    s.click("p2", "Command4");
    EXPECT_TRUE(s.binder->window(*mines)->isVisible());
}

// A window the players share, seen and no longer likely (the new game's,
// once the game has begun), is let go; its place is kept, among the places
// a kept game keeps too, and made again it opens there.
TEST(Ahead, ASharedWindowNoLongerLikelyIsLetGoAndOpensAgainWhereItStood) {
    Session s;
    s.wait(3000);
    s.binder->buildAheadNow();
    s.click("frmMain", "Command1");
    forms::Form* newGame = s.game.inspect("frmNewGame");
    QWidget* shown = s.binder->window(*newGame);
    ASSERT_TRUE(shown && shown->isVisible());
    const QPoint moved = shown->frameGeometry().topLeft() + QPoint(37, 23);
    shown->move(moved);
    s.settle();

    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.binder->buildAheadNow();
    s.settle();
    EXPECT_EQ(s.binder->window(*newGame), nullptr) << "hidden, and the menu leads back to the game";
    EXPECT_EQ(s.binder->arrangement().places().at("frmNewGame"), moved);

    // The menu fresh again (as after the tutorial): built ahead anew, it
    // opens where the player left it.
    s.game.window<game::MainMenuForm>().resetToNewGame();
    s.game.form("frmMain").show();
    s.wait(1000);
    s.binder->buildAheadNow();
    ASSERT_NE(s.binder->window(*newGame), nullptr);
    s.click("frmMain", "Command1");
    QWidget* again = s.binder->window(*newGame);
    ASSERT_TRUE(again && again->isVisible());
    // On the screen as a place kept always is: this screen is narrower
    // than the window.
    EXPECT_EQ(again->frameGeometry().topLeft(),
              front::pulledOnto(moved, again->frameGeometry().size(),
                                again->screen()->availableGeometry()));
    EXPECT_EQ(again->frameGeometry().top(), moved.y());
}

// The battle built ahead has the badges of its stacks made, hidden; the
// attack that opens it only fills in and shows those with a count.
TEST(Ahead, TheBattleBuiltAheadHasItsStacksBadgesReady) {
    Session s;
    s.newGame("animalite", "alieni");
    s.bothEndATurn();
    s.binder->buildAheadNow();
    QWidget* battle = s.binder->window(*s.game.inspect("Form1"));
    ASSERT_NE(battle, nullptr);
    const QList<QLabel*> badges = battle->findChildren<QLabel*>(QStringLiteral("_badge"));
    ASSERT_FALSE(badges.isEmpty());
    EXPECT_TRUE(std::all_of(badges.begin(), badges.end(), [](QLabel* b) { return b->isHidden(); }));

    s.click("p1", "Command3");
    ASSERT_TRUE(s.game.form("Form1").visible());
    EXPECT_EQ(battle->findChildren<QLabel*>(QStringLiteral("_badge")), badges);
    EXPECT_TRUE(std::any_of(badges.begin(), badges.end(),
                            [](QLabel* b) { return b->isVisible() && !b->text().isEmpty(); }));
}

// Counts the paints of a widget.
struct Paints : QObject {
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

// A window built ahead that the game changes before it shows (player 2's
// panel during player 1's turn) is readied again while the person waits:
// laid out and painted off the screen with what it holds now, once for each
// change, so that the click that shows it does not do it.
TEST(Ahead, AWindowBuiltAheadAndChangedSinceIsReadiedAgain) {
    Session s;
    s.newGame("animalite", "alieni");
    s.binder->buildAheadNow();
    QWidget* panel = s.binder->window(s.game.form("p2"));
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->isVisible());
    QWidget& money = s.widget("p2", "lblpenez");
    Paints paints(money);

    s.binder->buildAheadNow();
    EXPECT_EQ(paints.count, 0) << "readied again with nothing changed";
    s.control("p2", "lblpenez").setText("123456789");
    s.binder->buildAheadNow();
    EXPECT_GE(paints.count, 1) << "not readied again after a change";
    EXPECT_GE(money.width(), money.sizeHint().width());
    const int readied = paints.count;
    s.binder->buildAheadNow();
    EXPECT_EQ(paints.count, readied);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
