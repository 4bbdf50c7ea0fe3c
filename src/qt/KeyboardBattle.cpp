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

bool KeyboardBattle::move(forms::Form& form, int step) {
    const bool taken = mark().move(form, step);
    showMarks();
    return taken;
}

// A drop by keys is shown as the mouse's drop is.
bool KeyboardBattle::pick(forms::Form& form) {
    forms::KeyMark& keys = mark();
    if (keys.form() == &form) {
        keys.refresh();
        QWidget* from = keys.picked() ? screen_.widget(*keys.picked()) : nullptr;
        QWidget* to = keys.mark() ? screen_.widget(*keys.mark()) : nullptr;
        if (from && to) showAttack(*from, *to);
    }
    const bool taken = keys.pick(form);
    showMarks();
    return taken;
}

bool KeyboardBattle::back(forms::Form& form) {
    const bool taken = mark().back(form);
    showMarks();
    return taken;
}

void KeyboardBattle::changed(const forms::Form& form) {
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
    if (!frame || frame->parentWidget() != w->parentWidget()) {
        delete frame.data();
        frame = new QFrame(w->parentWidget());
        frame->setObjectName(QString::fromLatin1(name));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    frame->setGeometry(w->geometry().adjusted(-4, -4, 4, 4));
    frame->show();
    frame->raise();
}

}  // namespace front
