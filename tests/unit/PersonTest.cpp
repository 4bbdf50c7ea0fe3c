// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way a person acts on the windows: what can be acted on, what each
// action fires, what the keys press, and what the observer is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "forms/Person.h"
#include "forms/Scheduler.h"

namespace {

using forms::Action;
using forms::Refusal;
using Act = forms::Action::Kind;

// Nothing but the person fires a control's events: a test or a tool that
// could would skip the check whether a player can reach the control.
template <class T>
constexpr bool clickable = requires(T& c) {
    c.click();
};
template <class T>
constexpr bool movable = requires(T& c) {
    c.mouseMove();
};
template <class T>
constexpr bool typable = requires(T& c) {
    c.type("");
};
template <class T>
constexpr bool togglable = requires(T& c) {
    c.toggle();
};
template <class T>
constexpr bool choosable = requires(T& c) {
    c.choose(0);
};
template <class T>
constexpr bool droppable = requires(T& c, forms::Control& s) {
    c.dragDrop(s);
};
template <class T>
constexpr bool passable = requires(T& c, forms::Control& s) {
    c.dragOver(s);
};
// What the checks find where the firing is public.
struct Exposed {
    void click();
    void mouseMove();
    void type(std::string);
    void toggle();
    bool choose(int);
    void dragDrop(forms::Control&);
    void dragOver(forms::Control&);
};
static_assert(clickable<Exposed> && movable<Exposed> && typable<Exposed> && togglable<Exposed> &&
              choosable<Exposed> && droppable<Exposed> && passable<Exposed>);
static_assert(!clickable<forms::Button> && !clickable<forms::Label> && !movable<forms::Image>);
static_assert(!typable<forms::TextBox> && !togglable<forms::CheckBox>);
static_assert(!choosable<forms::ListBox> && !droppable<forms::Image> && !passable<forms::Image>);

// A window with one control of each kind a person acts on, each logging
// its events.
class Window : public forms::Form {
  public:
    Window()
        : forms::Form("window"),
          button(add<forms::Button>("button", "OK")),
          other(add<forms::Button>("other", "Zrušit")),
          frame(add<forms::Frame>("frame")),
          framed(add<forms::Label>("framed", "in the frame")),
          box(add<forms::TextBox>("box", "old")),
          list(add<forms::ListBox>("list")),
          check(add<forms::CheckBox>("check")),
          stack(add<forms::Image>("stack")),
          enemy(add<forms::Image>("enemy")) {
        // Putting the label inside the frame is what lets the hidden-frame case reach it: hiding
        // the frame refuses a click on the label.
        framed.setContainer(&frame);
        // Two items make 0 and 1 the only valid indices, so choosing 1 is the last item and
        // choosing 2 is past it.
        list.addItem("a");
        list.addItem("b");
        // Only stack can be dragged, so a drag starting from enemy is refused with NoDrag.
        stack.setDraggable(true);
        // Every control logs clicks and pointer moves by name. The handlers set afterwards for
        // check and list replace these generic ones.
        for (forms::Control* c : controls()) {
            c->onClick = [this, c] { log.push_back("click " + c->name()); };
            c->onMouseMove = [this, c] { log.push_back("move " + c->name()); };
        }
        // Logs the checked state as seen from inside onClick, so "click check true" shows the box
        // had already toggled when its click fired.
        check.onClick = [this] {
            log.push_back(std::string("click check ") + (check.checked() ? "true" : "false"));
        };
        // Logs the selection as seen from inside onClick. Choosing index 1 gives "click list 1",
        // which shows the choice is made before the click fires.
        list.onClick = [this] { log.push_back("click list " + std::to_string(list.selected())); };
        // Logs the box's text after a change, so typing "new" over "old" logs "change new".
        box.onChange = [this] { log.push_back("change " + box.text()); };
        // Both images log what passes over them and what is dropped on them, naming the target
        // first and the source after "by".
        for (forms::Image* image : {&stack, &enemy}) {
            image->onDragOver = [this, image](forms::Control& s) {
                log.push_back("over " + image->name() + " by " + s.name());
            };
            image->onDragDrop = [this, image](forms::Control& s) {
                log.push_back("drop " + image->name() + " by " + s.name());
            };
        }
        // Return presses this button; Escape and, unless quits is set, the close box press the
        // cancel control.
        setDefaultButton(button);
        setCancelControl(other);
    }

    // The close-box case sets quits to make the close box ask to quit instead of pressing the
    // cancel control.
    bool closeBoxQuits() const override { return quits; }
    // Quitting is only logged here, so the test can see the quit happen.
    void quit() override { log.push_back("quit"); }

    forms::Button& button;
    forms::Button& other;
    forms::Frame& frame;
    forms::Label& framed;
    forms::TextBox& box;
    forms::ListBox& list;
    forms::CheckBox& check;
    forms::Image& stack;
    forms::Image& enemy;
    bool quits = false;
    std::vector<std::string> log;
};

// Writes into the window's own log, so one list shows where the observer's notices fall relative
// to the events fired.
class Watcher : public forms::PersonObserver {
  public:
    explicit Watcher(std::vector<std::string>& log) : log_(log) {}
    void acting(const Action& a) override { log_.push_back("acting " + name(a)); }
    void acted(const Action& a) override { log_.push_back("acted " + name(a)); }

  private:
    static std::string name(const Action& a) {
        // A Quit action has no control, so its notices carry the form's name, "window".
        return a.control ? a.control->name() : a.form->name();
    }
    std::vector<std::string>& log_;
};

// An action; its window is the control's unless given.
Action action(Act kind, forms::Control* control, forms::Control* target = nullptr,
              forms::Form* form = nullptr, std::string text = {}, int index = -1) {
    Action a;
    a.kind = kind;
    a.control = control;
    a.target = target;
    // When no form is given, the control must not be null, because it is dereferenced here. This
    // is why the Quit case passes the form explicitly.
    a.form = form ? form : &control->form();
    a.text = std::move(text);
    a.index = index;
    return a;
}

// The observer is told of an action only when it happens, around what it fires.
std::vector<std::string> around(const std::string& name, std::vector<std::string> fired) {
    // For example, around("button", {"click button"}) gives {"acting button", "click button",
    // "acted button"}.
    fired.insert(fired.begin(), "acting " + name);
    fired.push_back("acted " + name);
    return fired;
}

TEST(Person, AnActionHappensOnlyWhereAPersonCouldDoIt) {
    using Make = std::function<Action(Window&)>;
    // Each case may change the window before building its action. A refused case expects an empty
    // log: nothing fires and the observer hears nothing.
    const struct {
        const char* what;
        Make make;
        Refusal refusal;
        std::vector<std::string> log;
    } cases[] = {
        {"a click", [](Window& w) { return action(Act::Click, &w.button); }, Refusal::None,
         around("button", {"click button"})},
        {"a disabled button",
         [](Window& w) {
             w.button.disable();
             return action(Act::Click, &w.button);
         },
         Refusal::Disabled,
         {}},
        {"a label in a hidden frame",
         [](Window& w) {
             w.frame.hide();
             return action(Act::Click, &w.framed);
         },
         Refusal::Hidden,
         {}},
        {"a pointer's move in a hidden window",
         [](Window& w) {
             w.hide();
             return action(Act::Hover, &w.button);
         },
         Refusal::Hidden,
         {}},
        {"a pointer's move", [](Window& w) { return action(Act::Hover, &w.framed); }, Refusal::None,
         around("framed", {"move framed"})},
        {"a check box toggles before its click",
         [](Window& w) { return action(Act::Click, &w.check); }, Refusal::None,
         around("check", {"click check true"})},
        {"typing", [](Window& w) { return action(Act::Type, &w.box, nullptr, &w, "new"); },
         Refusal::None, around("box", {"change new"})},
        {"typing in a disabled box",
         [](Window& w) {
             w.box.disable();
             return action(Act::Type, &w.box, nullptr, &w, "new");
         },
         Refusal::Disabled,
         {}},
        {"the last item",
         [](Window& w) { return action(Act::Choose, &w.list, nullptr, &w, {}, 1); }, Refusal::None,
         around("list", {"click list 1"})},
        {"an item past the last",
         [](Window& w) { return action(Act::Choose, &w.list, nullptr, &w, {}, 2); },
         Refusal::NoItem,
         {}},
        {"no item",
         [](Window& w) { return action(Act::Choose, &w.list, nullptr, &w, {}, -1); },
         Refusal::NoItem,
         {}},
        {"an item of a disabled list",
         [](Window& w) {
             w.list.disable();
             return action(Act::Choose, &w.list, nullptr, &w, {}, 0);
         },
         Refusal::Disabled,
         {}},
        {"a drop passes over its target first",
         [](Window& w) { return action(Act::Drag, &w.stack, &w.enemy); }, Refusal::None,
         around("stack", {"over enemy by stack", "drop enemy by stack"})},
        {"a drag of what cannot be dragged",
         [](Window& w) { return action(Act::Drag, &w.enemy, &w.stack); },
         Refusal::NoDrag,
         {}},
        {"a drag of a disabled image",
         [](Window& w) {
             w.stack.disable();
             return action(Act::Drag, &w.stack, &w.enemy);
         },
         Refusal::NoDrag,
         {}},
        {"a drop on a hidden image",
         [](Window& w) {
             w.enemy.hide();
             return action(Act::Drag, &w.stack, &w.enemy);
         },
         Refusal::NoDrag,
         {}},
        {"a drop on a button",
         [](Window& w) { return action(Act::Drag, &w.stack, &w.button); },
         Refusal::NoDrag,
         {}},
        {"a drag passing over", [](Window& w) { return action(Act::DragOver, &w.stack, &w.enemy); },
         Refusal::None, around("stack", {"over enemy by stack"})},
        {"the keys that quit", [](Window& w) { return action(Act::Quit, nullptr, nullptr, &w); },
         Refusal::None, around("window", {"quit"})},
    };
    // Each case gets a fresh scheduler and window, so a disable or hide from one case cannot reach
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Scheduler scheduler;
        Window window;
        window.load(scheduler);
        // Shown before make runs, so a case that hides the window or a frame overrides this show.
        window.show();
        const Action action = c.make(window);
        // The watcher is attached only after make, so it can hear only what act itself does.
        forms::Person person;
        Watcher watcher(window.log);
        person.addObserver(&watcher);
        // The static refusal must match the case. The log check further down also proves that
        // asking for the refusal fires nothing.
        EXPECT_EQ(forms::Person::refusal(action), c.refusal);
        // act reports success exactly when nothing refuses the action.
        EXPECT_EQ(person.act(action), c.refusal == Refusal::None);
        EXPECT_EQ(window.log, c.log);
    }
}

// Return presses the default button and Escape the cancel control, each
// only when it could be clicked; the close box does what Escape does, or
// asks to quit where the window says so. Each press is a click the observer
// sees.
TEST(Person, KeysPressWhatAPersonCouldClick) {
    // Each case presses keys through the person on a freshly shown window and expects the same log
    // that clicking would give, including the observer's notices.
    const struct {
        const char* what;
        std::function<void(forms::Person&, Window&)> press;
        std::vector<std::string> log;
    } cases[] = {
        {"Return", [](forms::Person& p, Window& w) { p.pressReturn(w); },
         around("button", {"click button"})},
        {"Return on a disabled default button",
         [](forms::Person& p, Window& w) {
             // A disabled default button makes Return do nothing at all, with no notice to the
             // observer either.
             w.button.disable();
             p.pressReturn(w);
         },
         {}},
        {"Escape", [](forms::Person& p, Window& w) { p.pressEscape(w); },
         around("other", {"click other"})},
        {"Escape on a hidden cancel control",
         [](forms::Person& p, Window& w) {
             // A hidden cancel control makes Escape do nothing.
             w.other.hide();
             p.pressEscape(w);
         },
         {}},
        {"the close box", [](forms::Person& p, Window& w) { p.pressCloseBox(w); },
         around("other", {"click other"})},
        {"the close box of a window that quits",
         [](forms::Person& p, Window& w) {
             // When the window quits on its close box, the press becomes a Quit on the window
             // instead of a click on the cancel control.
             w.quits = true;
             p.pressCloseBox(w);
         },
         around("window", {"quit"})},
    };
    // Fresh state for each case, as in the test above.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Scheduler scheduler;
        Window window;
        window.load(scheduler);
        window.show();
        forms::Person person;
        Watcher watcher(window.log);
        person.addObserver(&watcher);
        c.press(person, window);
        EXPECT_EQ(window.log, c.log);
    }
}

}  // namespace
