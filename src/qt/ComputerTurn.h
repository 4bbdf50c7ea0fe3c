// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's turn on the screen: when the new-game window gave player 2
// to the computer, its turn and its battle moves are played here, one action
// about every `pace` milliseconds (ai/Opponent.h), on its own panel and
// windows as a person would, so that the person sees what it does. Meanwhile
// the person's input to the windows it may act on is ignored, except the
// question whether to end the game (a close box asks it); the boxes stay the
// person's (the one its "Nový tah" opens hands the screen back).
//
// It wakes only while the computer plays: from the moment a game with a
// computer begins (the new-game window's "Začít hru") or is continued, to
// the end of that game; in a game of two people it sleeps.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "ai/Opponent.h"

namespace game {
class Game;
}

namespace front {

class Binder;
class RealTimeClock;

class ComputerTurn : public QObject {
  public:
    // How long, by default, each of the computer's actions stays on the
    // screen before the next.
    static constexpr int kPace = 300;

    ComputerTurn(game::Game& game, Binder& binder, RealTimeClock& clock, int pace = kPace);
    ~ComputerTurn() override;
    ComputerTurn(const ComputerTurn&) = delete;
    ComputerTurn& operator=(const ComputerTurn&) = delete;

    const ai::Opponent& opponent() const { return opponent_; }
    // Whether it is awake: its next look at the game is due.
    bool awake() const { return timer_.isActive(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Wakes when the computer plays and it sleeps.
    void wake();
    void step();
    // Whether `widget` is in a window the computer may act on now.
    bool computersWindow(const QWidget& widget) const;

    game::Game& game_;
    Binder& binder_;
    RealTimeClock& clock_;
    ai::Opponent opponent_;
    int pace_;
    std::int64_t due_ = 0;  // on the game's clock
    QTimer timer_;
};

}  // namespace front
