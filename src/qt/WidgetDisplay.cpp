// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/WidgetDisplay.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <new>

#include "forms/Control.h"
#include "model/Numbers.h"
#include "qt/Look.h"
#include "qt/Pictures.h"
#include "qt/Views.h"

namespace front {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* badgeOf(QWidget& widget) {
    return widget.findChild<QLabel*>(QStringLiteral("_badge"), Qt::FindDirectChildrenOnly);
}

// The badge of a picture whose view gives it one, made hidden.
QLabel& makeBadge(QWidget& widget) {
    if (QLabel* badge = badgeOf(widget)) return *badge;
    auto* badge = new QLabel(&widget);
    badge->setObjectName(QStringLiteral("_badge"));
    dressBadge(*badge);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setAlignment(Qt::AlignCenter);
    badge->hide();
    return *badge;
}

}  // namespace

// Shown before its window is up, a widget would lay out what it holds for
// nothing: the window lays it out again as it shows it.
void showVisible(QWidget& widget, bool visible) {
    const bool showsWithWindow =
        !widget.testAttribute(Qt::WA_WState_ExplicitShowHide) && !widget.window()->isVisible();
    if (visible && showsWithWindow) return;
    widget.setHidden(!visible);
}

// A picture whose image cannot be decoded (no memory for it) shows nothing,
// like a missing one; the game goes on.
void showPicture(const forms::Image& image, QLabel& label) {
    QPixmap pixmap;
    try {
        pixmap = pixmapFor(image.picture(), imageBox(label), label.devicePixelRatioF());
    } catch (const std::bad_alloc&) {
        pixmap = QPixmap();
    }
    if (pixmap.isNull())
        label.clear();
    else
        label.setPixmap(pixmap);
}

void showSelection(const forms::ListBox& list, QListWidget& view) {
    const QSignalBlocker quiet(view);
    if (list.selected() < 0) {
        view.clearSelection();
        view.setCurrentRow(-1);
    } else {
        view.setCurrentRow(list.selected(), QItemSelectionModel::ClearAndSelect);
    }
}

// The items the view shows already stay as long as they come first in the
// list: a list that only grew (a battle's log, an attack at a time) gets
// its new items, and one set again as it was is left as it is, without
// the view laying out and painting every item anew.
void showItems(const forms::ListBox& list, QListWidget& view) {
    {
        const QSignalBlocker quiet(view);
        const std::vector<std::string>& items = list.items();
        int kept = 0;
        while (kept < view.count() && std::size_t(kept) < items.size() &&
               view.item(kept)->text() == qs(items[std::size_t(kept)]))
            ++kept;
        if (kept == 0) {
            if (view.count() > 0) view.clear();
        } else {
            while (view.count() > kept)
                delete view.takeItem(view.count() - 1);
        }
        for (std::size_t i = std::size_t(kept); i < items.size(); ++i)
            view.addItem(qs(items[i]));
    }
    showSelection(list, view);
}

// The open hand over what can be dragged; the pointer of the view's design
// elsewhere. The look may mark it too (the side on turn in a battle).
void showDraggable(const forms::Control& control, QWidget& w) {
    if (control.draggable())
        w.setCursor(Qt::OpenHandCursor);
    else if (w.testAttribute(Qt::WA_SetCursor) && w.cursor().shape() == Qt::OpenHandCursor)
        w.unsetCursor();
    if (viewProperty(w, "draggable").toBool() != control.draggable()) {
        w.setProperty("draggable", control.draggable());
        w.update();  // the look reads it as it paints
    }
}

void prepareControlWidget(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
    widget.setMouseTracking(true);
    if (widget.focusPolicy() != Qt::NoFocus) widget.setFocusPolicy(Qt::TabFocus);
    if (auto* label = qobject_cast<QLabel*>(&widget)) label->setTextFormat(Qt::PlainText);
    if (auto* button = qobject_cast<QPushButton*>(&widget)) button->setAutoDefault(false);
    if (auto* list = qobject_cast<QListWidget*>(&widget)) list->viewport()->setMouseTracking(true);
    // Made with the picture, the badge only shows its count when it has one.
    if (viewProperty(widget, "countBadge").toBool()) makeBadge(widget);
}

// A count on a badge at the corner of its picture, rounded to a whole
// number; the exact count stays in the tooltip. Nothing for no count.
void showBadge(QWidget& widget, const std::string& count) {
    const auto value = game::parseNumber(count);
    if (!value || !(*value > 0)) {
        if (auto* badge = badgeOf(widget)) badge->hide();
        return;
    }
    QLabel& badge = makeBadge(widget);
    const double rounded = game::roundHalfEven(*value);
    badge.setText(rounded < 1 ? QStringLiteral("<1") : qs(game::text(rounded)));
    badge.adjustSize();
    const QSize box = imageBox(widget);
    const QSize size = badge.size().boundedTo(box);
    badge.setGeometry(box.width() - size.width(), box.height() - size.height(), size.width(),
                      size.height());
    badge.show();
}

// A line whose view gives it the property "slant" ("down": from the top left
// to the bottom right, "up": from the bottom left to the top right) is drawn
// across its box, as the game's windows draw slanting lines; any other line
// draws itself.
bool paintSlantedLine(QWidget& line) {
    const QString slant = viewProperty(line, "slant").toString();
    if (slant != QLatin1String("down") && slant != QLatin1String("up")) return false;
    QPainter painter(&line);
    painter.setRenderHint(QPainter::Antialiasing);
    auto* frame = static_cast<QFrame*>(&line);
    painter.setPen(QPen(line.palette().color(QPalette::WindowText), frame->lineWidth()));
    const QRectF box = QRectF(line.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (slant == QLatin1String("down"))
        painter.drawLine(box.topLeft(), box.bottomRight());
    else
        painter.drawLine(box.bottomLeft(), box.topRight());
    return true;
}

}  // namespace front
