// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window of the game on the screen the test has (CTest runs it on a
// laptop's, 1366×768, and a desktop's, 1920×1080): each one the game opens,
// from the main menu to the winner window, with the battle and a long log,
// lies whole within the part of the screen windows may take.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "Session.h"
#include "app/Winner.h"
#include "combat/BattleScreen.h"

namespace {

using qttest::Session;

// Every top-level window on the screen whose frame leaves `area`, by title.
std::vector<std::string> outside(const QRect& area) {
    std::vector<std::string> off;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
        if (area.contains(top->frameGeometry())) continue;
        QRect f = top->frameGeometry();
        off.push_back(top->windowTitle().toStdString() + " at " + std::to_string(f.left()) + "," +
                      std::to_string(f.top()) + " " + std::to_string(f.width()) + "x" +
                      std::to_string(f.height()));
    }
    return off;
}

struct Step {
    const char* what;
    std::function<void(Session&)> act;
};

// A player's panel and each window his buttons open, then the shared ones.
std::vector<Step> playersWindows(const std::string& p) {
    std::vector<Step> steps;
    const char* const buttons[][2] = {
        {"Command2", "Units"},    {"Command4", "Doly"},     {"Command5", "Uzemi"},
        {"Command6", "Budovy"},   {"Command10", "Special"}, {"Command7", "Diplomacie"},
        {"Command12", "General"}, {"Command8", "frmUnits"}, {"Command11", "frmRasy"},
    };
    for (const auto& [button, form] : buttons)
        steps.push_back({form, [p, button = std::string(button)](Session& s) {
                             s.click(p, button);
                             s.settle();
                         }});
    steps.push_back({"Spionaz", [p](Session& s) {
                         s.game.form(p + "Spionaz").show();
                         s.settle();
                     }});
    return steps;
}

TEST(ScreenFit, EveryWindowOfTheGameLiesWithinTheScreen) {
    // The offscreen platform's own screen is smaller than any the game is
    // made for: the test runs on the screens CTest gives it.
    const char* expected = std::getenv("ZARVOKAN_TEST_SCREEN");
    if (!expected) GTEST_SKIP() << "run on a laptop's and a desktop's screen by CTest";
    const QSize size = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(QString::number(size.width()) + "x" + QString::number(size.height()), expected);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<Step> steps = {
        {"the main menu", [](Session& s) { s.wait(3000); }},
    };
    for (const char* button : {"Command2", "Command3", "Command4", "Command5"})
        steps.push_back({button, [button](Session& s) { s.click("frmMain", button); }});
    steps.push_back({"player 1's panel", [](Session& s) {
                         s.newGame("animalite", "alieni");
                         s.wait(1000);
                         s.click("frmMsg", "Command1");
                     }});
    for (Step& step : playersWindows("p1"))
        steps.push_back(std::move(step));
    steps.push_back({"player 2's panel", [](Session& s) {
                         s.click("p1", "Command1");
                         s.settle();
                     }});
    for (Step& step : playersWindows("p2"))
        steps.push_back(std::move(step));
    steps.push_back({"the battle, with a long log", [](Session& s) {
                         s.click("p2", "Command1");
                         s.wait(1000);
                         s.click("p1", "Command3");
                         s.wait(600);
                         auto& log = s.game.window<game::BattleScreen>().lstLog();
                         for (int line = 0; line < 200; ++line)
                             log.addItem("Útok " + std::to_string(line) +
                                         ": jednotky hráče 1 útočí na jednotky hráče 2 a "
                                         "zabíjejí jich mnoho");
                         s.wait(100);
                     }});
    steps.push_back({"the guide", [](Session& s) {
                         QWidget* battle = s.binder->window(s.game.form("Form1"));
                         QTest::keyClick(battle->windowHandle(), Qt::Key_F1);
                         s.settle();
                         ASSERT_TRUE(s.binder->guide().shown());
                     }});
    steps.push_back({"the winner window", [](Session& s) {
                         game::DeclareWinner(s.game, 2);
                         s.settle();
                     }});
    steps.push_back({"the history", [](Session& s) {
                         QWidget& button = s.widget("frmWiner", "cmdPrubeh");
                         qttest::clickAt(button, button.rect().center());
                         s.settle();
                     }});
    Session session;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const QWidget* before = QApplication::activeWindow();
        step.act(session);
        for (int n = 0; n < 3; ++n)
            session.settle();
        // Each step brings a window of its own to the front.
        EXPECT_NE(QApplication::activeWindow(), before);
        EXPECT_EQ(outside(area), std::vector<std::string>());
    }
}

}  // namespace
