// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging by keys, the battle without a mouse: the arrows move a mark over
// the images that can be dragged, Return picks one up, the arrows then move
// over the images it can be dropped on (the enemy's stacks), and Return
// drops it there; Escape steps back. The mark shows what is under it as the
// pointer would: its moves are the person's hovers and drags. The keys are
// the person's actions (Action::Kind::Key), so a record of them brings the
// mark back where it was. The
// images are stepped through in the window's keyboard order
// (Form::keyboardColumns), the same headless and on the screen.
#pragma once

#include <vector>

namespace forms {

class Control;
class Form;
class Image;
class Person;

class KeyMark {
  public:
    explicit KeyMark(Person& person) : person_(person) {}
    KeyMark(const KeyMark&) = delete;
    KeyMark& operator=(const KeyMark&) = delete;

    // The keys on a window; each is true when it was taken here. An arrow
    // moves the mark a `step` (-1 back, +1 on); Return picks up or drops;
    // Escape puts back what was picked up, or takes the mark away.
    bool move(Form& form, int step);
    bool pick(Form& form);
    bool back(Form& form);

    // Whether Return and Escape on `form` are the mark's: it is there (after
    // what the game changed meanwhile).
    bool holds(const Form& form);
    // Whether the arrows on `form` are the mark's: it is there, or the
    // window has an image to drag.
    bool reaches(const Form& form);

    // What the game changed meanwhile: a picked image that can no longer be
    // dragged is put back, a mark on an image no longer a choice goes.
    void refresh();
    // The window of `form` leaves the screen: its mark goes.
    void forget(const Form& form);
    // No mark anywhere.
    void reset();

    // Where the mark is, and what is picked up (nullptr: nothing).
    const Form* form() const { return form_; }
    const Image* mark() const { return mark_; }
    const Image* picked() const { return source_; }

  private:
    std::vector<Image*> candidates(const Form& form) const;

    Person& person_;
    const Form* form_ = nullptr;
    Image* mark_ = nullptr;    // where the mark is
    Image* source_ = nullptr;  // picked up, to be dropped
};

}  // namespace forms
