// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/PointerDrag.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "forms/Person.h"
#include "qt/AttackShow.h"
#include "qt/Binder.h"
#include "qt/Pictures.h"

namespace front {

using forms::Control;
using forms::Kind;

std::unique_ptr<QLabel> makeDragIcon() {
    auto icon = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint |
                                                      Qt::WindowTransparentForInput |
                                                      Qt::WindowDoesNotAcceptFocus);
    icon->setObjectName(QStringLiteral("_dragImage"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setAttribute(Qt::WA_ShowWithoutActivating);
    return icon;
}

PointerDrag::PointerDrag(forms::Person& person, const Binder& screen)
    : person_(person), screen_(screen), image_(makeDragIcon()) {}

PointerDrag::~PointerDrag() {
    cancel();
}

// Works as a small state machine: a left press on a draggable control becomes a candidate, and
// moving it at least the start distance turns it into a drag. While the drag is active, every
// mouse event is taken from the widget.
bool PointerDrag::event(Control& control, QWidget& widget, QEvent* event) {
    const QEvent::Type type = event->type();
    // Hiding the dragged widget ends the drag with no drop. It returns false so the widget still
    // gets its hide.
    if (type == QEvent::Hide && active_ && &widget == widget_) {
        end({}, false);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();

    if (active_) {
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            end(global, true);
        else if (type == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton))
            end(global, false);  // the release went elsewhere
        else if (type == QEvent::MouseMove)
            move(global);
        return true;
    }
    // A new press always drops the old candidate, and it is passed on so ordinary clicks still
    // work.
    if (type == QEvent::MouseButtonPress) {
        source_ = nullptr;
        if (mouse->button() == Qt::LeftButton && forms::Person::canDrag(control)) {
            source_ = &control;
            widget_ = &widget;
            origin_ = global;
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        source_ = nullptr;
        return false;
    }
    // The distance is Manhattan: a move of 3 right and 5 down counts as 8 against the start
    // distance.
    if (source_ && widget_ == &widget && (mouse->buttons() & Qt::LeftButton) &&
        (global - origin_).manhattanLength() >= QApplication::startDragDistance()) {
        // Checked again because the control may have stopped being draggable since the press.
        if (forms::Person::canDrag(*source_)) {
            start(global);
            return true;
        }
        source_ = nullptr;
    }
    return false;
}

void PointerDrag::start(QPoint global) {
    active_ = true;
    // The grab sends every later move and the release to this widget, even off it.
    widget_->grabMouse(Qt::ClosedHandCursor);
    QPixmap icon;
    if (source_->kind() == Kind::Image) {
        const auto& source = static_cast<const forms::Image&>(*source_);
        icon = pixmapFor(source.dragIcon() ? source.dragIcon() : source.picture(),
                         imageBox(*widget_), widget_->devicePixelRatioF());
    } else {
        icon = widget_->grab();
    }
    // With no picture, the label is cleared and move never shows it.
    if (icon.isNull()) {
        image_->clear();
    } else {
        image_->setPixmap(icon);
        image_->resize(icon.size());
    }
    move(global);
}

void PointerDrag::move(QPoint global) {
    if (!image_->pixmap().isNull()) {
        // Centres the icon on the pointer: a 40×30 icon at (200,150) goes to (180,135).
        image_->move(global - QPoint(image_->width() / 2, image_->height() / 2));
        image_->show();
    }
    // Only images of the source's own form are told, here and on the drop.
    if (forms::Image* target = imageAt(source_->form(), global))
        person_.dragOver(*source_, *target);
}

void PointerDrag::end(QPoint global, bool drop) {
    if (!active_) {
        source_ = nullptr;
        return;
    }
    // Kept before the state is cleared. The state is reset before the person is called, so an end
    // reached from there returns early.
    Control* source = source_;
    if (widget_ && QWidget::mouseGrabber() == widget_) widget_->releaseMouse();
    source_ = nullptr;
    widget_ = nullptr;
    origin_ = {};
    active_ = false;
    image_->hide();
    if (!drop) return;
    forms::Image* target = imageAt(source->form(), global);
    if (!target) return;
    QWidget* from = screen_.widget(*source);
    QWidget* to = screen_.widget(*target);
    // The attack is shown only when both widgets exist and the source may still be dragged; the
    // drop is passed on regardless.
    if (from && to && forms::Person::canDrag(*source)) showAttack(*from, *to);
    person_.drag(*source, *target);
}

forms::Image* PointerDrag::imageAt(const forms::Form& form, QPoint global) const {
    // Goes in the form's control order, so where shown images overlap, the earlier one gets the
    // point.
    for (Control* control : form.controls()) {
        if (control->kind() != Kind::Image || !control->shown()) continue;
        QWidget* w = screen_.widget(*control);
        if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(global)))
            return static_cast<forms::Image*>(control);
    }
    return nullptr;
}

}  // namespace front
