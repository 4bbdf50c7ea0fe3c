// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the windows open, on whatever screen the test has (CTest runs it
// once more on a laptop's, 1366×768): a player's windows and the shared
// windows opened from his panel never cover the panel's buttons, stay on
// the screen, and open again where they stood.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QScreen>
#include <map>

#include "Session.h"

namespace {

using qttest::Session;

QRect onScreen(QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint()), widget.size());
}

TEST(Placement, WindowsOpenBesideThePanelNeverOverItsButtonsAndStayWhereTheyOpened) {
    if (const char* expected = std::getenv("ZARVOKAN_TEST_SCREEN")) {
        const QSize size = QGuiApplication::primaryScreen()->size();
        ASSERT_EQ(QString::number(size.width()) + "x" + QString::number(size.height()), expected);
    }
    Session s;
    s.newGame("animalite", "alieni");
    s.wait(1000);
    s.click("frmMsg", "Command1");
    QWidget& panel = *s.binder->window(s.game.form("p1"));
    const QRect area = panel.screen()->availableGeometry();
    std::vector<QRect> buttons;
    for (QPushButton* button : panel.findChildren<QPushButton*>())
        if (button->isVisible()) buttons.push_back(onScreen(*button));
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
        if (area.width() >= 1366 && area.height() >= 768) {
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

}  // namespace
