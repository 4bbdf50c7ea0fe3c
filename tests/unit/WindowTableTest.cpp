// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of windows: every window can be made, has a look, and names each
// of its controls once (the screen and the scenario files find controls by
// name, so a name used twice would reach the wrong one).
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "combat/BattleScreen.h"
#include "economy/UnitScreen.h"
#include "reference/Encyclopedia.h"
#include "tutorial/TutorialPanel.h"

namespace {

TEST(WindowTable, EveryWindowHasALookAndControlsOfDistinctNames) {
    TestGame test;
    ASSERT_FALSE(game::Game::formNames().empty());
    for (const std::string& name : game::Game::formNames()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(game::Game::viewOf(name).empty());
        forms::Form* form = test.game.inspect(name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->name(), name);
        std::set<std::string> seen;
        for (const forms::Control* control : form->controls()) {
            EXPECT_TRUE(seen.insert(control->name()).second) << "twice: " << control->name();
            EXPECT_EQ(form->find(control->name()), control);
        }
    }
    EXPECT_EQ(test.game.inspect("frmNikde"), nullptr);
}

// A window reached by its class is the one of the table's name; a class or
// a player the table has no window for is an error, not another window.
TEST(WindowTable, AWindowIsReachedByItsClass) {
    TestGame test;
    game::Game& g = test.game;
    using game::Encyclopedia;
    const std::pair<forms::Form*, const char*> reached[] = {
        {&g.window<game::UnitScreen>(1), "p1Units"},
        {&g.window<game::UnitScreen>(2), "p2Units"},
        {&g.window<game::PlayerPanel>(2), "p2"},
        {&g.window<game::TutorialPanel>(), "frmTut"},
        {&g.window<game::BattleScreen>(), "Form1"},
        {&g.window<Encyclopedia>(Encyclopedia::Of::Units), "frmUnits"},
        {&g.window<Encyclopedia>(Encyclopedia::Of::Buildings), "frmBuildings"},
    };
    for (const auto& [form, name] : reached) {
        EXPECT_EQ(form->name(), name);
        EXPECT_EQ(form, g.existing(name));
    }
    EXPECT_THROW(g.window<game::UnitScreen>(), std::out_of_range);
    EXPECT_THROW(g.window<game::UnitScreen>(3), std::out_of_range);
    EXPECT_THROW(g.window<game::PlayerPanel>(-1), std::out_of_range);
    EXPECT_THROW(g.window<game::BattleScreen>(1), std::out_of_range);
}

}  // namespace
