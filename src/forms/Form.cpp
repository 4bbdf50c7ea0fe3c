// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Form.h"

#include <algorithm>

#include "forms/Scheduler.h"

namespace forms {

Form::Form(std::string name) : name_(std::move(name)), caption_(name_) {
    // Room for the controls of most windows, so that adding them does not
    // move the lists again and again.
    order_.reserve(64);
    owned_.reserve(64);
}

Form::~Form() = default;

// The names of a window's controls are fixed by its class; that they differ
// is checked once for every window by the tests, not each time a window is
// made.
void Form::insert(std::unique_ptr<Control> control) {
    order_.push_back(control.get());
    owned_.push_back(std::move(control));
}

Timer& Form::addTimer(std::string name, int interval, bool enabled) {
    auto timer = std::make_unique<Timer>(*this, std::move(name), interval, enabled);
    Timer& ref = *timer;
    insert(std::move(timer));
    return ref;
}

void Form::load(Scheduler& scheduler) {
    if (loaded_) return;
    loaded_ = true;
    for (Control* c : order_)
        if (c->kind() == Kind::Timer) scheduler.attach(static_cast<Timer&>(*c));
    Form_Load();
}

void Form::show() {
    if (!visible_) {
        setVisible(true);
    } else if (observer_) {
        observer_->formRaised(*this);
    }
}

void Form::hide() {
    setVisible(false);
}

void Form::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    ++changes_;
    if (visible_) focusFirst();
    if (observer_) observer_->formVisibilityChanged(*this);
}

Control* Form::find(std::string_view name) const {
    for (Control* c : order_)
        if (c->name() == name) return c;
    return nullptr;
}

Control& Form::control(std::string_view name) const {
    if (Control* c = find(name)) return *c;
    throw NoSuchControl(name_ + " has no control " + std::string(name));
}

void Form::unhandled(const std::exception&) {}

std::vector<std::vector<Image*>> Form::keyboardColumns() const {
    std::vector<Image*> images;
    for (Control* c : order_)
        if (c->kind() == Kind::Image) images.push_back(static_cast<Image*>(c));
    return {images};
}

void Form::notify(Control& control, Prop prop) {
    ++changes_;
    // The focus leaves a control out of reach (its frame hidden too).
    if (visible_ && focus_ && (prop == Prop::Visible || prop == Prop::Enabled) &&
        !focus_->usable()) {
        focusFirst();
        if (focus_ && !focus_->usable()) setFocus(nullptr);
    }
    if (observer_) observer_->controlChanged(control, prop);
}

void Form::setFocus(Control* control) {
    if (control == focus_) return;
    // Not counted among the changes of what the window shows: the programs
    // that play the game see no focus, and every move of it comes from an
    // action a record keeps anyway.
    focus_ = control;
    if (observer_) observer_->focusChanged(*this);
}

void Form::focusFirst() {
    for (Control* c : order_) {
        if (c->kind() != Kind::TextBox || !c->usable() || !c->takesFocus()) continue;
        const Button* submits = static_cast<const TextBox*>(c)->submits;
        if (!submits || submits == default_) return setFocus(c);
    }
    if (default_ && default_->usable() && default_->takesFocus()) setFocus(default_);
}

void Form::moveFocus(int step) {
    const auto n = static_cast<long>(order_.size());
    if (n == 0) return;
    const auto at = std::find(order_.begin(), order_.end(), focus_);
    long index = at == order_.end() ? (step > 0 ? -1 : n) : at - order_.begin();
    for (long i = 0; i < n; ++i) {
        index = (index + step + n) % n;
        Control* c = order_[static_cast<std::size_t>(index)];
        if (c->takesFocus() && c->usable()) return setFocus(c);
    }
}

void Form::redraw() {
    ++changes_;
    if (observer_) observer_->formRedrawn(*this);
}

}  // namespace forms
