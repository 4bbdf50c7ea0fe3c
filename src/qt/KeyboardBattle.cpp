// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/KeyboardBattle.h"

#include <QFrame>

#include "forms/Person.h"
#include "qt/AttackShow.h"
#include "qt/Binder.h"

namespace front {

KeyboardBattle::KeyboardBattle(forms::Person& person, const Binder& screen)
    : person_(person), screen_(screen) {}

forms::KeyMark& KeyboardBattle::mark() {
    return person_.keyMark();
}

// The keys go to the person: the mark's moves are its actions.
bool KeyboardBattle::move(forms::Form& form, forms::Person::Key arrow) {
    person_.press(form, arrow);
    showMarks();
    // True only if the mark sits on this form after the press; if the arrow moved it to another
    // form, the caller gets false.
    return mark().form() == &form;
}

// A drop by keys is shown as the mouse's drop is.
bool KeyboardBattle::pick(forms::Form& form) {
    forms::KeyMark& keys = mark();
    if (!keys.holds(form)) return false;
    // The source and target are read before Return is pressed, so the attack is shown between the
    // pair as they stand before the press acts.
    QWidget* from = keys.picked() ? screen_.widget(*keys.picked()) : nullptr;
    QWidget* to = keys.mark() ? screen_.widget(*keys.mark()) : nullptr;
    if (from && to) showAttack(*from, *to);
    person_.press(form, forms::Person::Key::Return);
    showMarks();
    return true;
}

bool KeyboardBattle::back(forms::Form& form) {
    if (!mark().holds(form)) return false;
    person_.press(form, forms::Person::Key::Escape);
    showMarks();
    return true;
}

void KeyboardBattle::changed(const forms::Form& form) {
    // Only the form that holds the mark refreshes it; changes to other forms leave both frames as
    // they are.
    if (mark().form() != &form) return;
    mark().refresh();
    showMarks();
}

void KeyboardBattle::forget(const forms::Form& form) {
    mark().forget(form);
    showMarks();
}

void KeyboardBattle::reset() {
    mark().reset();
    showMarks();
}

void KeyboardBattle::showMarks() {
    // Both frames are placed on each call, so a mark or pick that has gone hides its frame.
    placeMark(markFrame_, mark().mark(), "_keyMark");
    placeMark(sourceFrame_, mark().picked(), "_keySource");
}

// A frame around the image, drawn over its neighbours, taking no clicks.
void KeyboardBattle::placeMark(QPointer<QFrame>& frame, const forms::Control* on,
                               const char* name) {
    QWidget* w = on ? screen_.widget(*on) : nullptr;
    if (!w || !w->parentWidget()) {
        if (frame) frame->hide();
        return;
    }
    // The frame must share the widget's parent for geometry() to match; a new parent gets a new
    // frame, and the object name lets LookStyle find it.
    if (!frame || frame->parentWidget() != w->parentWidget()) {
        delete frame.data();
        frame = new QFrame(w->parentWidget());
        frame->setObjectName(QString::fromLatin1(name));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // A 32×32 widget at (10,20) gets a 40×40 frame at (6,16).
    frame->setGeometry(w->geometry().adjusted(-4, -4, 4, 4));
    frame->show();
    frame->raise();
}

}  // namespace front
