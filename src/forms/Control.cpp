// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Control.h"

#include "forms/Form.h"
#include "forms/Scheduler.h"

namespace forms {

// The switch has no default, so an enumerator without a case falls through to "control".
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return "label";
        case Kind::Button:
            return "button";
        case Kind::TextBox:
            return "text box";
        case Kind::ListBox:
            return "list box";
        case Kind::CheckBox:
            return "check box";
        case Kind::Image:
            return "image";
        case Kind::Shape:
            return "shape";
        case Kind::Line:
            return "line";
        case Kind::Frame:
            return "frame";
        case Kind::Timer:
            return "timer";
    }
    return "control";
}

// List boxes, images, shapes, lines and timers carry no text.
bool hasText(Kind kind) {
    return kind == Kind::Label || kind == Kind::Button || kind == Kind::TextBox ||
           kind == Kind::CheckBox || kind == Kind::Frame;
}

Control::Control(Form& form, Kind kind, std::string name)
    : form_(form), kind_(kind), name_(std::move(name)) {}

// Each property setter returns early when the value is unchanged, so the form is notified only of
// real changes.
void Control::changed(Prop prop) {
    form_.notify(*this, prop);
}

void Control::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The revision counts actual text changes only. For example, setting "10" twice in a row
    // raises it once.
    ++revision_;
    changed(Prop::Text);
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed(Prop::Visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed(Prop::Enabled);
}

void Control::setTooltip(std::string tooltip) {
    if (tooltip == tooltip_) return;
    tooltip_ = std::move(tooltip);
    changed(Prop::Tooltip);
}

void Control::setDraggable(bool draggable) {
    if (draggable == draggable_) return;
    draggable_ = draggable;
    changed(Prop::Draggable);
}

// The control is shown only if it, its form and every frame up its container chain are visible.
bool Control::shown() const {
    if (!visible_ || !form_.visible()) return false;
    for (const Control* frame = container_; frame; frame = frame->container())
        if (!frame->visible()) return false;
    return true;
}

// Both the flag and the kind must allow focus. A label with the flag set still never takes focus.
bool Control::takesFocus() const {
    return takesFocus_ && (kind_ == Kind::Button || kind_ == Kind::CheckBox ||
                           kind_ == Kind::TextBox || kind_ == Kind::ListBox);
}

std::string Control::pointerHelp() const {
    // An explicit tooltip always wins. whyDisabled is asked only for a disabled control with no
    // tooltip, and otherwise the empty tooltip is returned.
    if (!tooltip_.empty() || enabled_ || !whyDisabled) return tooltip_;
    return whyDisabled();
}

// An empty handler does nothing. A std::exception goes to the form's unhandled, and any other
// exception propagates.
void Control::guarded(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        form_.unhandled(error);
    }
}

void Control::click() {
    guarded(onClick);
}

void Control::mouseMove() {
    guarded(onMouseMove);
}

void TextBox::type(std::string text) {
    const bool differs = text != this->text();
    setText(std::move(text));
    // onChange fires only when the typed text differs from the old text.
    if (differs) guarded(onChange);
}

void CheckBox::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    changed(Prop::Checked);
}

void CheckBox::toggle() {
    // The state changes before the click, so the handler sees the new checked value.
    setChecked(!checked_);
    click();
}

void ListBox::addItem(std::string item) {
    items_.push_back(std::move(item));
    changed(Prop::Items);
}

void ListBox::clear() {
    items_.clear();
    changed(Prop::Items);
    setSelected(-1);
}

void ListBox::setSelected(int index) {
    // An out-of-range index becomes "no selection" rather than being refused. For example, 5 on
    // three items gives -1.
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == selected_) return;
    selected_ = index;
    changed(Prop::Selected);
}

bool ListBox::choose(int index) {
    // Unlike setSelected, an invalid index is refused here with no change and no click.
    if (index < 0 || index >= static_cast<int>(items_.size())) return false;
    setSelected(index);
    click();
    return true;
}

void Image::setPicture(PicturePtr picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    changed(Prop::Picture);
}

void Image::dragOver(Control& source) {
    if (onDragOver) guarded([&] { onDragOver(source); });
}

void Image::dragDrop(Control& source) {
    if (onDragDrop) guarded([&] { onDragDrop(source); });
}

Timer::Timer(Form& form, std::string name, int interval, bool enabled)
    : Control(form, Kind::Timer, std::move(name)), interval_(interval) {
    // The base version is called so that no restart runs while the timer is still being
    // constructed.
    Control::setEnabled(enabled);
}

Timer::~Timer() {
    // The timer detaches itself so that the scheduler keeps no reference to a destroyed timer.
    if (scheduler_) scheduler_->detach(*this);
}

void Timer::restart() {
    ++phase_;
    // A timer is due only when it is enabled, has a positive interval and has a scheduler;
    // otherwise due_ is -1. For example, now 2000 with interval 500 gives 2500. The phase
    // increments on every restart.
    due_ = (enabled() && interval_ > 0 && scheduler_) ? scheduler_->now() + interval_ : -1;
    if (scheduler_) {
        scheduler_->update(*this);
        scheduler_->changed();
    }
}

void Timer::setEnabled(bool enabled) {
    if (enabled == this->enabled()) return;
    Control::setEnabled(enabled);
    // Any change of the enabled state restarts the timer, so re-enabling counts a full interval
    // from now.
    restart();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    restart();
}

}  // namespace forms
