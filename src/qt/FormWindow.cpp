// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/FormWindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "qt/Arrangement.h"
#include "qt/Look.h"
#include "qt/Pictures.h"

namespace front {

namespace {

// Room between the window's edge, the rectangle and the contents.
constexpr int kMargin = 8;

}  // namespace

FormWindow::FormWindow(std::unique_ptr<QWidget> view)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      view_(view.release()),
      covers_(viewProperty(*view_, "cover").toBool()),
      once_(viewProperty(*view_, "once").toBool()) {
    if (covers_ || viewProperty(*view_, "frameless").toBool())
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(view_);
    // The window icon is the application's (Look.cpp): one logo for all.
}

void FormWindow::setAccent(const QColor& colour) {
    accent_ = colour;
    update();
}

void FormWindow::place(QPoint topLeft) {
    placed_ = true;
    moveFrame(topLeft);
}

// A window made in the window system ahead and never shown has no frame
// yet: the window system is told the place is its frame's, as Qt tells it
// of a window made as it first shows, or it would put the window's inside
// there and its title bar above, off the top of the screen.
void FormWindow::moveFrame(QPoint topLeft) {
    move(topLeft);
    if (QWindow* handle = windowHandle(); handle && !presented_) handle->setFramePosition(topLeft);
}

void FormWindow::present() {
    renderDrawings();
    fit();
    if (!placed_) {
        placed_ = true;
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            moveFrame(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    presented_ = true;
    show();
    raise();
    activateWindow();
}

void FormWindow::prepare() {
    renderDrawings();
    ensurePolished();
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->ensurePolished();
    // The first time a window shows, Qt shows each of its widgets that was
    // never shown by itself, one by one, the costliest part of that showing;
    // after, showing the window only shows them again. The widgets that will
    // show with the window are shown now: their window hidden, they stay off
    // the screen.
    for (QWidget* child : children)
        if (!child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    fit();
    // A hidden widget hears where its layout put it only when it is first
    // shown; the window's widgets hear it now, as showing would tell them.
    for (QWidget* child : children) {
        if (child->testAttribute(Qt::WA_PendingMoveEvent)) {
            QMoveEvent moved(child->pos(), child->pos());
            QCoreApplication::sendEvent(child, &moved);
            child->setAttribute(Qt::WA_PendingMoveEvent, false);
        }
        if (child->testAttribute(Qt::WA_PendingResizeEvent)) {
            QResizeEvent resized(child->size(), QSize());
            QCoreApplication::sendEvent(child, &resized);
            child->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
    }
    // Painted once off the screen, a strip at a time: the letters of its
    // texts at the places they stand are drawn then, and kept by the fonts.
    constexpr int kStrip = 48;
    QImage strip(size().width(), kStrip, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height(); y += kStrip)
        render(&strip, QPoint(), QRegion(0, y, width(), kStrip));
}

void FormWindow::prepareOnScreen() {
    if (testAttribute(Qt::WA_WState_Created)) return;
    // Made before the window it belongs to, it would make that one too.
    if (const QWidget* owner = parentWidget(); owner && !owner->windowHandle()) return;
    create();
}

void FormWindow::setOnTop(bool onTop) {
    const Qt::WindowFlags flags = windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const Qt::WindowFlags wanted =
        onTop ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint;
    if (QWindow* handle = windowHandle()) {
        // A window the window system has: told of its new place in the
        // stack, it stays on the screen as it is, and nothing is painted
        // again for it.
        overrideWindowFlags(wanted);
        handle->setFlags(wanted);
        return;
    }
    setWindowFlags(wanted);
}

void FormWindow::fit() {
    QLayout* l = layout();
    // The view's own layout first: until it has taken in a new text, the
    // window's layout would size the view by what it held before (a label
    // that wraps onto more lines would be cut).
    if (QLayout* inner = view_->layout()) inner->activate();
    view_->updateGeometry();
    l->activate();
    QSize size = sizeHint().expandedTo(minimumSizeHint()).expandedTo(view_->minimumSize());
    if (l->hasHeightForWidth())
        size.setHeight(std::max(size.height(), l->totalHeightForWidth(size.width())));
    // Windows only grow: a text that gets shorter leaves the window as it is.
    size = size.expandedTo(minimumSize());
    if (size == minimumSize() && size == maximumSize()) return;
    // A window on the screen grows from where its frame stands: a window
    // manager may take the new size's request for a move of the window's
    // inside to where its frame was, its title bar off the screen.
    // Grown, it stays on the screen: where it would reach past an edge, it
    // moves back from that edge.
    const QSize margins = frameGeometry().size() - this->size();
    QPoint frame = frameGeometry().topLeft();
    if (QScreen* s = screen(); s && isVisible())
        frame = pulledOnto(frame, size + margins, s->availableGeometry());
    setFixedSize(size);
    if (isVisible() && windowHandle()) windowHandle()->setFramePosition(frame);
}

// The drawing of a picture at the device pixels of the screen the window is
// on, so that it is sharp at any scale.
void FormWindow::renderDrawings() {
    const qreal ratio = devicePixelRatioF();
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString drawing = viewProperty(*label, "drawing").toString();
        if (drawing.isEmpty()) continue;
        const QSize box = label->minimumSize().isEmpty() ? label->size() : label->minimumSize();
        const QPixmap shown = label->pixmap();
        if (!shown.isNull() && shown.devicePixelRatio() == ratio &&
            shown.size() == (QSizeF(box) * ratio).toSize())
            continue;
        QImage image = readDrawing(drawing, (QSizeF(box) * ratio).toSize());
        if (image.isNull()) continue;  // the view's own picture stays
        image.setDevicePixelRatio(ratio);
        label->setPixmap(QPixmap::fromImage(image));
    }
}

void FormWindow::paintEvent(QPaintEvent*) {
    lookPainted();
    // A window that covers the screen is black to its edges.
    if (covers_) return;
    QPainter painter(this);
    paintWindowFrame(*this, painter, accent_);
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The window system's backing store holds every pixel of the window, and
    // a hidden window would keep it: most of the game's windows spend most of
    // the game hidden (the other player's, the closed ones). It is given back;
    // Qt paints a window whole when it shows again. A window the window
    // system hid (minimised) is still open and keeps its pixels. That they go
    // back to the system is the allocator's part (Allocator.h).
    if (event->spontaneous()) return;
    if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
}

bool FormWindow::ending_ = false;

void FormWindow::closeAll() {
    ending_ = true;
    QApplication::closeAllWindows();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The end of the program closes the window; any other request to close
    // it is the close box, and the game decides what it does.
    if (ending_) {
        event->accept();
        return;
    }
    event->ignore();
    if (onCloseBox) onCloseBox();
}

}  // namespace front
