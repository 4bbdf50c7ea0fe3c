// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Person.h"

#include <algorithm>
#include <exception>

#include "forms/Control.h"
#include "forms/Form.h"

namespace forms {

namespace {

// On screen and enabled, or why not.
Refusal reach(const Control& control) {
    if (!control.shown()) return Refusal::Hidden;
    if (!control.enabled()) return Refusal::Disabled;
    return Refusal::None;
}

// Something dragged is over `target`, or dropped there: an image on the
// screen takes it.
bool takesDrop(const Control& target) {
    return target.kind() == Kind::Image && target.shown();
}

}  // namespace

bool Person::canDrag(const Control& control) {
    return control.usable() && control.draggable();
}

Refusal Person::refusal(const Action& action) {
    switch (action.kind) {
        case Action::Kind::Click:
        case Action::Kind::Type:
        case Action::Kind::Hover:
            return reach(*action.control);
        case Action::Kind::Choose: {
            if (const Refusal r = reach(*action.control); r != Refusal::None) return r;
            const auto& list = static_cast<const ListBox&>(*action.control);
            if (action.index < 0 || action.index >= static_cast<int>(list.items().size()))
                return Refusal::NoItem;
            return Refusal::None;
        }
        case Action::Kind::Drag:
        case Action::Kind::DragOver:
            return canDrag(*action.control) && takesDrop(*action.target) ? Refusal::None
                                                                         : Refusal::NoDrag;
        case Action::Kind::Quit:
        case Action::Kind::Help:
        case Action::Kind::Focus:
        case Action::Kind::Key:
            return action.form->visible() ? Refusal::None : Refusal::Hidden;
    }
    return Refusal::None;
}

bool Person::act(const Action& action) {
    if (refusal(action) != Refusal::None) return false;
    // A click, typing or a choice puts the keyboard's focus on the control,
    // as the mouse's press does, before its events fire.
    const bool focuses = action.kind == Action::Kind::Click || action.kind == Action::Kind::Type ||
                         action.kind == Action::Kind::Choose;
    if (focuses && action.control->takesFocus()) action.form->setFocus(action.control);
    // An observer may leave while it is told; the others are told still.
    const std::vector<PersonObserver*> observers = observers_;
    for (PersonObserver* observer : observers)
        if (observedBy(observer)) observer->acting(action);
    fire(action);
    for (PersonObserver* observer : observers)
        if (observedBy(observer)) observer->acted(action);
    return true;
}

void Person::addObserver(PersonObserver* observer) {
    if (observer && !observedBy(observer)) observers_.push_back(observer);
}

void Person::removeObserver(PersonObserver* observer) {
    std::erase(observers_, observer);
}

bool Person::observedBy(const PersonObserver* observer) const {
    return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
}

void Person::fire(const Action& action) {
    // The guide is the screen's: nothing of the game changes.
    if (action.kind == Action::Kind::Help) return;
    if (action.kind == Action::Kind::Focus) return action.form->moveFocus(action.index);
    if (action.kind == Action::Kind::Key) return markKeyDoes(*action.form, Key(action.index));
    if (action.kind == Action::Kind::Quit) {
        // Asked of a window, not of a control.
        try {
            action.form->quit();
        } catch (const std::exception& error) {
            action.form->unhandled(error);
        }
        return;
    }
    Control& control = *action.control;
    switch (action.kind) {
        case Action::Kind::Click:
            if (control.kind() == Kind::CheckBox)
                static_cast<CheckBox&>(control).toggle();
            else
                control.click();
            break;
        case Action::Kind::Type:
            static_cast<TextBox&>(control).type(action.text);
            break;
        case Action::Kind::Choose:
            static_cast<ListBox&>(control).choose(action.index);
            break;
        case Action::Kind::Drag: {
            // A drag passes over its target before it is released there.
            auto& target = static_cast<Image&>(*action.target);
            target.dragOver(control);
            target.dragDrop(control);
            break;
        }
        case Action::Kind::DragOver:
            static_cast<Image&>(*action.target).dragOver(control);
            break;
        case Action::Kind::Hover:
            control.mouseMove();
            break;
        case Action::Kind::Quit:
        case Action::Kind::Help:
        case Action::Kind::Focus:
        case Action::Kind::Key:
            break;
    }
}

bool Person::click(Control& control) {
    return act({Action::Kind::Click, &control, nullptr, &control.form(), {}, -1});
}

bool Person::type(TextBox& box, std::string text) {
    return act({Action::Kind::Type, &box, nullptr, &box.form(), std::move(text), -1});
}

bool Person::choose(ListBox& list, int index) {
    return act({Action::Kind::Choose, &list, nullptr, &list.form(), {}, index});
}

bool Person::drag(Control& source, Control& target) {
    return act({Action::Kind::Drag, &source, &target, &source.form(), {}, -1});
}

bool Person::dragOver(Control& source, Control& target) {
    return act({Action::Kind::DragOver, &source, &target, &source.form(), {}, -1});
}

bool Person::hover(Control& control) {
    return act({Action::Kind::Hover, &control, nullptr, &control.form(), {}, -1});
}

// Return presses the button with the focus, or the button of the text box
// with the focus, else the window's default button.
void Person::pressReturn(Form& form) {
    Control* focus = form.focus();
    Button* button = form.defaultButton();
    if (focus && focus->usable() && focus->kind() == Kind::Button)
        button = static_cast<Button*>(focus);
    else if (focus && focus->usable() && focus->kind() == Kind::TextBox &&
             static_cast<TextBox*>(focus)->submits)
        button = static_cast<TextBox*>(focus)->submits;
    if (button) click(*button);
}

void Person::pressEscape(Form& form) {
    if (Control* control = form.escapeControl()) click(*control);
}

void Person::press(Form& form, Key key) {
    switch (key) {
        case Key::Return:
        case Key::Escape:
            // While the mark is on the window, they are its.
            if (keyMark_.holds(form)) return pressMarkKey(form, key);
            return key == Key::Return ? pressReturn(form) : pressEscape(form);
        case Key::Quit:
            return pressQuit(form);
        case Key::CloseBox:
            return pressCloseBox(form);
        case Key::Help:
            act({Action::Kind::Help, nullptr, nullptr, &form, {}, -1});
            return;
        case Key::Tab:
        case Key::Backtab:
            act({Action::Kind::Focus, nullptr, nullptr, &form, {}, key == Key::Tab ? 1 : -1});
            return;
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            // An arrow where there is nothing to mark is no action.
            if (keyMark_.reaches(form)) pressMarkKey(form, key);
            return;
    }
}

void Person::pressMarkKey(Form& form, Key key) {
    act({Action::Kind::Key, nullptr, nullptr, &form, {}, static_cast<int>(key)});
}

// What a key of the mark does.
void Person::markKeyDoes(Form& form, Key key) {
    if (key == Key::Return)
        keyMark_.pick(form);
    else if (key == Key::Escape)
        keyMark_.back(form);
    else
        keyMark_.move(form, key == Key::Up || key == Key::Left ? -1 : +1);
}

void Person::pressCloseBox(Form& form) {
    if (form.closeBoxQuits())
        pressQuit(form);
    else
        pressEscape(form);
}

void Person::pressQuit(Form& form) {
    act({Action::Kind::Quit, nullptr, nullptr, &form, {}, -1});
}

}  // namespace forms
