// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A person's mouse and keys on widgets, sent as the window system sends
// them: mouse events to the widget's window, which finds the widget under
// the point, gives focus on a press and tells widgets the mouse entered or
// left them; key events to the widget with the focus. The scenario runner
// plays a person's actions through it, and the bench's floor presses its
// own widgets the same way.
#pragma once

#include <functional>

#include <QEvent>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <optional>

class QListWidget;
class QWidget;
class QWindow;

namespace front {

class Hands {
  public:
    // A click where a person clicks the widget: a check box on its box, a
    // group box on its border (not on a child), anything else in its middle.
    void click(QWidget& widget);
    // A click on the list's item `row`, scrolled to; on its empty part when
    // there is no such item.
    void clickRow(QListWidget& list, int row);
    void clickAt(QWidget& widget, QPoint local);
    // The whole text of the box selected and `text` typed over it.
    void type(QWidget& box, const QString& text);
    // Press on `from`, move past the start distance, on to `to`, release;
    // `over`, if any, is called once the pointer is over `to`, before the
    // release.
    void drag(QWidget& from, QWidget& to, const std::function<void()>& over = {});
    // The pointer moves onto the widget from its window's margin.
    void hover(QWidget& widget);

  private:
    void mouse(QWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button);

    // Where the mouse is on the screen, and its buttons held down.
    std::optional<QPointF> pointer_;
    Qt::MouseButtons held_;
};

}  // namespace front
