// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows built ahead of the click that opens them. Making a window's
// widgets, binding them to the game's window, polishing and laying them out
// costs more than showing and painting them: done inside the click that
// first opens the window, a person waits for all of it. So while he waits
// for nothing (he reads what the last click showed, types, thinks), the
// windows he is likely to open next, by the windows he sees, are made ready
// hidden, one at a time, and the click that opens one only shows it.
//
// The game may not have opened such a window yet: its widgets are bound to
// the window as the game made it (Game::inspect), which its opening then
// changes as any window changes; nothing of the game runs ahead.
//
// Two ways to find the moments: on the real-time clock, when no input or
// paint has come for a while (the app), or when asked (the scenario driver,
// between two steps of its file, where a person would pause, so that a
// scenario played through the widgets does the same work at the same
// places on every run).
#pragma once

#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

namespace game {
class Game;
}

namespace front {

class Binder;

class Ahead : public QObject {
  public:
    Ahead(game::Game& game, Binder& binder);

    // From now on builds ahead whenever the program has been quiet a moment.
    void whenQuiet();
    // Builds every window likely next that is not built yet.
    void buildAll();

    // The windows a person is likely to open next, most likely first, by the
    // windows he sees now.
    static std::vector<std::string> likelyNext(const game::Game& game);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Builds the first window likely next not built yet, else readies again
    // one built that the game has changed since; false when there is none.
    bool buildOne();

    // Lets go of the windows that were likely next and no longer are (the
    // other player's, once his turn is over; the new game's, once the game
    // has begun), as far as Binder::letGoHidden lets them go.
    void letGoUnlikely(const std::vector<std::string>& likely);

    game::Game& game_;
    Binder& binder_;
    QTimer quiet_;
    // The windows likely next as the program last looked, built ahead or
    // opened by a click before they were.
    std::vector<std::string> wasLikely_;
};

}  // namespace front
