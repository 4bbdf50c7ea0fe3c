// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the windows open, on whatever screen the test has (CTest runs it
// once more on a laptop's, 1366×768): a player's windows and the shared
// windows opened from his panel never cover the panel's buttons, stay on
// the screen, and open again where they stood.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <map>
#include <optional>

#include "Session.h"

namespace {

using qttest::handleOf;
using qttest::Session;

QRect onScreen(QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint()), widget.size());
}

// A new game, its first message answered: player 1's panel on the screen.
QWidget& firstPanel(Session& s) {
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    return *s.binder->window(s.game.form("p1"));
}

// Where the panel's buttons are on the screen.
std::vector<QRect> buttonsOf(QWidget& panel) {
    std::vector<QRect> buttons;
    for (QPushButton* button : panel.findChildren<QPushButton*>())
        if (button->isVisible()) buttons.push_back(onScreen(*button));
    return buttons;
}

bool atLeastALaptop(const QRect& area) {
    return area.width() >= 1366 && area.height() >= 768;
}

TEST(Placement, WindowsOpenBesideThePanelNeverOverItsButtonsAndStayWhereTheyOpened) {
    if (const char* expected = std::getenv("ZARVOKAN_TEST_SCREEN")) {
        const QSize size = QGuiApplication::primaryScreen()->size();
        ASSERT_EQ(QString::number(size.width()) + "x" + QString::number(size.height()), expected);
    }
    Session s;
    QWidget& panel = firstPanel(s);
    const QRect area = panel.screen()->availableGeometry();
    const std::vector<QRect> buttons = buttonsOf(panel);
    ASSERT_FALSE(buttons.empty());

    // Every window his buttons open: his own, and the lists both share.
    const char* const opens[][2] = {
        {"Command2", "p1Units"},    {"Command4", "p1Doly"},     {"Command5", "p1Uzemi"},
        {"Command6", "p1Budovy"},   {"Command10", "p1Special"}, {"Command7", "p1Diplomacie"},
        {"Command12", "p1General"}, {"Command8", "frmUnits"},   {"Command11", "frmRasy"},
    };
    std::map<std::string, QPoint> places;
    for (const auto& [button, form] : opens) {
        SCOPED_TRACE(form);
        s.click("p1", button);
        s.settle();
        const forms::Form* opened = s.game.existing(form);
        ASSERT_TRUE(opened && opened->visible());
        QWidget& window = *s.binder->window(*opened);
        const QRect at = window.frameGeometry();
        places[form] = at.topLeft();
        for (const QRect& b : buttons)
            EXPECT_FALSE(at.intersects(b)) << "over a button of the panel";
        if (atLeastALaptop(area)) {
            EXPECT_TRUE(area.contains(at)) << "off the screen";
        }
    }
    // Closed and opened again: where it stood.
    for (const auto& [button, form] : opens) {
        SCOPED_TRACE(form);
        s.game.form(form).hide();
        s.settle();
        s.click("p1", button);
        s.settle();
        EXPECT_EQ(s.binder->window(s.game.form(form))->frameGeometry().topLeft(), places[form]);
    }
}

// The room beside the panel goes to the smaller windows first: opened one
// at a time, the largest first, each of the smaller windows still takes a
// place of its own, so that they stand side by side when opened together;
// the larger ones, for which the laptop's screen has no room left, cascade.
TEST(Placement, TheRoomBesideThePanelGoesToTheSmallerWindowsFirst) {
    Session s;
    const QRect area = firstPanel(s).screen()->availableGeometry();
    if (!atLeastALaptop(area)) GTEST_SKIP() << "a screen at least a laptop's";
    // Smallest first.
    const char* const sides[] = {"p1Doly", "p1Uzemi", "p1Spionaz", "p1Diplomacie", "p1General"};
    const char* const larger[] = {"p1Units", "p1Budovy", "p1Special"};
    for (const char* form : larger) {
        s.game.form(form).show();
        s.settle();
        s.game.form(form).hide();
        s.settle();
    }
    std::vector<std::pair<std::string, QRect>> places;
    for (auto it = std::rbegin(sides); it != std::rend(sides); ++it) {
        s.game.form(*it).show();
        s.settle();
        places.emplace_back(*it, s.binder->window(s.game.form(*it))->frameGeometry());
        s.game.form(*it).hide();
        s.settle();
    }
    const QRect panel = s.binder->window(s.game.form("p1"))->frameGeometry();
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i].first);
        EXPECT_TRUE(area.contains(places[i].second));
        EXPECT_FALSE(places[i].second.intersects(panel));
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].second.intersects(places[j].second)) << places[j].first;
    }
}

// The battle window, too wide to stand beside the panel on a laptop's
// screen, covers none of the panel's buttons.
TEST(Placement, TheBattleLeavesThePanelsButtonsFree) {
    Session s;
    QWidget& panel = firstPanel(s);
    const QRect area = panel.screen()->availableGeometry();
    if (!atLeastALaptop(area)) GTEST_SKIP() << "a screen at least a laptop's";
    s.battle();
    const forms::Form& battle = s.game.form("Form1");
    ASSERT_TRUE(battle.visible());
    const QRect at = s.binder->window(battle)->frameGeometry();
    EXPECT_TRUE(area.contains(at));
    for (const QRect& button : buttonsOf(panel))
        EXPECT_FALSE(at.intersects(button)) << "over a button of the panel";
}

// Where a window built ahead will open is worked out while the player
// waits, and holds while nothing it depends on changes: each of a player's
// windows opens where it would have opened had nothing been built ahead,
// and a window moved since onto the place foreseen moves it.
TEST(Placement, AWindowBuiltAheadOpensWhereItWouldHaveOpenedWithout) {
    const char* const opens[][2] = {
        {"Command4", "p1Doly"},     {"Command10", "p1Special"}, {"Command7", "p1Diplomacie"},
        {"Command12", "p1General"}, {"Command2", "p1Units"},    {"Command5", "p1Uzemi"},
        {"Command6", "p1Budovy"},
    };
    bool roomy = false;
    // Where each window opened, one after the other, with the windows built
    // ahead between the clicks or not; the mines moved to `minesTo` once
    // open, after the windows were built ahead.
    auto open = [&](bool ahead, std::optional<QPoint> minesTo) {
        std::map<std::string, QRect> at;
        Session s;
        roomy = atLeastALaptop(firstPanel(s).screen()->availableGeometry());
        if (ahead) s.binder->buildAheadNow();
        for (const auto& [button, form] : opens) {
            s.click("p1", button);
            if (ahead) s.binder->buildAheadNow();
            QWidget& window = *s.binder->window(s.game.form(form));
            if (minesTo && std::string(form) == "p1Doly") {
                window.move(*minesTo);
                s.settle();
            }
            at[form] = window.frameGeometry();
        }
        return at;
    };
    const auto foreseen = open(true, std::nullopt);
    EXPECT_EQ(foreseen, open(false, std::nullopt));
    // The mines moved where the upgrades were to open, after the windows
    // were built ahead and before the upgrades open.
    const QPoint there = foreseen.at("p1Special").topLeft();
    const auto moved = open(true, there);
    // A screen too small for them all beside the panel has them overlap.
    if (roomy) {
        EXPECT_FALSE(moved.at("p1Special").intersects(moved.at("p1Doly")));
    }
    EXPECT_EQ(moved, open(false, there));
}

// The window's frame as the window system has put it, once it has.
QRect framed(QWidget& window) {
    (void)QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 3000);
    QTest::qWait(100);  // and moved it there
    return window.frameGeometry();
}

// The players' panels take turns at one place: the other player's panel,
// made ahead while the first was up, opens with its frame where the first
// panel's frame stood. (CTest runs it once more under a window manager,
// whose frames a window made ahead does not know yet.)
TEST(Placement, TheOtherPlayersPanelOpensWhereTheFirstStood) {
    Session s;
    QWidget& first = firstPanel(s);
    s.binder->buildAheadNow();
    const QRect was = framed(first);
    s.click("p1", "Command1");
    const forms::Form& second = s.game.form("p2");
    ASSERT_TRUE(second.visible());
    EXPECT_EQ(framed(*s.binder->window(second)), was);
}

// An encyclopedia first opened from the main menu, where no panel stood,
// does not open over the panel that opens it later.
TEST(Placement, ASharedWindowFirstOpenedFromTheMenuOpensBesideThePanelLater) {
    Session s;
    s.wait(3000);
    s.click("frmMain", "Command2");
    ASSERT_TRUE(s.game.form("frmUnits").visible());
    s.click("frmUnits", "Command1");
    QWidget& panel = firstPanel(s);
    const QRect area = panel.screen()->availableGeometry();
    if (!atLeastALaptop(area)) GTEST_SKIP() << "a screen at least a laptop's";
    s.click("p1", "Command8");
    const QRect at = s.binder->window(s.game.form("frmUnits"))->frameGeometry();
    EXPECT_FALSE(at.intersects(panel.frameGeometry()));
    EXPECT_TRUE(area.contains(at));
}

// The lists and the credits the main menu opens stand beside it, never over
// it: the menu first opens with room beside it for them.
TEST(Placement, TheMenusWindowsStandBesideIt) {
    Session s;
    s.wait(3000);
    QWidget& menu = *s.binder->window(s.game.form("frmMain"));
    const QRect area = menu.screen()->availableGeometry();
    if (!atLeastALaptop(area)) GTEST_SKIP() << "a screen at least a laptop's";
    const char* const opens[][2] = {{"Command2", "frmUnits"},
                                    {"Command3", "frmBuildings"},
                                    {"Command4", "frmRasy"},
                                    {"Command5", "frmCredits"}};
    for (const auto& [button, form] : opens) {
        SCOPED_TRACE(form);
        s.click("frmMain", button);
        QWidget& window = *s.binder->window(s.game.form(form));
        ASSERT_TRUE(window.isVisible());
        EXPECT_FALSE(window.frameGeometry().intersects(menu.frameGeometry())) << "over the menu";
        EXPECT_TRUE(area.contains(window.frameGeometry())) << "off the screen";
    }
}

// The exit question opens next to the window that asked it (the one with
// the keys), not over it and not in a far corner of the screen, each time
// anew: the main menu's "Exit", Ctrl+Q in the window in front, the close box
// of the panel.
void expectNextTo(Session& s, QWidget& asker) {
    ASSERT_TRUE(s.game.form("frmExit").visible());
    const QRect at = s.binder->window(s.game.form("frmExit"))->frameGeometry();
    const QRect by = asker.frameGeometry();
    EXPECT_FALSE(at.intersects(by)) << "over the window that asked";
    EXPECT_TRUE(at.intersects(by.adjusted(-30, -30, 30, 30))) << "far from it";
    s.click("frmExit", "Command2");  // "Ne"
    ASSERT_FALSE(s.game.form("frmExit").visible());
}

void activate(Session& s, QWidget& window) {
    handleOf(window)->requestActivate();
    s.settle();
    ASSERT_EQ(QGuiApplication::focusWindow(), handleOf(window));
}

TEST(Placement, TheExitQuestionOpensNextToTheWindowThatAskedIt) {
    Session s;
    s.wait(3000);
    QWidget& menu = *s.binder->window(s.game.form("frmMain"));
    if (!atLeastALaptop(menu.screen()->availableGeometry()))
        GTEST_SKIP() << "a screen at least a laptop's";
    {
        SCOPED_TRACE("the menu's Exit");
        activate(s, menu);
        s.click("frmMain", "Command6");
        expectNextTo(s, menu);
    }
    firstPanel(s);
    for (const char* button : {"Command2", "Command4", "Command7"})
        s.click("p1", button);
    const struct {
        const char* asker;
        bool closeBox;  // else Ctrl+Q
    } cases[] = {{"p1Diplomacie", false}, {"p1", false}, {"p1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asker) + (c.closeBox ? ", its close box" : ", Ctrl+Q"));
        QWidget& asker = *s.binder->window(s.game.form(c.asker));
        activate(s, asker);
        if (c.closeBox)
            handleOf(asker)->close();
        else
            QTest::keyClick(handleOf(asker), Qt::Key_Q, Qt::ControlModifier);
        s.settle();
        expectNextTo(s, asker);
    }
}

// A window the player moved opens again where he left it, whether he moved
// it by its frame or the window system moved it for him, and whatever the
// game opened beside the panel meanwhile; one he did not move opens where it
// first did.
TEST(Placement, AWindowThePlayerMovedOpensAgainWhereHeLeftIt) {
    Session s;
    firstPanel(s);
    const struct {
        const char* button;
        const char* form;
        QPoint by;  // how far the player moves it
        bool byFrame;
    } cases[] = {
        {"Command2", "p1Units", {40, 30}, true},
        {"Command4", "p1Doly", {-30, 20}, false},
        {"Command8", "frmUnits", {25, -15}, true},
        {"Command5", "p1Uzemi", {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        s.click("p1", c.button);
        s.settle();
        QWidget& window = *s.binder->window(s.game.form(c.form));
        const QPoint left = window.frameGeometry().topLeft() + c.by;
        if (c.byFrame)
            handleOf(window)->setFramePosition(left);
        else
            window.move(left);
        s.settle();
        ASSERT_EQ(window.frameGeometry().topLeft(), left);
        s.game.form(c.form).hide();
        s.settle();
        // Another window opens meanwhile, perhaps where this one stood.
        s.click("p1", "Command6");
        s.settle();
        s.game.form("p1Budovy").hide();
        s.settle();
        s.click("p1", c.button);
        s.settle();
        EXPECT_EQ(window.frameGeometry().topLeft(), left);
    }
}

// A country of 300 letters, a general of 100: the windows that name them
// grow no wider than a long name makes them, stay on the screen, and show
// the whole name in the tooltip.
TEST(Placement, NoWindowGrowsWithALongName) {
    Session s;
    firstPanel(s);
    s.click("p1", "Command12");
    const struct {
        const char* form;
        const char* label;
        std::string name;
    } cases[] = {
        {"p1", "lblNazevZeme", std::string(300, 'W')},
        {"p1General", "lblJmeno", std::string(100, 'M')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        QWidget& window = *s.binder->window(s.game.form(c.form));
        // As wide as its longest name needs, and no wider for a longer one.
        s.game.form(c.form).label(c.label).setText(std::string(60, 'W'));
        for (int n = 0; n < 3; ++n)
            s.settle();
        const int width = window.width();
        EXPECT_LE(width, window.screen()->availableGeometry().width());
        s.game.form(c.form).label(c.label).setText(c.name);
        for (int n = 0; n < 3; ++n)
            s.settle();
        EXPECT_EQ(window.width(), width);
        EXPECT_TRUE(s.widget(c.form, c.label).toolTip().startsWith(QString::fromStdString(c.name)));
    }
}

}  // namespace
