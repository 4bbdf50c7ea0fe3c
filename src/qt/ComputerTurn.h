// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's turn on the screen. The computer plays the seats the
// new-game window gave it (ai/Opponent.h), on its own panel and windows as a
// person would, and the person's input to the windows it may act on is
// ignored meanwhile, except the question whether to end the game (a close
// box asks it); the boxes stay the person's.
//
// Against a person its turn is as private as a person's: the person sees
// none of its windows (the binder veils them), and while its turn is on the
// screen shows a cover with "Hraje" and its country, as briefly as it takes
// to play (its waits for the game's timers skip ahead on the game's clock).
// Only a battle, which both sides see, is played in view, a drop about every
// `pace` milliseconds, and a box names who attacks before it comes up; at
// the end of its turn the hand-over box tells the person what happened
// (app/TurnAccount.h). Watching (`watch`, or a game of the computer against
// itself) shows its windows as it acts, one action about every `pace`
// milliseconds.
//
// It wakes only while the computer plays: from the moment a game with a
// computer begins (the new-game window's "Začít hru") or is continued, to
// the end of that game; in a game of two people it sleeps.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "ai/Opponent.h"
#include "forms/Platform.h"

namespace game {
class Game;
}

namespace forms {
class Form;
}

namespace front {

class Binder;
class RealTimeClock;
class TurnCover;

class ComputerTurn : public QObject, public forms::BoxWatcher {
  public:
    // How long, by default, each of the computer's actions in view stays on
    // the screen before the next.
    static constexpr int kPace = 300;
    // How long, at least, the cover of its private turn stays, so that the
    // person sees whose turn it is.
    static constexpr int kGlance = 500;

    // `glance`: how long the cover of a private turn stays at least.
    ComputerTurn(game::Game& game, Binder& binder, RealTimeClock& clock, int pace = kPace,
                 bool watch = false, int glance = kGlance);
    ~ComputerTurn() override;
    ComputerTurn(const ComputerTurn&) = delete;
    ComputerTurn& operator=(const ComputerTurn&) = delete;

    const ai::Opponent& opponent() const { return opponent_; }
    // Whether it is awake: its next look at the game is due.
    bool awake() const { return timer_.isActive(); }
    // The seat the computer plays out of the person's sight: the one it
    // plays against a person, unless the person watches; 0 for none.
    int privateSeat() const;
    // Whether the cover of its private turn is on the screen.
    bool covered() const;

    // A box comes up over the screen, not over the cover: the cover steps
    // aside while it waits.
    void boxOpened(bool input, const std::string& text, const std::string& title) override;
    void boxClosed(bool input, const std::optional<std::string>& answer) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Wakes when the computer plays and it sleeps.
    void wake();
    void step();
    // Its turn played out of sight: actions at once, waits skipped.
    void playOutOfSight();
    // The cover on the screen while its private turn is on.
    void updateCover();
    // Whether the person does not see `form`: a window of the private seat.
    bool veiled(const forms::Form& form) const;
    // Whether `widget` is in a window the computer may act on now.
    bool computersWindow(const QWidget& widget) const;

    game::Game& game_;
    Binder& binder_;
    RealTimeClock& clock_;
    ai::Opponent opponent_;
    int pace_;
    bool watch_;
    int glance_;
    std::int64_t due_ = 0;  // on the game's clock
    QTimer timer_;
    std::unique_ptr<TurnCover> cover_;
    int lastPanel_ = 0;  // the player whose panel was shown last
    int boxes_ = 0;      // boxes waiting
};

}  // namespace front
