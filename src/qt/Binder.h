// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one link between the game's headless windows and the widgets on the
// screen. For every window that comes into existence the binder makes its
// view (Views.h), finds the widget of every control by the control's name,
// copies the window's whole state into the widgets and from then on mirrors
// every change. The other way, it hands a person's clicks, typing, list
// choices, mouse moves, drags and keys over to the controls and windows,
// which run the game's handlers. Nothing of the game's rules is here.
//
// It also keeps the windows in order: a player's own windows belong to his
// panel and open beside it; a box that waits is never covered, and the
// windows kept on top (the message window) stay usable while it waits.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "forms/Form.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QWindow;
class QWidget;

namespace game {
class Game;
}

namespace front {

class FormWindow;

class Binder : public QObject, public forms::FormObserver {
  public:
    // Binds every window of `game` from now on, and those that already exist.
    explicit Binder(game::Game& game);
    ~Binder() override;
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    // Makes and binds the window of `form` (once). Throws std::logic_error
    // when its view lacks the widget of a control or has one of the wrong kind.
    void bind(forms::Form& form);

    // The window of a bound form and the widget of a bound control, else nullptr.
    QWidget* window(const forms::Form& form) const;
    QWidget* widget(const forms::Control& control) const;

    // The binder that shows `form`, if any.
    static Binder* of(const forms::Form& form);

    // Keeps the window of `form` above every other window from now on.
    void keepOnTop(const forms::Form& form);

    void controlChanged(forms::Control& control, forms::Prop prop) override;
    void formVisibilityChanged(forms::Form& form) override;
    void formRaised(forms::Form& form) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void prepare(forms::Control& control, QWidget& widget);
    void display(const forms::Control& control, forms::Prop prop);
    void displaySelection(const forms::ListBox& list);
    void displayBadge(QWidget& widget, const std::string& count);
    void fitLater(const forms::Form& form);
    void present(const forms::Form& form);
    void withdraw(const forms::Form& form);
    bool listKeyPress(forms::ListBox& list, QObject* widget, QEvent* event);
    static bool paintSlantedLine(QWidget& line);
    bool controlHelp(forms::Control& control, QWidget& widget, QEvent* event);

    // Where windows go: a player's own windows belong to his panel and open
    // beside it, cascaded; both panels open at one place.
    FormWindow* panelWindowOf(const forms::Form& form) const;
    void adopt(const forms::Form& form, FormWindow& window);
    QPoint besidePanel(FormWindow& panel, const FormWindow& window);
    QPoint panelPlace(const forms::Form& form, const FormWindow& window) const;
    QPoint coverPlace(const FormWindow& cover) const;

    // A box that waits: nothing covers it; the windows kept on top stay
    // usable beside it.
    void admitToBox();
    void watchBox(QWidget& box);
    bool isBox(const QObject* object) const;

    // The keyboard on a window.
    bool windowEvent(forms::Form& form, QEvent* event);
    // The first text box of a window a person can type into, from which
    // Return presses the window's default button.
    QWidget* firstTextBox(const forms::Form& form);
    bool keyPress(forms::Form& form, QKeyEvent& key);

    // Dragging by keys: the arrows move a mark over the images that can be
    // dragged, Return picks one up, the arrows then move over the images it
    // can be dropped on, and Return drops it there; Escape steps back.
    std::vector<forms::Image*> keyCandidates(const forms::Form& form) const;
    bool keyMove(forms::Form& form, int step);
    bool keyPick(forms::Form& form);
    bool keyBack(forms::Form& form);
    void keyRefresh();
    void keyReset();
    void showKeyMarks();
    void placeKeyMark(QPointer<QFrame>& frame, const forms::Control* on, const char* name);

    // Dragging a picture or a label onto an image of its window.
    bool dragEvent(forms::Control& control, QWidget& widget, QEvent* event);
    void startDrag(QPoint global);
    void moveDrag(QPoint global);
    void endDrag(QPoint global, bool drop);
    forms::Image* imageAt(const forms::Form& form, QPoint global) const;

    game::Game& game_;
    std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    // Every widget that takes input for a control: its own widget, and the
    // viewport of a list.
    std::unordered_map<const QObject*, forms::Control*> inputs_;
    std::set<const forms::Form*> unfitted_;
    // Stacking: windows kept on top for good (the message window); the
    // window covering the game, if it is up; the windows brought above it.
    QWindow* gameWindow(const forms::Form& other) const;
    void entrust();

    std::set<const forms::Form*> topmost_;
    const forms::Form* cover_ = nullptr;
    std::set<const forms::Form*> lifted_;
    // The boxes that wait, watched for their end.
    std::set<const QObject*> boxes_;
    // Every window by its form.
    std::map<const QObject*, forms::Form*> windowForms_;
    QPointer<QObject> pressed_;               // where the left button went down
    forms::ListBox* keyboardList_ = nullptr;  // the list handling a key press

    struct Drag {
        forms::Control* source = nullptr;  // pressed on, draggable
        QPointer<QWidget> widget;          // its widget, which holds the mouse while dragging
        QPoint origin;                     // where the button went down
        bool active = false;               // moved far enough to be a drag
        std::unique_ptr<QLabel> image;     // the floating icon
    };
    Drag drag_;

    struct KeyDrag {
        const forms::Form* form = nullptr;
        forms::Control* mark = nullptr;    // where the mark is
        forms::Control* source = nullptr;  // picked up, to be dropped
        QPointer<QFrame> markFrame;
        QPointer<QFrame> sourceFrame;
    };
    KeyDrag keys_;
    bool closing_ = false;
};

}  // namespace front
