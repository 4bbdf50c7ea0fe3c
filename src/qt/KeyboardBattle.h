// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging by keys, the battle without a mouse: the arrows move a mark over
// the images that can be dragged, Return picks one up, the arrows then move
// over the images it can be dropped on (the enemy's stacks), and Return
// drops it there; Escape steps back. The mark shows what is under it as the
// pointer would.
#pragma once

#include <QPointer>
#include <vector>

#include "forms/Form.h"

class QFrame;
class QWidget;

namespace forms {
class Person;
}

namespace front {

class Binder;

class KeyboardBattle {
  public:
    // `screen` finds the widgets of the controls.
    KeyboardBattle(forms::Person& person, const Binder& screen);
    KeyboardBattle(const KeyboardBattle&) = delete;
    KeyboardBattle& operator=(const KeyboardBattle&) = delete;

    // The keys on a window; each is true when it was taken here. An arrow
    // moves the mark a `step` (-1 back, +1 on); Return picks up or drops;
    // Escape puts back what was picked up, or takes the mark away.
    bool move(forms::Form& form, int step);
    bool pick(forms::Form& form);
    bool back(forms::Form& form);

    // What the game changed in `form` may change the choices.
    void changed(const forms::Form& form);
    // The window of `form` leaves the screen: its mark goes.
    void forget(const forms::Form& form);
    // No mark anywhere.
    void reset();

  private:
    std::vector<forms::Image*> candidates(const forms::Form& form) const;
    void refresh();
    void showMarks();
    void placeMark(QPointer<QFrame>& frame, const forms::Control* on, const char* name);

    forms::Person& person_;
    const Binder& screen_;
    const forms::Form* form_ = nullptr;
    forms::Control* mark_ = nullptr;    // where the mark is
    forms::Control* source_ = nullptr;  // picked up, to be dropped
    QPointer<QFrame> markFrame_;
    QPointer<QFrame> sourceFrame_;
};

}  // namespace front
