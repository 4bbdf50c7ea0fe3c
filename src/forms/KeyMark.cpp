// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/KeyMark.h"

#include <algorithm>
#include <cstdlib>

#include "forms/Form.h"
#include "forms/Person.h"

namespace forms {

namespace {

// The row of `image` in its column of the keyboard order; -1 if none.
int rowOf(const Form& form, const Control* image) {
    for (const auto& column : form.keyboardColumns()) {
        const auto at = std::find(column.begin(), column.end(), image);
        if (at != column.end()) return static_cast<int>(at - column.begin());
    }
    return -1;
}

}  // namespace

// What the mark moves over: before a pick, the images that can be dragged
// now; after it, the other images on the screen that cannot (the enemy's
// stacks in a battle). Column by column, from the top.
std::vector<Image*> KeyMark::candidates(const Form& form) const {
    std::vector<Image*> images;
    for (const auto& column : form.keyboardColumns())
        for (Image* image : column) {
            if (!image->usable()) continue;
            if (source_ ? image == source_ || image->draggable() : !image->draggable()) continue;
            images.push_back(image);
        }
    return images;
}

bool KeyMark::move(Form& form, int step) {
    if (form_ != &form) reset();
    form_ = &form;
    refresh();
    const std::vector<Image*> images = candidates(form);
    if (images.empty()) {
        if (!source_) form_ = nullptr;
        return source_ != nullptr;
    }
    const auto n = static_cast<long>(images.size());
    const auto at = std::find(images.begin(), images.end(), mark_);
    const long index =
        at == images.end() ? (step > 0 ? 0 : n - 1) : (at - images.begin() + step + n) % n;
    mark_ = images[static_cast<std::size_t>(index)];
    // As the pointer would: the mark shows what is under it.
    if (source_)
        person_.dragOver(*source_, *mark_);
    else
        person_.hover(*mark_);
    return true;
}

// Return: the marked image is picked up, or the picked one dropped on the
// marked image, as a drag with the mouse drops it.
bool KeyMark::pick(Form& form) {
    if (form_ != &form) return false;
    refresh();
    if (!mark_) return source_ != nullptr;
    if (!source_) {
        source_ = mark_;
        mark_ = nullptr;
        // The mark starts on the image level with the picked one.
        const int level = rowOf(form, source_);
        int best = -1;
        for (Image* image : candidates(form)) {
            const int distance = std::abs(rowOf(form, image) - level);
            if (best < 0 || distance < best) {
                best = distance;
                mark_ = image;
            }
        }
        if (mark_) person_.dragOver(*source_, *mark_);
        return true;
    }
    Image& target = *mark_;
    Image& source = *source_;
    reset();
    person_.drag(source, target);
    return true;
}

// Escape: the picked image is put back, or the mark goes.
bool KeyMark::back(Form& form) {
    if (form_ != &form || (!mark_ && !source_)) return false;
    if (source_) {
        mark_ = source_;
        source_ = nullptr;
    } else {
        mark_ = nullptr;
    }
    refresh();
    return true;
}

bool KeyMark::holds(const Form& form) {
    if (form_ != &form) return false;
    refresh();
    return mark_ || source_;
}

bool KeyMark::reaches(const Form& form) {
    if (holds(form)) return true;
    for (const auto& column : form.keyboardColumns())
        for (const Image* image : column)
            if (image->usable() && image->draggable()) return true;
    return false;
}

void KeyMark::refresh() {
    if (!form_) return;
    if (source_ && !Person::canDrag(*source_)) {
        source_ = nullptr;
        mark_ = nullptr;
    }
    if (mark_) {
        const auto images = candidates(*form_);
        if (std::find(images.begin(), images.end(), mark_) == images.end()) mark_ = nullptr;
    }
}

void KeyMark::forget(const Form& form) {
    if (form_ == &form) reset();
}

void KeyMark::reset() {
    form_ = nullptr;
    mark_ = nullptr;
    source_ = nullptr;
}

}  // namespace forms
