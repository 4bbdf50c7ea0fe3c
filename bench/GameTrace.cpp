// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameTrace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "Trace.h"
#include "app/Game.h"
#include "forms/Form.h"
#include "forms/Person.h"
#include "qt/Binder.h"
#include "qt/Look.h"
#include "qt/Views.h"

namespace bench {

namespace {

// Every field of a record is a string, so a boolean is written as "1" or "0".
std::string flag(bool on) {
    return on ? "1" : "0";
}

std::string str(const QString& text) {
    return text.toStdString();
}

std::string number(int n) {
    return std::to_string(n);
}

// A picture's record: the file the game's picture was read from, at the size
// its label shows it.
std::vector<std::string> imageFields(const forms::Control& control, const QWidget& w) {
    // Called only for Kind::Image controls, so both casts hold: the control is a forms::Image and
    // its widget a QLabel.
    const forms::PicturePtr& picture = static_cast<const forms::Image&>(control).picture();
    const QPixmap shown = static_cast<const QLabel&>(w).pixmap();
    // A label showing no pixmap gets QSize(), so its width and height are written as -1 and -1.
    const QSize size = shown.isNull() ? QSize() : shown.deviceIndependentSize().toSize();
    const bool badge = front::viewProperty(w, "countBadge").toBool();
    // The path is written only when the game has a picture and the label shows one, otherwise it
    // is empty. The tooltip is written only for a label marked as a count badge.
    return {picture && !shown.isNull() ? picture->path : std::string(), number(size.width()),
            number(size.height()), flag(front::viewProperty(w, "draggable").toBool()),
            badge ? control.tooltip() : std::string()};
}

// The record of a control's widget: its kind, name, enabled and visible as
// the binder set them, then what its kind shows.
std::vector<std::string> controlFields(const forms::Control& control, const QWidget& w) {
    using forms::Kind;
    std::vector<std::string> tail;
    std::string kind;
    switch (control.kind()) {
        case Kind::Label:
            kind = "label";
            tail = {str(static_cast<const QLabel&>(w).text())};
            break;
        case Kind::Button: {
            kind = "button";
            // qobject_cast, not static_cast, because a button's widget need not be a QPushButton;
            // any other button writes "0" as its default flag. Its text is still read through
            // QAbstractButton.
            const auto* push = qobject_cast<const QPushButton*>(&w);
            tail = {flag(push && push->isDefault()),
                    str(static_cast<const QAbstractButton&>(w).text())};
            break;
        }
        case Kind::CheckBox:
            kind = "check";
            tail = {flag(static_cast<const QCheckBox&>(w).isChecked()),
                    str(static_cast<const QCheckBox&>(w).text())};
            break;
        case Kind::TextBox: {
            kind = "edit";
            const auto& edit = static_cast<const QLineEdit&>(w);
            // With no selection, Qt gives -1 as the start and 0 as the length, so an edit holding
            // "abc" with nothing selected writes -1, 0, abc.
            tail = {number(edit.selectionStart()), number(edit.selectionLength()),
                    str(edit.text())};
            break;
        }
        case Kind::Frame:
            kind = "frame";
            tail = {str(static_cast<const QGroupBox&>(w).title())};
            break;
        case Kind::Image:
            kind = "image";
            tail = imageFields(control, w);
            break;
        case Kind::ListBox: {
            kind = "list";
            const auto& list = static_cast<const QListWidget&>(w);
            // The current row comes first (-1 when none), then each item's text in row order, so a
            // list of three items gives a record four fields longer than its head.
            tail.push_back(number(list.currentRow()));
            for (int row = 0; row < list.count(); ++row)
                tail.push_back(str(list.item(row)->text()));
            break;
        }
        case Kind::Shape:
        case Kind::Line:
            kind = "shape";
            break;
        // A timer has no record: the empty vector tells screen() to skip it.
        case Kind::Timer:
            return {};
    }
    // WA_ForceDisabled is set only by an explicit disable, and isHidden() only by an explicit
    // hide. The fields therefore record what the binder set on this widget, not what a disabled or
    // hidden parent passes down, so the controls of a hidden window keep their own values.
    std::vector<std::string> fields = {
        kind, control.name(), flag(!w.testAttribute(Qt::WA_ForceDisabled)), flag(!w.isHidden())};
    fields.insert(fields.end(), tail.begin(), tail.end());
    return fields;
}

}  // namespace

// Each view the front end makes becomes a "view" record: owner 0 when it has no form, and "inside"
// or "between" depending on whether an action is being answered.
GameTrace::GameTrace(std::ostream& out) : out_(out) {
    front::setOnViewMade([this](std::string_view view, std::string_view form) {
        const int owner = form.empty() ? 0 : game::Game::ownerOf(form);
        write({"view", std::string(view), std::string(form), number(owner),
               inside_ ? "inside" : "between"});
    });
}

GameTrace::~GameTrace() {
    // The callback captures this, so it is cleared before the object goes away.
    front::setOnViewMade(nullptr);
    out_.flush();
}

void GameTrace::write(const std::initializer_list<std::string>& fields) {
    out_ << trace::line(fields) << '\n';
}

// The records come in a fixed order: "before", the screen, "action", then the input. inside_ is
// set last so that views made from here on count as inside the action.
void GameTrace::before(const std::string& line, const forms::Action& action) {
    write({"before", line});
    screen();
    write({"action", line});
    input(action);
    inside_ = true;
    // Kept only for a drag, so that over() can find the dragged image's icon.
    dragged_ = action.kind == forms::Action::Kind::Drag ? action.control : nullptr;
}

void GameTrace::over() {
    write({"over"});
    screen();
    // The icon under the pointer: the dragged image's drag picture, else its
    // picture.
    const auto* image = dynamic_cast<const forms::Image*>(dragged_);
    const forms::PicturePtr picture =
        image ? (image->dragIcon() ? image->dragIcon() : image->picture()) : nullptr;
    // One "icon" record for each visible top-level QLabel named "_dragImage", and none at all when
    // the dragged control has no picture.
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        const auto* icon = qobject_cast<const QLabel*>(top);
        if (!picture || !icon || !icon->isVisible() ||
            icon->objectName() != QLatin1String("_dragImage"))
            continue;
        const QSize size = icon->pixmap().deviceIndependentSize().toSize();
        const QPoint at = icon->frameGeometry().topLeft();
        write({"icon", picture->path, number(size.width()), number(size.height()), number(at.x()),
               number(at.y())});
    }
    write({"released"});
}

// The person's input: what he did, on which control of which window.
void GameTrace::input(const forms::Action& action) {
    using Act = forms::Action::Kind;
    // Every action must name a control; it is dereferenced without a check.
    const forms::Control& control = *action.control;
    std::string kind, value;
    switch (action.kind) {
        case Act::Click:
            kind = "click";
            // A click on a list lands on its chosen item.
            if (control.kind() == forms::Kind::ListBox)
                value = number(static_cast<const forms::ListBox&>(control).selected());
            break;
        case Act::Type:
            kind = "type";
            value = action.text;
            break;
        case Act::Choose:
            kind = "select";
            value = number(action.index);
            break;
        case Act::Drag:
            kind = "drag";
            break;
        case Act::Hover:
            kind = "hover";
            break;
        case Act::DragOver:
        case Act::Quit:
        case Act::Help:
        case Act::Focus:
        case Act::Key:
            kind = "other";  // no scenario line is one of these
            break;
    }
    // Only a drag has a target. Every other kind leaves the last two fields empty, so each input
    // record has seven fields: a click on "ok" of "main" writes input, click, main, ok, then three
    // empty fields.
    const forms::Control* target = action.kind == Act::Drag ? action.target : nullptr;
    write({"input", kind, control.form().name(), control.name(), value,
           target ? target->form().name() : std::string(),
           target ? target->name() : std::string()});
}

void GameTrace::answered() {
    // Cleared before the screen is written, so views made from here on are recorded as "between".
    inside_ = false;
    dragged_ = nullptr;
    // A stack's attack on another, shown moving there and back.
    if (game_) {
        for (const std::string& name : game::Game::formNames()) {
            const forms::Form* form = game_->existing(name);
            const front::Binder* binder = form ? front::Binder::of(*form) : nullptr;
            const QWidget* window = binder ? binder->window(*form) : nullptr;
            if (!window || !window->isVisible()) continue;
            // Each child object named "_attack" in a visible window becomes one record, with its
            // attacker and target properties as strings.
            for (const QObject* attack : window->findChildren<QObject*>(QStringLiteral("_attack")))
                write({"attack", name, str(attack->property("attacker").toString()),
                       str(attack->property("target").toString())});
        }
    }
    // The attack records come before the screen, and "end" closes the action's records.
    screen();
    write({"end"});
}

// Every window on the screen, in the game's order of windows, with every
// control's widget and the focus; then every window built and hidden, with
// what its widgets hold.
void GameTrace::screen() {
    // With no game set, nothing is written.
    if (!game_) return;
    // Two passes over the same order of forms: every visible window first, then every hidden one.
    for (const bool shown : {true, false}) {
        for (const std::string& name : game::Game::formNames()) {
            const forms::Form* form = game_->made(name);
            const front::Binder* binder = form ? front::Binder::of(*form) : nullptr;
            const QWidget* window = binder ? binder->window(*form) : nullptr;
            // Skips forms not made yet, forms without a window, and windows that belong to the
            // other pass.
            if (!window || window->isVisible() != shown) continue;
            const std::string view(game::Game::viewOf(name));
            if (shown) {
                const QPoint at = window->frameGeometry().topLeft();
                write({"window", name, view, number(at.x()), number(at.y()),
                       number(window->width()), number(window->height()),
                       str(window->windowTitle())});
            } else {
                write({"hidden", name, view});
            }
            for (const forms::Control* control : form->controls()) {
                const QWidget* w = binder->widget(*control);
                if (!w) continue;
                const std::vector<std::string> fields = controlFields(*control, *w);
                // Written straight to out_ because the fields are a vector, not an initializer
                // list.
                if (!fields.empty()) out_ << trace::line(fields) << '\n';
            }
            // Hidden windows get no "focus" or "active" record.
            if (!shown) continue;
            // The window itself has the focus where no control has it.
            if (const QWidget* focus = window->focusWidget())
                write({"focus", focus == window ? std::string() : str(focus->objectName())});
            if (window->isActiveWindow()) write({"active"});
        }
    }
}

}  // namespace bench
