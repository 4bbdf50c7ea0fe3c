// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/KeyboardBattle.h"

#include <QFrame>
#include <algorithm>
#include <cstdlib>

#include "forms/Person.h"
#include "qt/AttackShow.h"
#include "qt/Binder.h"

namespace front {

using forms::Control;
using forms::Kind;

namespace {

// Where a widget stands in its window.
QPoint placeOf(QWidget& widget) {
    return widget.mapTo(widget.window(), QPoint(0, 0));
}

}  // namespace

KeyboardBattle::KeyboardBattle(forms::Person& person, const Binder& screen)
    : person_(person), screen_(screen) {}

// What the mark moves over: before a pick, the images that can be dragged
// now; after it, the other images on the screen that cannot (the enemy's
// stacks in a battle). Column by column, from the top.
std::vector<forms::Image*> KeyboardBattle::candidates(const forms::Form& form) const {
    std::vector<std::pair<QPoint, forms::Image*>> found;
    for (Control* control : form.controls()) {
        if (control->kind() != Kind::Image || !control->usable()) continue;
        if (source_ ? control == source_ || control->draggable() : !control->draggable()) continue;
        QWidget* w = screen_.widget(*control);
        if (!w || !w->isVisible()) continue;
        found.emplace_back(placeOf(*w), static_cast<forms::Image*>(control));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.x() != b.first.x() ? a.first.x() < b.first.x() : a.first.y() < b.first.y();
    });
    std::vector<forms::Image*> images;
    images.reserve(found.size());
    for (const auto& [at, image] : found)
        images.push_back(image);
    return images;
}

bool KeyboardBattle::move(forms::Form& form, int step) {
    if (form_ != &form) reset();
    form_ = &form;
    refresh();
    const std::vector<forms::Image*> images = candidates(form);
    if (images.empty()) {
        if (!source_) form_ = nullptr;
        return source_ != nullptr;
    }
    const auto n = static_cast<long>(images.size());
    auto at = std::find(images.begin(), images.end(), mark_);
    long index = at == images.end() ? (step > 0 ? 0 : n - 1) : (at - images.begin() + step + n) % n;
    forms::Image& mark = *images[static_cast<std::size_t>(index)];
    mark_ = &mark;
    // As the pointer would: the mark shows what is under it.
    if (source_)
        person_.dragOver(*source_, mark);
    else
        person_.hover(mark);
    showMarks();
    return true;
}

// Return: the marked image is picked up, or the picked one dropped on the
// marked image, as a drag with the mouse drops it.
bool KeyboardBattle::pick(forms::Form& form) {
    if (form_ != &form) return false;
    refresh();
    if (!mark_) return source_ != nullptr;
    if (!source_) {
        source_ = mark_;
        mark_ = nullptr;
        // The mark starts on the image level with the picked one.
        const int level = placeOf(*screen_.widget(*source_)).y();
        int best = -1;
        for (forms::Image* image : candidates(form)) {
            const int distance = std::abs(placeOf(*screen_.widget(*image)).y() - level);
            if (best < 0 || distance < best) {
                best = distance;
                mark_ = image;
            }
        }
        if (mark_) person_.dragOver(*source_, *mark_);
        showMarks();
        return true;
    }
    auto& target = static_cast<forms::Image&>(*mark_);
    Control& source = *source_;
    reset();
    QWidget* from = screen_.widget(source);
    QWidget* to = screen_.widget(target);
    if (from && to) showAttack(*from, *to);
    person_.drag(source, target);
    return true;
}

// Escape: the picked image is put back, or the mark goes.
bool KeyboardBattle::back(forms::Form& form) {
    if (form_ != &form || (!mark_ && !source_)) return false;
    if (source_) {
        mark_ = source_;
        source_ = nullptr;
    } else {
        mark_ = nullptr;
    }
    refresh();
    showMarks();
    return true;
}

void KeyboardBattle::changed(const forms::Form& form) {
    if (form_ == &form) refresh();
}

void KeyboardBattle::forget(const forms::Form& form) {
    if (form_ == &form) reset();
}

// What the game changed meanwhile: a picked image that can no longer be
// dragged is put back, a mark on an image that is no longer a choice goes.
void KeyboardBattle::refresh() {
    if (!form_) return;
    if (source_ && !forms::Person::canDrag(*source_)) {
        source_ = nullptr;
        mark_ = nullptr;
    }
    if (mark_) {
        const auto images = candidates(*form_);
        if (std::find(images.begin(), images.end(), mark_) == images.end()) mark_ = nullptr;
    }
    showMarks();
}

void KeyboardBattle::reset() {
    form_ = nullptr;
    mark_ = nullptr;
    source_ = nullptr;
    showMarks();
}

void KeyboardBattle::showMarks() {
    placeMark(markFrame_, mark_, "_keyMark");
    placeMark(sourceFrame_, source_, "_keySource");
}

// A frame around the image, drawn over its neighbours, taking no clicks.
void KeyboardBattle::placeMark(QPointer<QFrame>& frame, const Control* on, const char* name) {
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
