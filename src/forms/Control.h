// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Controls of a headless form: labels, buttons, text boxes, list boxes, check
// boxes, images, decorative shapes, lines and frames, and timers. Each control
// keeps the state a player can see (caption, visibility, enabled state, ...) and
// the handlers the game attaches to its events. A control never draws itself;
// the form's observer (the Qt front end) mirrors it on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/Picture.h"

namespace forms {

class Form;
class Scheduler;

enum class Kind { Label, Button, TextBox, ListBox, CheckBox, Image, Shape, Line, Frame, Timer };

const char* kindName(Kind kind);
// Whether a control of the kind has a text a person reads: the caption of a
// label, button, check box or frame, the text of a text box.
bool hasText(Kind kind);

// What changed on a control, for the observer.
enum class Prop { Visible, Enabled, Text, Tooltip, Picture, Items, Selected, Checked, Draggable };

class Control {
  public:
    Control(Form& form, Kind kind, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Form& form() { return form_; }
    const Form& form() const { return form_; }
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // The caption of a label, button, check box or frame; the text of a text box.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Counts the changes of the text.
    std::uint64_t revision() const { return revision_; }

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(std::string tooltip);

    // Automatic drag mode: pressing the mouse on the control and moving it
    // drags the control, and releasing it over an image drops it there.
    // Images and labels are dragged this way.
    bool draggable() const { return draggable_; }
    void setDraggable(bool draggable);

    // Whether the keyboard's focus can rest on it: buttons, check boxes,
    // text boxes and lists, unless the window says otherwise (a list that
    // only shows).
    bool takesFocus() const;
    void setTakesFocus(bool takes) { takesFocus_ = takes; }

    // A free text the game keeps on the control (a marker, a mode).
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // The frame this control sits in, if any; hiding the frame hides it too.
    const Control* container() const { return container_; }
    void setContainer(Control* frame) { container_ = frame; }

    // Visible on screen: the control, every frame around it and its window.
    bool shown() const;
    // A person can act on it: shown and enabled.
    bool usable() const { return shown() && enabled(); }

    // Why a person cannot use the control while it is disabled, said by the
    // rules of the game (empty: no reason worth saying). Asked when the
    // pointer rests on the disabled control and the game gave it no tooltip.
    std::function<std::string()> whyDisabled;
    // What resting the pointer on the control shows: its tooltip, or, while
    // it is disabled and has none, why the rules keep it so.
    std::string pointerHelp() const;

    // Events a person raises, the game's handlers. Only forms::Person fires
    // them, once it has checked that a person can reach the control.
    std::function<void()> onClick;
    std::function<void()> onMouseMove;

  protected:
    friend class Person;
    void click();
    void mouseMove();
    // Runs a handler of this control; an error it lets out goes to the form.
    void guarded(const std::function<void()>& handler);
    void changed(Prop prop);

  private:
    Form& form_;
    Kind kind_;
    std::string name_;
    std::string text_;
    std::string tooltip_;
    std::string tag_;
    std::uint64_t revision_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool draggable_ = false;
    bool takesFocus_ = true;
    Control* container_ = nullptr;
};

class Label : public Control {
  public:
    Label(Form& form, std::string name) : Control(form, Kind::Label, std::move(name)) {}
};

class Button : public Control {
  public:
    Button(Form& form, std::string name) : Control(form, Kind::Button, std::move(name)) {}
};

class TextBox : public Control {
  public:
    TextBox(Form& form, std::string name) : Control(form, Kind::TextBox, std::move(name)) {}
    std::function<void()> onChange;
    // The button Return presses while the box has the focus, if not the
    // window's default button.
    Button* submits = nullptr;

  private:
    friend class Person;
    // A person replaces the whole text.
    void type(std::string text);
};

class CheckBox : public Control {
  public:
    CheckBox(Form& form, std::string name) : Control(form, Kind::CheckBox, std::move(name)) {}
    bool checked() const { return checked_; }
    void setChecked(bool checked);

  private:
    friend class Person;
    // A person clicks the box: it toggles, then its click handler runs.
    void toggle();

    bool checked_ = false;
};

class ListBox : public Control {
  public:
    ListBox(Form& form, std::string name) : Control(form, Kind::ListBox, std::move(name)) {}
    const std::vector<std::string>& items() const { return items_; }
    void addItem(std::string item);
    void clear();
    int selected() const { return selected_; }
    void setSelected(int index);

  private:
    friend class Person;
    // A person clicks item `index`: it becomes selected, then the click handler
    // runs. Returns false when there is no such item.
    bool choose(int index);

    std::vector<std::string> items_;
    int selected_ = -1;
};

class Image : public Control {
  public:
    Image(Form& form, std::string name) : Control(form, Kind::Image, std::move(name)) {}

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);
    // The picture shown while this image is dragged.
    const PicturePtr& dragIcon() const { return dragIcon_; }
    void setDragIcon(PicturePtr picture) { dragIcon_ = std::move(picture); }

    // Something a person dragged is over the image, or dropped on it.
    std::function<void(Control& source)> onDragDrop;
    std::function<void(Control& source)> onDragOver;

  private:
    friend class Person;
    void dragOver(Control& source);
    void dragDrop(Control& source);

    PicturePtr picture_;
    PicturePtr dragIcon_;
};

class Shape : public Control {
  public:
    Shape(Form& form, std::string name) : Control(form, Kind::Shape, std::move(name)) {}
};

class Line : public Control {
  public:
    Line(Form& form, std::string name) : Control(form, Kind::Line, std::move(name)) {}
};

class Frame : public Control {
  public:
    Frame(Form& form, std::string name) : Control(form, Kind::Frame, std::move(name)) {}
};

// A timer fires its handler every `interval` milliseconds of the scheduler's
// clock while it is enabled and its form exists.
class Timer : public Control {
  public:
    Timer(Form& form, std::string name, int interval, bool enabled);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int ms);
    void setEnabled(bool enabled) override;

    std::function<void()> onTimer;
    // Fires the handler once, now, as the scheduler does when the timer
    // falls due.
    void fire() { guarded(onTimer); }

  private:
    friend class Scheduler;
    void restart();

    int interval_;
    Scheduler* scheduler_ = nullptr;  // set once the form exists
    std::uint64_t order_ = 0;         // creation order among all timers
    std::size_t slot_ = 0;            // its place in the scheduler's arrays
    std::int64_t due_ = -1;           // next firing, -1 for none
    std::uint64_t phase_ = 0;         // bumped whenever the phase restarts
    bool running_ = false;            // its handler is on the stack
};

}  // namespace forms
