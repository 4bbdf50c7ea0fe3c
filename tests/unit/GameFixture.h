// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game on the virtual clock with the recording platform, started the way
// the players start one: through the main menu and the new-game dialog.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Play.h"
#include "app/AppForms.h"
#include "app/Game.h"
#include "app/NewGame.h"
#include "app/Winner.h"
#include "economy/PlayerPanel.h"
#include "forms/Person.h"
#include "forms/Scheduler.h"
#include "scenario/RecordingPlatform.h"

struct TestGame {
    forms::Scheduler clock;
    script::RecordingPlatform platform{clock, std::filesystem::path(ZARVOKAN_TEST_PROGRAM_DIR), ""};
    game::Game game{platform, clock};

    // The program started and its menu up.
    void startProgram() {
        game.start();
        clock.advance(3000);
    }

    // A new game; the program is started first unless it runs already.
    void newGame(int race1, int race2) {
        if (!game.existing("frmSplash")) startProgram();
        startNewGame(game, race1, race2);
    }
};

class GameFixture : public ::testing::Test {
  protected:
    TestGame test;
    forms::Scheduler& clock = test.clock;
    script::RecordingPlatform& platform = test.platform;
    game::Game& game = test.game;
    void newGame(int race1, int race2) { test.newGame(race1, race2); }
    void click(forms::Control& control) { ::click(game, control); }
};
