// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of windows: every window can be made, has a look, and names each
// of its controls once (the screen and the scenario files find controls by
// name, so a name used twice would reach the wrong one).
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"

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

}  // namespace
