// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen while the computer plays its turn out of the person's sight:
// the pause screen's view (black over the game, the game's logo) with "Hraje"
// and the computer's country where the pause screen says "Pauza". It is the
// front end's own, no window of the game: the game goes on under it, and a
// battle and the boxes come up in front of it.
#pragma once

#include <QElapsedTimer>
#include <memory>
#include <string>

class QWidget;

namespace front {

class FormWindow;

class TurnCover {
  public:
    TurnCover();
    ~TurnCover();
    TurnCover(const TurnCover&) = delete;
    TurnCover& operator=(const TurnCover&) = delete;

    // Shows the cover with `text` over the screen of `near` (a window of
    // the game on the screen, if any), in front of the game's windows; on
    // the screen already, it changes only its text.
    void show(const std::string& text, const QWidget* near);
    void hide();
    bool shown() const;
    // How long it has been on the screen, in milliseconds (0: not shown).
    int shownFor() const;
    // Its text, as the person reads it.
    std::string text() const;

  private:
    std::unique_ptr<FormWindow> window_;  // made when first shown
    QElapsedTimer since_;
};

}  // namespace front
