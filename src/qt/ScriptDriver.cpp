// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/ScriptDriver.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "app/Game.h"
#include "qt/Binder.h"

namespace front {

using forms::Kind;

ScriptDriver::ScriptDriver(std::optional<std::filesystem::path> shotsDir)
    : shotsDir_(std::move(shotsDir)) {}

ScriptDriver::~ScriptDriver() = default;

void ScriptDriver::attach(game::Game& game, script::RecordingPlatform&) {
    binder_ = std::make_unique<Binder>(game);
    game_ = &game;
}

void ScriptDriver::detach() {
    binder_.reset();
    game_ = nullptr;
    settle();
}

QWidget& ScriptDriver::widgetOf(const forms::Control& control) const {
    QWidget* w = binder_ ? binder_->widget(control) : nullptr;
    if (!w)
        throw std::logic_error("no widget shows " + control.form().name() + "." + control.name());
    return *w;
}

// The person's action as the mouse and the keys do it; the binder passes
// it on to the game's person.
void ScriptDriver::act(forms::Person&, const forms::Action& action) {
    using Act = forms::Action::Kind;
    switch (action.kind) {
        case Act::Click:
            return click(*action.control);
        case Act::Type:
            return type(static_cast<forms::TextBox&>(*action.control), action.text);
        case Act::Choose:
            return select(static_cast<forms::ListBox&>(*action.control), action.index);
        case Act::Drag:
            return drag(*action.control, *action.target);
        case Act::Hover:
            return hover(*action.control);
        case Act::DragOver:
        case Act::Quit:
        case Act::Help:
        case Act::Focus:
        case Act::Key:
            // No scenario line asks for these.
            throw std::logic_error("a scenario cannot do this through the widgets");
    }
}

// A key as the keyboard sends it, to the control with the focus in the
// window (which passes on what it does not take) or to the window; the close
// box as the window manager asks the window to close.
void ScriptDriver::key(forms::Person&, forms::Form& form, forms::Person::Key key) {
    QWidget* window = binder_ ? binder_->window(form) : nullptr;
    if (!window) throw std::logic_error("the window " + form.name() + " is not on the screen");
    if (key == forms::Person::Key::CloseBox) {
        window->close();
        return;
    }
    using Key = forms::Person::Key;
    struct KeyCode {
        Key key;
        int code;
        Qt::KeyboardModifiers modifiers;
    };
    static constexpr KeyCode kCodes[] = {
        {Key::Return, Qt::Key_Return, Qt::NoModifier},
        {Key::Escape, Qt::Key_Escape, Qt::NoModifier},
        {Key::Quit, Qt::Key_Q, Qt::ControlModifier},
        {Key::Help, Qt::Key_F1, Qt::NoModifier},
        {Key::Up, Qt::Key_Up, Qt::NoModifier},
        {Key::Down, Qt::Key_Down, Qt::NoModifier},
        {Key::Left, Qt::Key_Left, Qt::NoModifier},
        {Key::Right, Qt::Key_Right, Qt::NoModifier},
        {Key::Tab, Qt::Key_Tab, Qt::NoModifier},
        {Key::Backtab, Qt::Key_Backtab, Qt::ShiftModifier},
    };
    const auto* found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                     [key](const KeyCode& k) { return k.key == key; });
    if (found == std::end(kCodes)) throw std::logic_error("no key sends this");
    const int code = found->code;
    const Qt::KeyboardModifiers modifiers = found->modifiers;
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers);
    QApplication::sendEvent(target, &release);
}

void ScriptDriver::click(forms::Control& control) {
    QWidget& w = widgetOf(control);
    // A click on a list lands on its chosen item, else on its empty part.
    if (control.kind() == Kind::ListBox)
        hands_.clickRow(static_cast<QListWidget&>(w),
                        static_cast<forms::ListBox&>(control).selected());
    else
        hands_.click(w);
}

void ScriptDriver::type(forms::TextBox& box, const std::string& text) {
    hands_.type(widgetOf(box), QString::fromStdString(text));
}

void ScriptDriver::select(forms::ListBox& list, int index) {
    auto& view = static_cast<QListWidget&>(widgetOf(list));
    if (view.item(index)) hands_.clickRow(view, index);
}

void ScriptDriver::drag(forms::Control& source, forms::Control& target) {
    hands_.drag(widgetOf(source), widgetOf(target), onDragOver_);
}

void ScriptDriver::hover(forms::Control& control) {
    hands_.hover(widgetOf(control));
}

void ScriptDriver::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Between two steps nothing is under way: what was let go to be deleted
    // once the events under way are done (a window shown once, hidden) goes
    // now, as the app's event loop deletes it when it has handled an event.
    // Events handled outside any loop, as here, would keep it for good.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Between two steps a person would pause: the windows he is likely to
    // open next are built then, at the same places on every run.
    if (binder_) binder_->buildAheadNow();
}

// A picture of every shown window, and of the whole screen with the
// windows where they stand (NAME-screen.png), those kept on top last.
void ScriptDriver::shot(const std::string& name) {
    if (!shotsDir_ || !game_ || !binder_) return;
    settle();
    std::filesystem::create_directories(*shotsDir_);
    auto save = [&](QWidget& window, const std::string& windowName) {
        std::string file = name;
        file.append("-").append(windowName).append(".png");
        window.grab().save(QString::fromStdString((*shotsDir_ / file).string()));
    };
    std::vector<QWidget*> shown;
    for (const std::string& formName : game::Game::formNames()) {
        forms::Form* form = game_->existing(formName);
        QWidget* window = form && form->visible() ? binder_->window(*form) : nullptr;
        if (!window) continue;
        save(*window, formName);
        shown.push_back(window);
    }
    saveScreen(name, shown);
}

// The whole screen with the windows where they stand (NAME-screen.png),
// those kept on top last.
void ScriptDriver::saveScreen(const std::string& name, std::vector<QWidget*> shown) const {
    if (shown.empty() || !shown.front()->screen()) return;
    std::stable_partition(shown.begin(), shown.end(), [](const QWidget* w) {
        return !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    QImage screen(shown.front()->screen()->geometry().size(), QImage::Format_RGB32);
    screen.fill(QColor(0x30, 0x40, 0x50));
    QPainter painter(&screen);
    for (QWidget* window : shown)
        painter.drawPixmap(window->geometry().topLeft(), window->grab());
    painter.end();
    screen.save(QString::fromStdString((*shotsDir_ / (name + "-screen.png")).string()));
}

}  // namespace front
