// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's side of the trace (Trace.h): what its windows show before and
// after each action of a scenario played through the widgets, read from the
// widgets the binder made, and when it built which view.
#pragma once

#include <ostream>
#include <string>

namespace forms {
struct Action;
class Control;
}  // namespace forms
namespace game {
class Game;
}

namespace bench {

class GameTrace {
  public:
    // Writes to `out` from now on; every view made is written down.
    explicit GameTrace(std::ostream& out);
    ~GameTrace();
    GameTrace(const GameTrace&) = delete;
    GameTrace& operator=(const GameTrace&) = delete;

    // The game whose windows are written down (nullptr: none now).
    void attach(game::Game* game) { game_ = game; }

    // The screen before the action `line`, then the action's start and
    // the person's input it is: the views built until answered() are built
    // inside it.
    void before(const std::string& line, const forms::Action& action);
    // A drag's pointer is over the drop's target, its button not yet
    // released: the screen then, with the icon under the pointer.
    void over();
    // The action has been answered: the attack it shows, the screen as it
    // shows its answer.
    void answered();

  private:
    void screen();
    void input(const forms::Action& action);
    void write(const std::initializer_list<std::string>& fields);

    std::ostream& out_;
    game::Game* game_ = nullptr;
    bool inside_ = false;
    const forms::Control* dragged_ = nullptr;  // the control the action drags
};

}  // namespace bench
