// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one link between the game's headless windows and the widgets on the
// screen. The binder follows every window that comes into existence; the
// first time one is shown it makes its view (Views.h), finds the widget of
// every control by the control's name, copies the window's whole state into
// the widgets and from then on mirrors every change. A window never shown
// has no widgets; its timers and rules run all the same, in the game. A
// window shown once (its view's property "once", the splash) lets its
// widgets go when it hides, and would be made and bound anew should it show
// again. The other way, it hands a person's clicks, typing, list choices, mouse moves
// and keys over to the game's person, which runs the game's handlers.
// Nothing of the game's rules is here.
//
// Where the windows stand is the arrangement's (Arrangement.h); dragging
// with the mouse is PointerDrag's, and the battle by keys KeyboardBattle's.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "forms/Form.h"
#include "qt/Ahead.h"
#include "qt/Arrangement.h"
#include "qt/GuideWindow.h"
#include "qt/KeyboardBattle.h"
#include "qt/PointerDrag.h"

class QCheckBox;
class QKeyEvent;

namespace game {
class Game;
}

namespace front {

class FormWindow;

class Binder : public QObject, public forms::FormObserver {
  public:
    // Follows every window of `game` from now on, and those that already
    // exist; each is bound when it is first shown, the first time where
    // `remembered` says it stood (a continued game's windows), if it does.
    explicit Binder(game::Game& game, WindowPlaces remembered = {});
    ~Binder() override;
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // Makes and binds the window of `form` (once), shown or not. Throws
    // std::logic_error when its view lacks the widget of a control or has one
    // of the wrong kind.
    void bind(forms::Form& form);

    // Builds the window of the game's window `name` ahead, hidden (Ahead.h):
    // made, bound, polished and sized. False when there is nothing to do:
    // it is built already, or the person may not see it.
    bool buildAhead(std::string_view name);
    // Lets go of the window of `name`, built ahead and no longer likely to
    // open, if it is hidden: one never shown; or, shown before, one of the
    // windows the players share, which opens where it stood when it is made
    // again. A player's own window he has seen stays: it comes back with his
    // turn.
    void letGoHidden(std::string_view name);
    // Readies again the first of the windows `names` built ahead and not
    // shown yet whose controls the game changed since it was readied (a
    // player's panel, set up as a game starts): laid out and painted off the
    // screen anew, so that the click that shows it lays out and draws only
    // what it changes itself. False when there is none.
    bool readyAgain(const std::vector<std::string>& names);
    // Works out anew where the first of the windows `names` built ahead and
    // never placed will open, should the windows on the screen have changed
    // since it was worked out (Arrangement::foresee). False when there is
    // none.
    bool foreseePlaces(const std::vector<std::string>& names);
    // Builds ahead, from now on, whenever the program is quiet a moment.
    void buildAheadWhenQuiet() { ahead_.whenQuiet(); }
    // Builds ahead every window likely next, now.
    void buildAheadNow() { ahead_.buildAll(); }

    // The window of a bound form and the widget of a bound control, else
    // nullptr (a window never shown is not bound, nor one shown once that
    // has hidden).
    QWidget* window(const forms::Form& form) const;
    // The players' guide F1 opens.
    const GuideWindow& guide() const { return guide_; }
    QWidget* widget(const forms::Control& control) const;

    // The binder that shows `form`, if any.
    static Binder* of(const forms::Form& form);

    // Keeps the window of `form` above every other window from now on.
    void keepOnTop(const forms::Form& form) { arrangement_.keepOnTop(form); }
    // Where the windows stand, and who is told when they move.
    Arrangement& arrangement() { return arrangement_; }

    // The windows the person at the screen does not see, shown or not in
    // the game (the windows of the computer's seat while it plays its turns
    // out of his sight): they are not made, or are taken off the screen.
    void setVeil(std::function<bool(const forms::Form&)> veiled);
    // What the veil says has changed (a game with the computer began).
    void veilChanged();
    // Told each time a window of the game shows or hides.
    void setOnVisibility(std::function<void(const forms::Form&)> told) {
        onVisibility_ = std::move(told);
    }

    void controlChanged(forms::Control& control, forms::Prop prop) override;
    void formVisibilityChanged(forms::Form& form) override;
    void formRaised(forms::Form& form) override;
    void formRedrawn(forms::Form& form) override {
        if (QWidget* shown = window(form)) shown->update();
    }
    void focusChanged(forms::Form& form) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(forms::Form& form);
    // Shows or withdraws the window of `form` as the game and the veil say.
    void shownChanged(forms::Form& form);
    void unbind(const forms::Form& form);

    // Display: a control's state on its widget.
    void prepare(forms::Control& control, QWidget& widget);
    void connectInput(forms::Control& control, QWidget& widget);
    void display(const forms::Control& control, forms::Prop prop);
    void fitLater(const forms::Form& form);
    void present(const forms::Form& form);
    // Where the keyboard goes: where the game has the focus.
    void showFocus(const forms::Form& form);

    // Input: what a person does on a control's widget and on a window.
    bool controlEvent(forms::Control& control, QWidget& widget, QEvent* event);
    bool controlHelp(forms::Control& control, QWidget& widget, QEvent* event);
    bool listKeyPress(forms::ListBox& list, QObject* widget, QEvent* event);
    bool checkBoxMouse(QCheckBox& box, QEvent* event);
    bool windowEvent(forms::Form& form, QEvent* event);
    bool keyPress(forms::Form& form, QKeyEvent& key);
    bool exposed(const forms::Form& form) const;

    game::Game& game_;
    Windows windows_;
    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    // Every widget that takes input for a control: its own widget, and the
    // viewport of a list.
    std::unordered_map<const QObject*, forms::Control*> inputs_;
    // Every window by its form.
    std::unordered_map<const QObject*, forms::Form*> windowForms_;
    std::set<const forms::Form*> unfitted_;
    // Windows never shown (built ahead) the game changed since they were
    // readied.
    std::set<const forms::Form*> changedSinceReadied_;
    // The windows let go, until Qt has deleted them.
    std::vector<QPointer<FormWindow>> letGo_;
    QPointer<QObject> pressed_;               // where the left button went down
    forms::ListBox* keyboardList_ = nullptr;  // the list handling a key press
    Arrangement arrangement_;
    PointerDrag pointer_;
    KeyboardBattle keys_;
    GuideWindow guide_;
    Ahead ahead_;
    std::function<bool(const forms::Form&)> veiled_;
    std::function<void(const forms::Form&)> onVisibility_;
    bool closing_ = false;
    bool bindingExisting_ = false;  // the windows that exist are shown once all are bound
};

}  // namespace front
