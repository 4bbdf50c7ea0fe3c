// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A headless window: a name, a caption, a visible flag and its controls by name.
// A form is constructed with its controls at their design-time values; it
// *exists* for the game once it has been loaded, which starts its timers and
// runs its Form_Load. Forms are never unloaded: they are only hidden and shown.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Control.h"

namespace forms {

class Scheduler;

// The screen's side of a form (the Qt front end). Told of every change.
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(Control& control, Prop prop) = 0;
    virtual void formVisibilityChanged(Form& form) = 0;
    // A visible form was shown again: bring it to the front.
    virtual void formRaised(Form& form) = 0;
    // What the window draws of its own beside its controls (the chart of
    // the game's history) changed: draw it anew.
    virtual void formRedrawn(Form& /*form*/) {}
    // The keyboard's focus moved to another control of the form.
    virtual void focusChanged(Form& /*form*/) {}
};

// A lookup of a control by a name the form does not have, or of the wrong kind.
class NoSuchControl : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Form {
  public:
    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& name() const { return name_; }

    // The window's title line.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    bool loaded() const { return loaded_; }
    // Starts the timers on the scheduler's clock, then runs Form_Load. Once.
    void load(Scheduler& scheduler);

    bool visible() const { return visible_; }
    // Show: make visible and bring to the front. Requires a loaded form.
    void show();
    void hide();
    void setVisible(bool visible);

    // Lookup by the game's control names; throws NoSuchControl on a wrong
    // name or kind.
    Control& control(std::string_view name) const;
    Control* find(std::string_view name) const;
    Label& label(std::string_view name) const { return typed<Label>(name, Kind::Label); }
    Button& button(std::string_view name) const { return typed<Button>(name, Kind::Button); }
    TextBox& textBox(std::string_view name) const { return typed<TextBox>(name, Kind::TextBox); }
    ListBox& listBox(std::string_view name) const { return typed<ListBox>(name, Kind::ListBox); }
    CheckBox& checkBox(std::string_view name) const {
        return typed<CheckBox>(name, Kind::CheckBox);
    }
    Image& image(std::string_view name) const { return typed<Image>(name, Kind::Image); }
    Timer& timer(std::string_view name) const { return typed<Timer>(name, Kind::Timer); }

    // In the order they were added.
    const std::vector<Control*>& controls() const { return order_; }

    // A handler of this form failed with an error nobody caught. The game
    // reports it to the players; the program goes on.
    virtual void unhandled(const std::exception& error);

    // The keyboard and the window's close box (forms::Person presses them).
    // Return presses the window's default button and Escape clicks its
    // escape control, each only when a person could click it; the close box
    // does what Escape does unless the window asks to quit. A text box may
    // name the button that Return presses while the box has the focus
    // (TextBox::submits).
    Button* defaultButton() const { return default_; }
    void setDefaultButton(Button& button) { default_ = &button; }
    Control* cancelControl() const { return cancel_; }
    void setCancelControl(Control& control) { cancel_ = &control; }
    // What Escape clicks: the cancel control, unless the window says otherwise.
    virtual Control* escapeControl() const { return cancel_; }
    // Whether the close box asks to end the program rather than do what
    // Escape does.
    virtual bool closeBoxQuits() const { return false; }
    // The images the arrows step through (forms::KeyMark), column by column
    // as the window shows them, each from the top: by default one column
    // of every image, in the order they were added.
    virtual std::vector<std::vector<Image*>> keyboardColumns() const;

    // The control with the keyboard's focus (nullptr: the window itself).
    // A click, typing or a choice puts it on the control acted on; a window
    // that comes up has it on its first text box whose Return is the
    // window's, else on its default button (else where it was); a control
    // that leaves the person's reach with it hands it on the same way; Tab
    // moves it on to the next control that takes it, in the order of the
    // controls, Shift+Tab back. Return presses the button it is on, or the
    // button of the text box it is on (forms::Person).
    Control* focus() const { return focus_; }
    void setFocus(Control* control);
    void moveFocus(int step);

    FormObserver* observer() const { return observer_; }
    void setObserver(FormObserver* observer) { observer_ = observer; }
    void notify(Control& control, Prop prop);
    // What the window draws of its own changed (FormObserver::formRedrawn).
    void redraw();

    // Counts the changes of what the window shows: of its controls, of its
    // visibility and of what it draws of its own.
    std::uint64_t changes() const { return changes_; }

  protected:
    friend class Person;
    virtual void Form_Load() {}
    // What the keys that quit do in this window; by default nothing.
    virtual void quit() {}

    // Adds a control; `text` is its design-time caption or text.
    template <class T, class... Args>
    T& add(std::string name, std::string text = {}, Args&&... args) {
        auto control = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
        T& ref = *control;
        if (!text.empty()) ref.setText(std::move(text));
        insert(std::move(control));
        return ref;
    }
    Timer& addTimer(std::string name, int interval, bool enabled);

  private:
    template <class T>
    T& typed(std::string_view name, Kind kind) const {
        Control& c = control(name);
        if (c.kind() != kind)
            throw NoSuchControl(name_ + "." + std::string(name) + " is a " + kindName(c.kind()) +
                                ", not a " + kindName(kind));
        return static_cast<T&>(c);
    }
    void insert(std::unique_ptr<Control> control);
    // Where the focus goes as the window comes up, or leaves a control.
    void focusFirst();

    std::string name_;
    std::string caption_;
    bool loaded_ = false;
    bool visible_ = false;
    std::uint64_t changes_ = 0;
    FormObserver* observer_ = nullptr;
    Button* default_ = nullptr;
    Control* cancel_ = nullptr;
    Control* focus_ = nullptr;
    // The controls in the order they were added. A window has a few dozen,
    // and they are looked up by name rarely (the screen, the scenario
    // runner), so a list serves better than a map.
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
};

}  // namespace forms
