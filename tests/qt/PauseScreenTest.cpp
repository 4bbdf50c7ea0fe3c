// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pause screen on the screen: a frameless black window as large as the
// screen that stays above the game's windows, the main menu above it after a
// click on the logo; the logo drawn under the
// control that takes the click, and "Pauza" in a typewriter face.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionButton>
#include <QWindow>

#include "Session.h"
#include "qt/QtPlatform.h"

namespace {

using qttest::clickAt;

bool onTop(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void clickBox(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    clickAt(box, box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).center());
}

TEST(PauseScreen, CoversTheGameWithTheMessageWindowAndAfterTheLogoTheMenuAboveIt) {
    qttest::Session s;
    s.newGame("animalite", "alieni");
    QWidget* panel = s.binder->window(s.game.form("p1"));
    QWidget* menu = s.binder->window(s.game.form("frmMain"));
    QWidget* message = s.binder->window(s.game.form("frmMsg"));
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(message->isVisible());  // the hint on the country name
    // As the game's message window does in the app.
    front::QtPlatform("").makeTopmost(s.game.form("frmMsg"));
    s.click("p1", "lblNazevZeme");
    s.settle();

    auto& pauza = static_cast<QCheckBox&>(s.widget("frmMain", "Option1"));
    clickBox(pauza);
    s.settle();
    QWidget* pause = s.binder->window(s.game.form("frmBack"));
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isVisible());
    EXPECT_EQ(pause->geometry(), panel->screen()->geometry());
    EXPECT_TRUE(pause->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(pause->geometry().contains(panel->frameGeometry()));
    EXPECT_TRUE(onTop(pause));
    EXPECT_FALSE(onTop(panel));
    EXPECT_FALSE(onTop(menu));
    EXPECT_TRUE(onTop(message));

    // The logo: the menu comes above the screen, visible. It stays the
    // window the window system has: lifted and put back without being taken
    // off the screen and painted anew.
    const QPointer<QWindow> menuOnScreen = menu->windowHandle();
    ASSERT_FALSE(menuOnScreen.isNull());
    clickAt(s.widget("frmBack", "Image1"), s.widget("frmBack", "Image1").rect().center());
    s.settle();
    EXPECT_EQ(menu->windowHandle(), menuOnScreen.data());
    EXPECT_FALSE(s.game.form("frmBack").label("lblP").visible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(onTop(menu));
    EXPECT_FALSE(onTop(panel));

    // Cleared: the screen goes, the menu goes back among the others; the
    // message window stays on top.
    clickBox(pauza);
    s.settle();
    EXPECT_FALSE(pause->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(onTop(menu));
    EXPECT_FALSE(menuOnScreen.isNull());
    EXPECT_EQ(menu->windowHandle(), menuOnScreen.data());
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(onTop(message));
}

TEST(PauseScreen, ShowsTheLogoUnderTheClickableControlAndPauzaInATypewriterFace) {
    qttest::Session s;
    s.wait(3000);
    clickBox(static_cast<QCheckBox&>(s.widget("frmMain", "Option1")));
    s.settle();
    QWidget& image = s.widget("frmBack", "Image1");
    auto* logo = s.binder->window(s.game.form("frmBack"))->findChild<QLabel*>("_logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(logo->geometry(), image.geometry());
    EXPECT_EQ(logo->parentWidget(), image.parentWidget());

    auto& label = static_cast<QLabel&>(s.widget("frmBack", "lblP"));
    EXPECT_EQ(label.font().family(), "Courier New");
    EXPECT_TRUE(QFontInfo(label.font()).fixedPitch())
        << QFontInfo(label.font()).family().toStdString();
}

}  // namespace
