// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The person at the screen: the one way a click, typing, a list choice, a
// drag, a pointer's move or a key reaches the windows. Whoever passes a
// person's input on (the Qt front end, the scenario runner) calls it; it
// decides whether the input can reach its control (shown, enabled, the item
// there, the control draggable), fires the control's events, and tells its
// observer (the recorder of a game) what was done.
#pragma once

#include <string>
#include <vector>

#include "forms/KeyMark.h"

namespace forms {

class Control;
class Form;
class ListBox;
class TextBox;

// One thing a person does.
struct Action {
    enum class Kind {
        Click,     // a button, label, image, frame, text box or list box; a check box toggles
        Type,      // a text box's whole text replaced by `text`
        Choose,    // item `index` of a list box clicked
        Drag,      // `control` dragged onto `target` and released there
        DragOver,  // `control`, being dragged, passes over `target`
        Hover,     // the pointer moves over `control`
        Quit,      // the keys that quit, or a close box that asks to quit, in `form`
        Help,      // the help key in `form`: the players' guide, the screen's own window
        Focus,     // Tab (`index` 1) or Shift+Tab (-1) in `form`: the keyboard's focus moves
        Key,       // a key of the mark of dragging by keys, Person::Key in `index` (KeyMark)
    };
    Kind kind = Kind::Click;
    Control* control = nullptr;  // acted on; the control dragged
    Control* target = nullptr;   // where a drag goes
    Form* form = nullptr;        // the window acted in
    std::string text;            // what is typed
    int index = -1;              // the item chosen
};

// Why an action does nothing.
enum class Refusal {
    None,      // it happens
    Hidden,    // the control, a frame around it or its window is hidden
    Disabled,  // the control is disabled
    NoItem,    // the list has no such item
    NoDrag,    // the dragged control cannot be dragged, or the target takes no drop
};

// Told of every action that happens, before and after its events fire.
// Actions may nest: keys press buttons, and a person may act while a box
// waits. A person may have several observers (the journal of the game, a
// recording, the history of the game), told in the order they were added.
class PersonObserver {
  public:
    virtual ~PersonObserver() = default;
    virtual void acting(const Action& action) = 0;
    virtual void acted(const Action& action) = 0;
};

class Person {
  public:
    // Why the action would do nothing; Refusal::None when it happens.
    static Refusal refusal(const Action& action);
    // Whether a person can take hold of `control` and drag it.
    static bool canDrag(const Control& control);

    // Carries out the action when it can happen; false when it does nothing.
    bool act(const Action& action);
    bool click(Control& control);
    bool type(TextBox& box, std::string text);
    bool choose(ListBox& list, int index);
    bool drag(Control& source, Control& target);
    bool dragOver(Control& source, Control& target);
    bool hover(Control& control);

    // Keys on a window. Return presses the focused button (Form::focus), or
    // the focused text box's button, else the window's default button; Escape
    // clicks what the window's Escape clicks (its cancel control), each only
    // when it could be clicked; the close box does what Escape does, unless
    // the window asks to quit; the keys that quit ask whether to end the game.
    void pressReturn(Form& form);
    void pressEscape(Form& form);
    void pressCloseBox(Form& form);
    void pressQuit(Form& form);
    // Any of those keys; the help key opens the players' guide, which is
    // the screen's own: nothing of the game changes. The arrows move the
    // mark of dragging by keys (forms::KeyMark); while a mark is on the
    // window, Return and Escape are its.
    enum class Key { Return, Escape, Quit, Help, CloseBox, Up, Down, Left, Right, Tab, Backtab };
    void press(Form& form, Key key);
    KeyMark& keyMark() { return keyMark_; }
    const KeyMark& keyMark() const { return keyMark_; }

    void addObserver(PersonObserver* observer);
    void removeObserver(PersonObserver* observer);
    bool observedBy(const PersonObserver* observer) const;

  private:
    void fire(const Action& action);
    // A key of the mark (KeyMark) as the person's action, and its work.
    void pressMarkKey(Form& form, Key key);
    void markKeyDoes(Form& form, Key key);

    std::vector<PersonObserver*> observers_;
    KeyMark keyMark_{*this};
};

}  // namespace forms
