// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging by keys on the screen: the keys go to the person's mark
// (forms::KeyMark, which holds where the mark is and what it does), and
// this draws the mark as a frame around its image, and the picked-up image
// with a frame of its own.
#pragma once

#include <QPointer>

#include "forms/Form.h"
#include "forms/Person.h"

class QFrame;

namespace front {

class Binder;

class KeyboardBattle {
  public:
    // `screen` finds the widgets of the controls.
    KeyboardBattle(forms::Person& person, const Binder& screen);
    KeyboardBattle(const KeyboardBattle&) = delete;
    KeyboardBattle& operator=(const KeyboardBattle&) = delete;

    // The keys on a window; each is true when it was taken here (KeyMark).
    bool move(forms::Form& form, forms::Person::Key arrow);
    bool pick(forms::Form& form);
    bool back(forms::Form& form);

    // What the game changed in `form` may change the choices.
    void changed(const forms::Form& form);
    // The window of `form` leaves the screen: its mark goes.
    void forget(const forms::Form& form);
    // No mark anywhere.
    void reset();

  private:
    forms::KeyMark& mark();
    void showMarks();
    void placeMark(QPointer<QFrame>& frame, const forms::Control* on, const char* name);

    forms::Person& person_;
    const Binder& screen_;
    QPointer<QFrame> markFrame_;
    QPointer<QFrame> sourceFrame_;
};

}  // namespace front
