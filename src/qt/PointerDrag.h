// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dragging with the mouse: a press on a draggable control that is then moved
// further than the start distance drags it. Its icon (an image's drag
// picture, else a picture of the control) follows the pointer, the images
// passed over are told, and the image it is released on gets the drop. The
// pressed widget holds the mouse meanwhile, so every move and the release
// come to it.
#pragma once

#include <QPoint>
#include <QPointer>
#include <memory>

#include "forms/Form.h"

class QEvent;
class QLabel;
class QWidget;

namespace forms {
class Person;
}

namespace front {

class Binder;

// The window of the icon that follows the pointer in a drag: a picture of
// its own above every window, that takes no input and no keyboard. Made
// once and shown for each drag: making a window costs more than moving one.
std::unique_ptr<QLabel> makeDragIcon();

class PointerDrag {
  public:
    // `screen` finds the widgets of the controls.
    PointerDrag(forms::Person& person, const Binder& screen);
    ~PointerDrag();
    PointerDrag(const PointerDrag&) = delete;
    PointerDrag& operator=(const PointerDrag&) = delete;

    // A mouse event on the widget of `control`; true when the drag took it,
    // and the widget is to see nothing of it.
    bool event(forms::Control& control, QWidget& widget, QEvent* event);
    // A drag under way ends without a drop.
    void cancel() { end({}, false); }

  private:
    void start(QPoint global);
    void move(QPoint global);
    void end(QPoint global, bool drop);
    forms::Image* imageAt(const forms::Form& form, QPoint global) const;

    forms::Person& person_;
    const Binder& screen_;
    forms::Control* source_ = nullptr;  // pressed on, draggable
    QPointer<QWidget> widget_;          // its widget, which holds the mouse while dragging
    QPoint origin_;                     // where the button went down
    bool active_ = false;               // moved far enough to be a drag
    std::unique_ptr<QLabel> image_;     // the floating icon; none while it holds no picture
};

}  // namespace front
