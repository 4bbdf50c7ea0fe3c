// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario code's own: the whole game at one instant as one text, so
// that a long wait can tell when the game has come back to where it was
// (forms::Scheduler::advanceRepeating).
#pragma once

#include <string>

namespace game {
class Game;
}

namespace script {

class RecordingPlatform;

// Every window that exists with every control and everything it holds
// (the timers' own clock aside), both players' state, the game's history,
// and what the platform has seen: the beeps, boxes, launches, the boxes'
// times and answers still queued, the faults. Two equal texts are one state:
// the game's timers only ever leave the rest of the game derived from these.
std::string snapshot(game::Game& game, const RecordingPlatform& platform);

}  // namespace script
