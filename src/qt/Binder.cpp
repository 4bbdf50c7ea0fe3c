// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Binder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/Credits.h"
#include "app/Game.h"
#include "i18n/Language.h"
#include "qt/FormWindow.h"
#include "qt/Look.h"
#include "qt/Views.h"
#include "qt/WidgetDisplay.h"

namespace front {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool isFrameOf(const QWidget& widget, std::initializer_list<QFrame::Shape> shapes) {
    if (widget.metaObject() != &QFrame::staticMetaObject) return false;
    const QFrame::Shape shape = static_cast<const QFrame&>(widget).frameShape();
    for (QFrame::Shape s : shapes)
        if (shape == s) return true;
    return false;
}

// Which widget shows which kind of control.
bool fits(Kind kind, const QWidget& w) {
    switch (kind) {
        case Kind::Label:
        case Kind::Image:
            return w.metaObject() == &QLabel::staticMetaObject;
        case Kind::Button:
            return qobject_cast<const QPushButton*>(&w) != nullptr;
        case Kind::TextBox:
            return qobject_cast<const QLineEdit*>(&w) != nullptr;
        case Kind::ListBox:
            return qobject_cast<const QListWidget*>(&w) != nullptr;
        case Kind::CheckBox:
            return qobject_cast<const QCheckBox*>(&w) != nullptr;
        case Kind::Shape:
            return isFrameOf(w, {QFrame::Box, QFrame::Panel, QFrame::StyledPanel});
        case Kind::Line:
            return isFrameOf(w, {QFrame::HLine, QFrame::VLine});
        case Kind::Frame:
            return qobject_cast<const QGroupBox*>(&w) != nullptr;
        case Kind::Timer:
            return false;
    }
    return false;
}

// The one place a control's widget is looked up: by the control's name.
QWidget& lookUp(QWidget& view, const forms::Form& form, const Control& control) {
    QWidget* w = view.findChild<QWidget*>(qs(control.name()));
    if (!w)
        throw std::logic_error("the view of " + form.name() + " has no widget " + control.name());
    if (!fits(control.kind(), *w))
        throw std::logic_error("the widget " + form.name() + "." + control.name() + " is a " +
                               w->metaObject()->className() + ", unfit for a " +
                               forms::kindName(control.kind()));
    return *w;
}

// A window's title: its own name, then the game's ("Bitva — Zarvokan").
QString titleOf(const forms::Form& form) {
    const QString caption = qs(form.caption());
    const QString game = QString::fromUtf8(game::kAppTitle);
    return caption == game ? caption : caption + QString::fromUtf8(" — ") + game;
}

// The title on the window's bar, which is wide enough to show all of it.
void showTitle(const forms::Form& form, QWidget& window) {
    window.setWindowTitle(titleOf(form));
    if (!window.windowFlags().testFlag(Qt::FramelessWindowHint))
        window.setMinimumWidth(std::max(window.minimumWidth(), widthForTitle(titleOf(form))));
}

// Kinds whose click is a press and release of the left button on the widget;
// buttons, check boxes and lists report theirs by their own signals.
bool clickedByMouse(Kind kind) {
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::TextBox ||
           kind == Kind::Frame;
}

}  // namespace

// ---------------------------------------------------------------- binding --

Binder::Binder(game::Game& game, WindowPlaces remembered)
    : game_(game),
      arrangement_(game, windows_),
      pointer_(game.person(), *this),
      keys_(game.person(), *this),
      guide_(game.platform().programDir(), QString::fromStdString(i18n::language())),
      ahead_(game, *this) {
    arrangement_.remember(std::move(remembered));
    game_.setOnFormCreated([this](forms::Form& form) { watch(form); });
    // The windows shown of a game already under way (continued from its
    // journal) are all made before any of them is shown: where one opens
    // depends on the others (a cover on the panel, a player's window beside
    // his).
    std::vector<forms::Form*> existing;
    for (const std::string& name : game::Game::formNames())
        if (forms::Form* form = game_.existing(name)) existing.push_back(form);
    {
        const QScopedValueRollback<bool> later(bindingExisting_, true);
        for (forms::Form* form : existing)
            watch(*form);
    }
    for (forms::Form* form : existing)
        if (form->visible()) present(*form);
}

Binder::~Binder() {
    game_.setOnFormCreated(nullptr);
    pointer_.cancel();
    keys_.reset();
    // The windows go while the binder is whole, taking no more events; each
    // by itself, not with the panel it belongs to.
    closing_ = true;
    for (auto& [form, window] : windows_)
        if (window->parentWidget()) window->setParent(nullptr, window->windowFlags());
    for (const std::string& name : game::Game::formNames())
        if (forms::Form* form = game_.existing(name); form && form->observer() == this)
            form->setObserver(nullptr);
    // And those built ahead that the game has not opened yet.
    for (auto& [form, window] : windows_)
        if (form->observer() == this) game_.inspect(form->name())->setObserver(nullptr);
    windows_.clear();
    for (const QPointer<FormWindow>& window : letGo_)
        delete window.data();
}

Binder* Binder::of(const forms::Form& form) {
    return dynamic_cast<Binder*>(form.observer());
}

QWidget* Binder::window(const forms::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* Binder::widget(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

// A window that is not shown costs no widgets: the binder follows its form
// from its creation, and builds its view the first time it is shown.
void Binder::watch(forms::Form& form) {
    form.setObserver(this);
    if (form.visible()) bind(form);
}

void Binder::bind(forms::Form& form) {
    if (windows_.count(&form)) return;
    // Every widget is found before anything is kept, so a view that lacks
    // one leaves nothing half bound.
    std::unique_ptr<FormWindow> window;
    std::vector<std::pair<Control*, QWidget*>> found;
    try {
        window = std::make_unique<FormWindow>(makeView(form));
        for (Control* control : form.controls())
            if (control->kind() != Kind::Timer)
                found.emplace_back(control, &lookUp(*window->view(), form, *control));
    } catch (const std::logic_error& error) {
        // Said here too, since a handler that opened the window may catch it.
        qCritical("%s", error.what());
        throw;
    }

    window->setObjectName(qs("_" + form.name()));
    showTitle(form, *window);
    // A player's windows wear his colour.
    const int owner = game::Game::ownerOf(form.name());
    if (owner) window->setAccent(accentOf(owner));
    wearAccent(*window, owner);
    window->onCloseBox = [this, &form] { game_.person().pressCloseBox(form); };
    window->installEventFilter(this);
    windowForms_[window.get()] = &form;
    for (auto [control, w] : found) {
        widgets_[control] = w;
        inputs_[w] = control;
        prepare(*control, *w);
        for (Prop prop : {Prop::Text, Prop::Items, Prop::Selected, Prop::Checked, Prop::Picture,
                          Prop::Draggable, Prop::Tooltip, Prop::Enabled, Prop::Visible})
            display(*control, prop);
    }
    windows_.emplace(&form, std::move(window));
    form.setObserver(this);
    // Sized and laid out when it is shown.
    if (form.visible() && !(veiled_ && veiled_(form)) && !bindingExisting_) present(form);
}

bool Binder::buildAhead(std::string_view name) {
    forms::Form* form = game_.inspect(name);
    if (!form || windows_.count(form) || form->visible() || (veiled_ && veiled_(*form)))
        return false;
    bind(*form);
    FormWindow& window = *windows_.at(form);
    // Sized first: where it will open depends on its size.
    window.prepare();
    arrangement_.prepare(*form, window);
    // Last: placed with its panel, it is made where it belongs.
    window.prepareOnScreen();
    return true;
}

bool Binder::readyAgain(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const forms::Form* form = game_.made(name);
        if (!form || !changedSinceReadied_.erase(form)) continue;
        auto it = windows_.find(form);
        if (it == windows_.end() || it->second->isVisible()) continue;
        it->second->prepare();
        return true;
    }
    return false;
}

bool Binder::foreseePlaces(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const forms::Form* form = game_.made(name);
        auto it = form ? windows_.find(form) : windows_.end();
        if (it != windows_.end() && arrangement_.foresee(*form, *it->second)) return true;
    }
    return false;
}

void Binder::letGoHidden(std::string_view name) {
    forms::Form* form = game_.inspect(name);
    auto it = form ? windows_.find(form) : windows_.end();
    if (it == windows_.end() || form->visible()) return;
    if (it->second->placed()) {
        if (game::Game::ownerOf(form->name()) != 0) return;
        arrangement_.rememberPlace(*form, *it->second);
    }
    unbind(*form);
}

// Hooks up the widget of a control: how it looks and what it reports.
void Binder::prepare(Control& control, QWidget& widget) {
    prepareControlWidget(widget);
    widget.installEventFilter(this);
    connectInput(control, widget);
}

// What the widgets of buttons, check boxes, text boxes and lists report by
// their own signals goes to the person.
void Binder::connectInput(Control& control, QWidget& widget) {
    forms::Person& person = game_.person();
    switch (control.kind()) {
        case Kind::Button: {
            auto* button = static_cast<QPushButton*>(&widget);
            // The window's default button, which Return presses, is marked
            // as such.
            button->setDefault(control.form().defaultButton() == &control);
            connect(button, &QPushButton::clicked, this,
                    [&person, &control] { person.click(control); });
            break;
        }
        case Kind::CheckBox:
            // The widget has toggled itself; the control toggles once and the
            // widget then shows what the control holds.
            connect(static_cast<QCheckBox*>(&widget), &QCheckBox::clicked, this,
                    [this, &person, &control] {
                        person.click(control);
                        display(control, Prop::Checked);
                    });
            break;
        case Kind::TextBox: {
            auto& box = static_cast<forms::TextBox&>(control);
            connect(static_cast<QLineEdit*>(&widget), &QLineEdit::textEdited, this,
                    [this, &person, &box](const QString& text) {
                        person.type(box, text.toStdString());
                        display(box, Prop::Text);
                    });
            break;
        }
        case Kind::ListBox: {
            auto& list = static_cast<forms::ListBox&>(control);
            auto* view = static_cast<QListWidget*>(&widget);
            view->viewport()->installEventFilter(this);
            inputs_[view->viewport()] = &control;
            connect(view, &QListWidget::itemClicked, this,
                    [&person, &list, view](QListWidgetItem* item) {
                        person.choose(list, view->row(item));
                        showSelection(list, *view);
                    });
            // Moving through the list with the keys chooses as clicking does.
            connect(view, &QListWidget::currentRowChanged, this, [this, &person, &list](int row) {
                if (keyboardList_ == &list && row >= 0) person.choose(list, row);
            });
            break;
        }
        default:
            break;
    }
}

// Shows one property of a control on its widget.
void Binder::display(const Control& control, Prop prop) {
    QWidget* w = widget(control);
    if (!w) return;
    switch (prop) {
        case Prop::Visible:
            showVisible(*w, control.visible());
            break;
        case Prop::Enabled:
            w->setEnabled(control.enabled());
            break;
        case Prop::Tooltip:
            showTooltip(control, *w);
            if (viewProperty(*w, "countBadge").toBool()) showBadge(*w, control.tooltip());
            break;
        case Prop::Text:
            showText(control, *w);
            break;
        case Prop::Picture:
            if (control.kind() == Kind::Image)
                showPicture(static_cast<const forms::Image&>(control), static_cast<QLabel&>(*w));
            break;
        case Prop::Items:
            if (control.kind() == Kind::ListBox)
                showItems(static_cast<const forms::ListBox&>(control),
                          static_cast<QListWidget&>(*w));
            break;
        case Prop::Selected:
            if (control.kind() == Kind::ListBox)
                showSelection(static_cast<const forms::ListBox&>(control),
                              static_cast<QListWidget&>(*w));
            break;
        case Prop::Checked:
            if (control.kind() == Kind::CheckBox) {
                auto& box = static_cast<QCheckBox&>(*w);
                const QSignalBlocker quiet(box);
                box.setChecked(static_cast<const forms::CheckBox&>(control).checked());
            }
            break;
        case Prop::Draggable:
            showDraggable(control, *w);
            break;
    }
    if (prop == Prop::Text || prop == Prop::Items || prop == Prop::Picture)
        fitLater(control.form());
    if (prop == Prop::Visible || prop == Prop::Draggable || prop == Prop::Enabled)
        keys_.changed(control.form());
}

// Windows on the screen grow with their texts; once per pass of the event
// loop at most. A hidden window is fitted when it shows again.
void Binder::fitLater(const forms::Form& form) {
    if (!form.visible() || !windows_.count(&form)) return;
    if (unfitted_.empty())
        QTimer::singleShot(0, this, [this] {
            for (const forms::Form* f : unfitted_)
                if (f->visible()) windows_.at(f)->fit();
            unfitted_.clear();
        });
    unfitted_.insert(&form);
}

void Binder::controlChanged(Control& control, Prop prop) {
    display(control, prop);
    // A window built ahead, never shown, is readied again once the game has
    // changed it.
    auto it = windows_.find(&control.form());
    if (it != windows_.end() && !it->second->placed()) changedSinceReadied_.insert(it->first);
}

void Binder::formVisibilityChanged(forms::Form& form) {
    shownChanged(form);
    if (onVisibility_) onVisibility_(form);
}

void Binder::shownChanged(forms::Form& form) {
    const bool shown = form.visible() && !(veiled_ && veiled_(form));
    auto it = windows_.find(&form);
    if (it == windows_.end()) {
        if (shown) bind(form);
        return;
    }
    if (shown) {
        changedSinceReadied_.erase(&form);
        showTitle(form, *it->second);
        present(form);
    } else if (it->second->isVisible() || !form.visible()) {
        keys_.forget(form);
        arrangement_.withdraw(form);
        if (it->second->once()) unbind(form);
    }
}

void Binder::setVeil(std::function<bool(const forms::Form&)> veiled) {
    veiled_ = std::move(veiled);
    veilChanged();
}

void Binder::veilChanged() {
    for (std::size_t place = 0; place < game::Game::formNames().size(); ++place)
        if (forms::Form* form = game_.existingAt(place)) shownChanged(*form);
}

// A window shown once goes with its widgets and pictures as it hides (the
// splash's title picture, drawn at the size of the screen): nothing of the
// binder points to it any more, and Qt deletes it once the events under way,
// which may be its own, are done.
void Binder::unbind(const forms::Form& form) {
    auto it = windows_.find(&form);
    for (const Control* control : form.controls())
        widgets_.erase(control);
    std::erase_if(inputs_, [&form](const auto& input) { return &input.second->form() == &form; });
    unfitted_.erase(&form);
    changedSinceReadied_.erase(&form);
    FormWindow* window = it->second.release();
    windows_.erase(it);
    windowForms_.erase(window);
    std::erase_if(letGo_, [](const QPointer<FormWindow>& gone) { return gone.isNull(); });
    letGo_.emplace_back(window);
    window->deleteLater();
}

void Binder::formRaised(forms::Form& form) {
    if (windows_.count(&form) && form.visible()) present(form);
}

// A window comes up with the keyboard's focus where the game has it
// (forms::Form::focus: a window that asks for text ready to be typed into,
// any other on its default button); the arrangement puts it in front.
void Binder::present(const forms::Form& form) {
    if (!windows_.at(&form)->isVisible()) showFocus(form);
    arrangement_.present(form);
}

// The focus is the game's: the screen shows it where the game has it (and
// the mouse does not move it by itself: a click moves the game's).
void Binder::showFocus(const forms::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    QWidget& window = *it->second;
    QWidget* w = form.focus() ? widget(*form.focus()) : nullptr;
    if (w && w->isEnabled() && w->isVisibleTo(&window)) {
        if (window.focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
    } else if (window.focusWidget()) {
        window.setFocus(Qt::OtherFocusReason);
    }
}

void Binder::focusChanged(forms::Form& form) {
    showFocus(form);
}

// ------------------------------------------------------------------ input --

bool Binder::eventFilter(QObject* watched, QEvent* event) {
    if (closing_) return false;
    if (auto window = windowForms_.find(watched); window != windowForms_.end())
        return windowEvent(*window->second, event);
    auto it = inputs_.find(watched);
    if (it == inputs_.end()) return false;
    return controlEvent(*it->second, *static_cast<QWidget*>(watched), event);
}

// What happens on the widget of a control: paint, a drag, help, then a
// click, a pointer's move or a key.
bool Binder::controlEvent(Control& control, QWidget& w, QEvent* event) {
    if (event->type() == QEvent::Paint && control.kind() == Kind::Line) return paintSlantedLine(w);
    if (pointer_.event(control, w, event)) {
        pressed_ = nullptr;  // a drag is no click
        return true;
    }
    if (controlHelp(control, w, event)) return true;
    if (control.kind() == Kind::CheckBox && checkBoxMouse(static_cast<QCheckBox&>(w), event))
        return true;

    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = &w;
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            const bool inside = pressed_ == &w && w.rect().contains(mouse->position().toPoint());
            pressed_ = nullptr;
            if (inside && clickedByMouse(control.kind())) game_.person().click(control);
            // A press on one item and a release elsewhere chooses nothing:
            // the list shows again what its control holds.
            if (control.kind() == Kind::ListBox) {
                auto& list = static_cast<forms::ListBox&>(control);
                QTimer::singleShot(0, this, [this, &list] { display(list, Prop::Selected); });
            }
            break;
        }
        case QEvent::MouseMove:
            game_.person().hover(control);
            break;
        case QEvent::KeyPress: {
            // Tab moves the game's focus, not Qt's.
            auto& key = *static_cast<QKeyEvent*>(event);
            if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
                return keyPress(control.form(), key);
            if (control.kind() == Kind::ListBox && &w == widget(control))
                return listKeyPress(static_cast<forms::ListBox&>(control), &w, event);
            break;
        }
        default:
            break;
    }
    return false;
}

// A check box drawn as a button reacts on its whole face, not only on its
// square and its word: a press and a release of the left button on it
// click it.
bool Binder::checkBoxMouse(QCheckBox& box, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease &&
        event->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const bool inside = box.rect().contains(mouse->position().toPoint());
    if (event->type() != QEvent::MouseButtonRelease) {
        pressed_ = inside ? &box : nullptr;
        return true;
    }
    const bool click = inside && pressed_ == &box;
    pressed_ = nullptr;
    if (click && box.isEnabled()) box.click();
    return true;
}

// Help on a control: a disabled control without a tooltip of its own says
// why the rules keep it disabled. A text box, when it gets the focus,
// selects its text, so that typing replaces it.
bool Binder::controlHelp(Control& control, QWidget& widget, QEvent* event) {
    if (event->type() == QEvent::ToolTip && control.tooltip().empty()) {
        const std::string why = control.pointerHelp();
        if (why.empty()) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), qs(why), &widget);
        return true;
    }
    if (event->type() == QEvent::FocusIn && control.kind() == Kind::TextBox) {
        QPointer<QLineEdit> edit = static_cast<QLineEdit*>(&widget);
        // After the press that gave the focus has placed the cursor.
        QTimer::singleShot(0, this, [edit] {
            if (edit && edit->hasFocus()) edit->selectAll();
        });
    }
    return false;
}

// The list handles the key itself; a move to another item it makes meanwhile
// is the person's choice. A key the list leaves (Return, Escape) goes on to
// the window.
bool Binder::listKeyPress(forms::ListBox& list, QObject* widget, QEvent* event) {
    // Where nothing is chosen yet, the keys that move or pick choose the
    // first item: no dead key, no "nothing chosen" for a keyboard player.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (list.selected() < 0 && !list.items().empty() &&
        (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_Space)) {
        game_.person().choose(list, 0);
        display(list, Prop::Selected);
        return true;
    }
    const QScopedValueRollback<forms::ListBox*> choosing(keyboardList_, &list);
    widget->event(event);
    display(list, Prop::Selected);
    return event->isAccepted();
}

bool Binder::windowEvent(forms::Form& form, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(form, *static_cast<QKeyEvent*>(event));
        case QEvent::WindowBlocked:
            arrangement_.blocked(form);
            return false;
        default:
            return false;
    }
}

// The keys that reach a window (the control with the focus did not take
// them): the keys that quit ask first; the arrows, Return and Escape drag by
// keys where the window has something to drag; else Return presses a button
// and Escape does the window's cancel.
bool Binder::keyPress(forms::Form& form, QKeyEvent& key) {
    if (key.matches(QKeySequence::Quit) ||
        (key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier)) {
        game_.person().pressQuit(form);
        return true;
    }
    if (key.key() == Qt::Key_Backtab ||
        (key.key() == Qt::Key_Tab && key.modifiers() == Qt::ShiftModifier)) {
        game_.person().press(form, forms::Person::Key::Backtab);
        return true;
    }
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (key.key()) {
        case Qt::Key_Tab:
            game_.person().press(form, forms::Person::Key::Tab);
            return true;
        case Qt::Key_F1:
            game_.person().press(form, forms::Person::Key::Help);
            guide_.open(window(form));
            return true;
        case Qt::Key_Up:
            return keys_.move(form, forms::Person::Key::Up);
        case Qt::Key_Left:
            return keys_.move(form, forms::Person::Key::Left);
        case Qt::Key_Down:
            return keys_.move(form, forms::Person::Key::Down);
        case Qt::Key_Right:
            return keys_.move(form, forms::Person::Key::Right);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held Return does its work once, and a window takes none
            // before it is on the screen (the Return that closed the box
            // before it is not for it).
            if (key.isAutoRepeat() || !exposed(form)) return true;
            if (!keys_.pick(form)) game_.person().pressReturn(form);
            return true;
        case Qt::Key_Escape:
            if (!keys_.back(form)) game_.person().pressEscape(form);
            return true;
        default:
            return false;
    }
}

bool Binder::exposed(const forms::Form& form) const {
    const QWindow* handle = windows_.at(&form)->windowHandle();
    return handle && handle->isExposed();
}

}  // namespace front
