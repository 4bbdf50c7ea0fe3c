// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Hands.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

namespace front {

namespace {

// The QWindow of the widget's top-level window, which receives every synthetic event here; it
// throws std::logic_error when that window has no handle yet, so the window must have been created
// first.
QWindow& handleOf(QWidget& widget) {
    QWindow* handle = widget.window()->windowHandle();
    if (!handle) throw std::logic_error("the window of a control is not on the screen");
    return *handle;
}

// A point of `widget` in the coordinates of its window.
QPoint inWindow(QWidget& widget, QPoint local) {
    return widget.mapTo(widget.window(), local);
}

// Sends a press and then a release straight to the widget, synchronously, without going through
// its window.
void sendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &release);
}

}  // namespace

// Like a real mouse, it moves to where it presses or releases, and a move to
// where it already is is no move.
void Hands::mouse(QWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Here `at` is in window coordinates and `pointer_` is the last global position. A press or
    // release elsewhere first recurses as a plain move to `at`, which updates `pointer_` and
    // returns, so the press then finds the pointer already there.
    const QPointF local(at);
    const QPointF global = window.mapToGlobal(local);
    if (global == pointer_) {
        if (type == QEvent::MouseMove) return;
    } else if (type != QEvent::MouseMove) {
        mouse(window, QEvent::MouseMove, at, Qt::NoButton);
    }
    pointer_ = global;
    // A press sets its button in `held_` and a release clears it, so a release event reports the
    // buttons still down after it, not the released one.
    if (type != QEvent::MouseMove) held_.setFlag(button, type == QEvent::MouseButtonPress);
    QMouseEvent event(type, local, local, global, button, held_, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    // Handles what the event posted, such as hover or queued signals, before the next action.
    QCoreApplication::processEvents();
}

void Hands::clickAt(QWidget& widget, QPoint local) {
    QWindow& window = handleOf(widget);
    const QPoint at = inWindow(widget, local);
    mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(window, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void Hands::click(QWidget& widget) {
    // A check box is clicked at the centre of its indicator, which the style computes, instead of
    // the centre of the widget.
    if (qobject_cast<QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(&widget);
        clickAt(widget, widget.style()
                            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &widget)
                            .center());
    } else if (qobject_cast<QGroupBox*>(&widget)) {
        clickAt(widget, {4, widget.height() / 2});
    } else {
        clickAt(widget, widget.rect().center());
    }
}

void Hands::clickRow(QListWidget& list, int row) {
    QWidget& area = *list.viewport();
    // A negative or missing row clicks 2 px in from the viewport's bottom-right corner instead.
    // Otherwise the list scrolls first, so the item's rectangle lies inside the viewport.
    if (QListWidgetItem* item = row >= 0 ? list.item(row) : nullptr) {
        list.scrollToItem(item);
        clickAt(area, list.visualItemRect(item).center());
    } else {
        clickAt(area, {area.width() - 2, area.height() - 2});
    }
}

// A person selects the whole text and types the new one over it.
void Hands::type(QWidget& box, const QString& text) {
    box.setFocus(Qt::MouseFocusReason);
    // With no character to type over the selection, an empty text needs Delete to clear it.
    sendKey(box, Qt::Key_A, Qt::ControlModifier, {});
    if (text.isEmpty()) sendKey(box, Qt::Key_Delete, Qt::NoModifier, {});
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        // The key code is the upper-case code point and the text is the character itself: "a"
        // gives Qt::Key_A with text "a".
        sendKey(box, static_cast<int>(one.toUpper().toUcs4().value(0)), Qt::NoModifier, one);
    }
}

void Hands::drag(QWidget& from, QWidget& to, const std::function<void()>& over) {
    QWindow& window = handleOf(from);
    const QPoint start = inWindow(from, from.rect().center());
    const QPoint end = from.window()->mapFromGlobal(to.mapToGlobal(to.rect().center()));
    QPoint step = end - start;
    const int length = std::max(1, step.manhattanLength());
    const int distance = QApplication::startDragDistance() + 2;
    // The first move covers startDragDistance() + 2 toward the target, so it passes the drag
    // threshold. With a distance of 10 and a target 100 px to the right, step is (12, 0). Equal
    // centres give (0, 0), and the next line makes that (distance, 0).
    step = QPoint(step.x() * distance / length, step.y() * distance / length);
    if (step.manhattanLength() < distance) step = QPoint(distance, 0);
    mouse(window, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(window, QEvent::MouseMove, start + step, Qt::NoButton);
    mouse(window, QEvent::MouseMove, end, Qt::NoButton);
    // Runs while the button is still held, before the drop.
    if (over) over();
    mouse(window, QEvent::MouseButtonRelease, end, Qt::LeftButton);
}

void Hands::hover(QWidget& widget) {
    QWindow& window = handleOf(widget);
    // From the window's margin, where no control is, so the move is a move.
    mouse(window, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton);
    mouse(window, QEvent::MouseMove, inWindow(widget, widget.rect().center()), Qt::NoButton);
}

}  // namespace front
