// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/LookStyle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include "qt/Look.h"

namespace front {

namespace {

// The colours of the widgets; the palette (Look.cpp) has the same white,
// black and greys for the texts.
const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
const QColor kFocus(0xff, 0xe4, 0x5c);         // the keyboard's ring
const QColor kButton(0x3a, 0x3a, 0x3a);        // a button, a check box
const QColor kHovered(0x4c, 0x4c, 0x4c);       // under the pointer
const QColor kPressed(0x1e, 0x1e, 0x1e);       // held down
const QColor kDisabled(0x20, 0x20, 0x20);      // a button that takes no click
const QColor kDisabledLine(0x55, 0x55, 0x55);  // and its line
const QColor kBadgeLine(0xbb, 0xbb, 0xbb);
// How much of a player's colour shows behind his stacks on turn; the same
// for every stack, from the battle's first move to its last.
constexpr int kTint = 70;

// A box's line: its colour and width, a double line for the default button.
struct Line {
    QColor colour;
    int width = 1;
    bool doubled = false;
};

// What a box's line inside its outer edge and the space inside that line
// take together; a focus ring, a double line and a single one alike.
constexpr int kButtonInsetX = 11;  // a button's and a check box's
constexpr int kButtonInsetY = 4;
constexpr int kEntryInsetX = 4;  // a text box's
constexpr int kEntryInsetY = 3;
constexpr int kItemPaddingX = 3;  // around the text of a list's item
constexpr int kItemPaddingY = 1;

bool enabled(const QStyleOption& option) {
    return option.state.testFlag(QStyle::State_Enabled);
}
bool focused(const QStyleOption& option) {
    return option.state.testFlag(QStyle::State_HasFocus) && enabled(option);
}

// The line around a button, a check box, a text box or a list.
Line lineOf(const QStyleOption& option, bool isDefault = false) {
    if (focused(option)) return {kFocus, 2, false};
    if (isDefault) return {kWhite, 2, true};
    return {enabled(option) ? kWhite : kDisabledLine, 1, false};
}

// A double line of two pixels: two thin lines, each side of each drawn on
// its own with mitred corners, so that a corner's pixel is shared by the two
// sides that meet there.
void drawDoubleLine(QPainter& painter, const QRect& r, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal x0 = r.x(), y0 = r.y(), x1 = r.x() + r.width(), y1 = r.y() + r.height();
    for (int i = 0; i < 2; ++i) {
        const qreal a = i, b = i + 1;
        painter.drawPolygon(QPolygonF{
            {x0 + a, y0 + a}, {x1 - a, y0 + a}, {x1 - b, y0 + b}, {x0 + b, y0 + b}});  // top
        painter.drawPolygon(QPolygonF{
            {x0 + a, y1 - a}, {x1 - a, y1 - a}, {x1 - b, y1 - b}, {x0 + b, y1 - b}});  // bottom
        painter.drawPolygon(QPolygonF{
            {x0 + a, y0 + a}, {x0 + a, y1 - a}, {x0 + b, y1 - b}, {x0 + b, y0 + b}});  // left
        painter.drawPolygon(QPolygonF{
            {x1 - a, y0 + a}, {x1 - a, y1 - a}, {x1 - b, y1 - b}, {x1 - b, y0 + b}});  // right
    }
    painter.restore();
}

void drawBox(QPainter& painter, const QRect& r, const QColor& fill, const Line& line) {
    if (fill.isValid()) painter.fillRect(r, fill);
    if (line.doubled)
        drawDoubleLine(painter, r, line.colour);
    else
        drawSolidLine(painter, r, line.colour, line.width);
}

QColor buttonFill(const QStyleOption& option) {
    if (!enabled(option)) return kDisabled;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) return kPressed;
    if (option.state.testFlag(QStyle::State_MouseOver)) return kHovered;
    return kButton;
}

void drawButton(const QStyleOptionButton& button, QPainter& painter) {
    const bool isDefault = button.features.testFlag(QStyleOptionButton::DefaultButton);
    drawBox(painter, button.rect, buttonFill(button), lineOf(button, isDefault));
}

// A check box's square: a white line around black, all white when checked.
void drawIndicator(const QStyleOption& option, QPainter& painter) {
    const bool checked = option.state.testFlag(QStyle::State_On);
    drawBox(painter, option.rect, checked ? kWhite : kBlack,
            {enabled(option) ? kWhite : kDisabledLine, 1, false});
}

constexpr int kIndicator = 14;  // the square with its line
constexpr int kIndicatorSpacing = 8;

// ------------------------------------------------------------ marked labels --

// A rounded box behind a label or over a stack: filled with `fill`, its line
// of `width` drawn inside its edge.
void drawRounded(QPainter& painter, const QRect& r, qreal radius, const QColor& fill,
                 const QColor& line, int width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.isValid()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(r), radius, radius);
        painter.fillPath(path, fill);
    }
    if (width > 0) {
        painter.setPen(QPen(line, width));
        painter.setBrush(Qt::NoBrush);
        const qreal half = width / 2.0;
        const qreal inner = radius - 1;  // the curve of the line's middle
        painter.drawRoundedRect(QRectF(r).adjusted(half, half, -half, -half), inner, inner);
    }
    painter.restore();
}

// A dashed line of two pixels around a box with rounded corners: the
// corners whole, each side dashed from its own start.
void drawDashedRounded(QPainter& painter, const QRect& r, int radius, const QColor& colour) {
    constexpr qreal kWidth = 2, kHalf = kWidth / 2;
    const qreal x0 = r.x(), y0 = r.y(), x1 = r.x() + r.width(), y1 = r.y() + r.height();
    const qreal arc = 2 * (radius - kHalf);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, kWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(QRectF(x0 + kHalf, y0 + kHalf, arc, arc), 90 * 16, 90 * 16);
    painter.drawArc(QRectF(x1 - kHalf - arc, y0 + kHalf, arc, arc), 0, 90 * 16);
    painter.drawArc(QRectF(x0 + kHalf, y1 - kHalf - arc, arc, arc), 180 * 16, 90 * 16);
    painter.drawArc(QRectF(x1 - kHalf - arc, y1 - kHalf - arc, arc, arc), 270 * 16, 90 * 16);
    painter.setPen(QPen(colour, kWidth, Qt::DashLine, Qt::FlatCap));
    const qreal from = radius;
    painter.drawLine(QLineF(x0 + from, y0 + kHalf, x1 - from, y0 + kHalf));
    painter.drawLine(QLineF(x0 + from, y1 - kHalf, x1 - from, y1 - kHalf));
    painter.drawLine(QLineF(x0 + kHalf, y0 + from, x0 + kHalf, y1 - from));
    painter.drawLine(QLineF(x1 - kHalf, y0 + from, x1 - kHalf, y1 - from));
    painter.restore();
}

// The marks of the widgets the look knows by name or property; false for
// any other widget.
bool drawMarked(const QWidget* widget, QPainter& painter) {
    if (!widget) return false;
    const QRect r = widget->rect();  // the frame's rect leaves out the badge's room
    const QString& name = widget->objectName();
    if (name == QLatin1String("_badge")) {
        drawRounded(painter, r, 3, QColor(0, 0, 0, 200), kBadgeLine, 1);
        return true;
    }
    if (name == QLatin1String("_keyMark")) {
        drawRounded(painter, r, 5, {}, kFocus, 2);
        return true;
    }
    if (name == QLatin1String("_keySource")) {
        drawDashedRounded(painter, r, 5, kWhite);
        return true;
    }
    const int player = viewProperty(*widget, "player").toInt();
    if ((player == 1 || player == 2) && viewProperty(*widget, "draggable").toBool()) {
        QColor tint = accentOf(player);
        tint.setAlpha(kTint);
        drawRounded(painter, r, 4, tint, {}, 0);
    }
    return false;
}

}  // namespace

LookStyle::LookStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void LookStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QPushButton*>(widget)) widget->setAttribute(Qt::WA_Hover);
    if (auto* list = qobject_cast<QAbstractItemView*>(widget))
        list->viewport()->setAutoFillBackground(false);  // the frame fills the list
}

// The faint box inside a control the keyboard reached (Tab): Fusion's, also
// inside the controls the look draws itself.
void LookStyle::drawFocusRect(const QStyleOption& option, QPainter* painter,
                              const QWidget* widget) const {
    QStyleOptionFocusRect focus;
    static_cast<QStyleOption&>(focus) = option;
    QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_PanelButtonCommand:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                return drawButton(*button, *painter);
            break;
        case PE_PanelLineEdit:
            return drawBox(*painter, option->rect, kBlack, lineOf(*option));
        case PE_FrameLineEdit:
            return drawBox(*painter, option->rect, {}, lineOf(*option));
        case PE_IndicatorCheckBox:
            return drawIndicator(*option, *painter);
        case PE_PanelTipLabel:
            return drawBox(*painter, option->rect, kBlack, {kWhite, 1, false});
        case PE_FrameGroupBox:
            return drawSolidLine(*painter, option->rect, kWhite, 1);
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void LookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    switch (element) {
        case CE_PushButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                drawButton(*button, *painter);
                QStyleOptionButton label = *button;
                label.rect = subElementRect(SE_PushButtonContents, button, widget);
                drawControl(CE_PushButtonLabel, &label, painter, widget);
                if (focused(*button)) drawFocusRect(label, painter, widget);
                return;
            }
            break;
        case CE_PushButtonBevel:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                return drawButton(*button, *painter);
            break;
        case CE_CheckBox:
            if (const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                drawBox(*painter, box->rect, enabled(*box) ? kButton : kDisabled, lineOf(*box));
                QStyleOptionButton indicator = *box;
                indicator.rect = subElementRect(SE_CheckBoxIndicator, box, widget);
                drawIndicator(indicator, *painter);
                QStyleOptionButton label = *box;
                label.rect = subElementRect(SE_CheckBoxContents, box, widget);
                QProxyStyle::drawControl(CE_CheckBoxLabel, &label, painter, widget);
                if (focused(*box)) {
                    QStyleOptionButton ring = *box;  // around the text
                    ring.rect = itemTextRect(box->fontMetrics, label.rect,
                                             Qt::AlignLeft | Qt::AlignVCenter, true, box->text)
                                    .adjusted(-3, -2, 3, 2)
                                    .intersected(box->rect);
                    drawFocusRect(ring, painter, widget);
                }
                return;
            }
            break;
        case CE_ItemViewItem:
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
                item && item->state.testFlag(State_Selected)) {
                // The chosen item: its text moves in by the item's padding.
                painter->fillRect(item->rect, item->palette.color(QPalette::Highlight));
                QStyleOptionViewItem inside = *item;
                inside.rect.adjust(kItemPaddingX, kItemPaddingY, -kItemPaddingX, -kItemPaddingY);
                QProxyStyle::drawControl(element, &inside, painter, widget);
                return;
            }
            break;
        case CE_ShapedFrame:
            if (drawMarked(widget, *painter)) return;
            if (qobject_cast<const QAbstractItemView*>(widget))
                return drawBox(*painter, option->rect, kBlack, lineOf(*option));
            break;
        default:
            break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void LookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control == CC_GroupBox) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            QStyleOptionFrame frame;
            frame.QStyleOption::operator=(*box);
            frame.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
            const QRect label = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
            painter->save();
            painter->setClipRegion(QRegion(box->rect) - label.adjusted(-4, 0, 4, 0));
            drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
            painter->restore();
            QPalette white = box->palette;  // the title and the line stay white
            white.setColor(QPalette::WindowText, kWhite);
            drawItemText(painter, label, Qt::AlignCenter | Qt::TextHideMnemonic, white, true,
                         box->text, QPalette::WindowText);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize LookStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const {
    switch (type) {
        case CT_PushButton:
            return contents + QSize(2 * kButtonInsetX, 2 * kButtonInsetY);
        case CT_CheckBox: {
            const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
            const int spacing = box && !box->text.isEmpty() ? kIndicatorSpacing : 0;
            return QSize(kIndicator + spacing + contents.width(),
                         std::max(kIndicator, contents.height())) +
                   QSize(2 * kButtonInsetX, 2 * kButtonInsetY);
        }
        case CT_LineEdit:
            return contents + QSize(2 * kEntryInsetX, 2 * kEntryInsetY);
        case CT_GroupBox:  // the line, and the title above it
            return contents + QSize(2, 18);
        case CT_ItemViewItem:
            return QProxyStyle::sizeFromContents(type, option, contents, widget) +
                   QSize(2 * kItemPaddingX, 2 * kItemPaddingY);
        default:
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }
}

QRect LookStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    const QRect r = option->rect;
    switch (element) {
        case SE_PushButtonContents:
        case SE_PushButtonFocusRect:
        case SE_CheckBoxContents:
            if (element == SE_CheckBoxContents) {
                const int left = kButtonInsetX + kIndicator + kIndicatorSpacing;
                return r.adjusted(left, kButtonInsetY, -kButtonInsetX, -kButtonInsetY);
            }
            return r.adjusted(kButtonInsetX, kButtonInsetY, -kButtonInsetX, -kButtonInsetY);
        case SE_CheckBoxIndicator: {
            const QRect inside =
                r.adjusted(kButtonInsetX, kButtonInsetY, -kButtonInsetX, -kButtonInsetY);
            return QRect(inside.x(), inside.y() + (inside.height() - kIndicator) / 2, kIndicator,
                         kIndicator);
        }
        case SE_LineEditContents:
            return r.adjusted(kEntryInsetX, kEntryInsetY, -kEntryInsetX, -kEntryInsetY);
        case SE_ShapedFrameContents:
            // A list's contents stay where they are when its ring, wider
            // than its line, shows the focus: the ring shows between them.
            if (qobject_cast<const QAbstractItemView*>(widget)) return r.adjusted(1, 1, -1, -1);
            break;
        default:
            break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

// A group box: its line 10 pixels below its top, the title on the line, 14
// pixels in from the left, the contents 6 pixels below the line.
QRect LookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    if (control == CC_GroupBox) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        const QRect r = option->rect;
        switch (part) {
            case SC_GroupBoxFrame:
                return r.adjusted(0, 10, 0, 0);
            case SC_GroupBoxContents:
                return r.adjusted(1, 17, -1, -1);
            case SC_GroupBoxLabel:
                if (box) {
                    const QFontMetrics metrics = box->fontMetrics;
                    const QSize text = metrics.size(Qt::TextShowMnemonic, box->text + u' ');
                    return QRect(r.x() + 14, r.y(), text.width(), metrics.height());
                }
                break;
            default:
                break;
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    switch (metric) {
        case PM_ToolTipLabelFrameWidth:
            return 2;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return kIndicator;
        case PM_CheckBoxLabelSpacing:
            return kIndicatorSpacing;
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            return 0;
        default:
            break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace front
