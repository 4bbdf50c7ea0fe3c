// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <cmath>

#include "app/Game.h"
#include "forms/Form.h"
#include "qt/Look.h"
#include "qt/Views.h"

namespace qttest {

namespace {

// Formats a size as width, "x" and height, so a 120 by 18 rectangle reads "120x18" in a fault
// message.
std::string size(QSize s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// Where a text stands in a widget: the room it has, and the room it needs.
struct Room {
    // `has` is in the widget's own coordinates; `needs` has no position until textsCut places it
    // in `has` by `alignment`. Only labels set the alignment, so button texts and box titles keep
    // the left, vertically centred default.
    QRect has;
    QSize needs;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A label's contents less its margin and its indent, as QLabel lays out.
QRect labelRoom(const QLabel& label) {
    // The room starts as the contents rectangle shrunk on all four sides by the margin.
    const int m = label.margin();
    QRect room = label.contentsRect().adjusted(m, m, -m, -m);
    int indent = label.indent();
    // A negative indent on a framed label becomes half the advance of an 'x'; on an unframed label
    // it stays negative and the next line returns the room unindented.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent <= 0) return room;
    // The indent is taken only off the sides the visual alignment names. With
    // AlignLeft|AlignVCenter and indent 6, only the left edge moves 6 in.
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    return room;
}

bool richText(const QLabel& label) {
    // Rich text is either set explicitly, or AutoText whose text Qt judges might be markup.
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// What a label's text takes: at the width it has, when it wraps.
QSize labelNeeds(const QLabel& label, const QRect& room) {
    // Rich text is laid out in a document with the label's font and no margin. With word wrap, the
    // width is fixed to the room, so a long text grows in height. Both sizes round up, so an ideal
    // width of 80.3 counts as 81 and fails a room of 80.
    if (richText(label)) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap()) document.setTextWidth(room.width());
        const int width = static_cast<int>(std::ceil(document.idealWidth()));
        return {width, static_cast<int>(std::ceil(document.size().height()))};
    }
    // The plain text is measured in a box as wide as the room and as high as a widget may be. A
    // wrapped text then gives the height of all its lines, and an unwrapped one may come out wider
    // than the room.
    const int flags = Qt::TextExpandTabs | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), flags, label.text())
        .size();
}

// A button's text in what the style leaves it beside its line, indicator and icon.
Room buttonRoom(const QAbstractButton& button) {
    // The option carries the button's own text, icon and icon size, so the style answers for this
    // button as it would draw it.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // Check boxes and radio buttons ask for their own contents rectangle, which leaves out the
    // indicator.
    if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
    Room room;
    room.has = button.style()->subElementRect(contents, &option, &button);
    // An icon takes its width plus 4 pixels off the left of the room.
    if (!button.icon().isNull()) room.has.setLeft(room.has.left() + button.iconSize().width() + 4);
    // TextShowMnemonic leaves the '&' of a shortcut out of the measured width.
    room.needs = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return room;
}

// A group box's title on its line, from where the style puts it to the box's edge.
Room titleRoom(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    // The room runs from where the style puts the label to the box's right edge, at the label's
    // height. A label at x 8 in a 200-wide box gets 192.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    Room room;
    room.has = QRect(label.left(), label.top(), box.width() - label.left(), label.height());
    room.needs = box.fontMetrics().size(Qt::TextShowMnemonic, box.title());
    return room;
}

// A widget inside a list, a scrolled area, scrolls to be seen.
bool scrolls(const QWidget& widget, const QWidget& window) {
    // The walk stops at the window, so a scroll area above it does not count.
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up)) return true;
    return false;
}

// Whether the text's rectangle, in `widget`, is seen whole through every
// parent up to the window.
bool seenWhole(const QWidget& widget, QRect text, const QWidget& window) {
    // At each level the rectangle moves into the parent's coordinates and must lie inside the
    // parent's rect. A text spanning 0 to 50 in a widget at x 100 ends at 150, so it is cut by a
    // 140-wide parent. The window must be an ancestor of the widget.
    for (const QWidget* w = &widget; w != &window; w = w->parentWidget()) {
        text.translate(w->pos());
        if (!w->parentWidget()->rect().contains(text)) return false;
    }
    return true;
}

struct Text {
    const QWidget* widget;
    QString text;
    Room room;
};

// The texts a window shows, each with its room.
std::vector<Text> textsOf(const QWidget& window) {
    std::vector<Text> texts;
    // findChildren searches every depth, so texts nested in frames and group boxes are included.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // A window of its own (a player's, made by his panel) is checked on its own.
        if (w->window() != &window || !w->isVisible() || scrolls(*w, window)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            Room room;
            room.has = labelRoom(*label);
            room.needs = labelNeeds(*label, room.has);
            room.alignment = label->alignment();
            texts.push_back({w, label->text(), room});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (!button->text().isEmpty())
                texts.push_back({w, button->text(), buttonRoom(*button)});
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            if (!box->title().isEmpty()) texts.push_back({w, box->title(), titleRoom(*box)});
        }
    }
    return texts;
}

// A window by its form's name, else by its title.
std::string windowName(const QWidget& window) {
    // An object name is stripped of one leading underscore, so "_frmMain" gives "frmMain". An
    // empty name falls back to the window's title.
    QString own = window.objectName();
    if (own.startsWith(QLatin1Char('_'))) own.remove(0, 1);
    return (own.isEmpty() ? window.windowTitle() : own).toStdString();
}

std::string nameOf(const QWidget& widget, const QWidget& window) {
    return windowName(window) + "." + widget.objectName().toStdString();
}

std::string said(const QString& text) {
    QString line = text;
    // Newlines become "\n", so each fault stays on one line.
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return '"' + line.toStdString() + '"';
}

// A label that cuts its text by design holds the whole in its tooltip.
void checkCut(const QWidget& widget, const QString& whole, const std::string& name,
              std::vector<std::string>& faults) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    // Only a label whose shown text differs from the whole is checked, and only when there is a
    // whole to compare against.
    if (!label || whole.isEmpty() || label->text() == whole) return;
    if (!label->toolTip().startsWith(whole))
        faults.push_back(name + " " + said(label->text()) + " cut, its tooltip " +
                         said(label->toolTip()) + " without " + said(whole));
}

}  // namespace

// Each text is first tested against its room. A text too large is reported once and skipped, since
// placing it would report it again. A fitting text is aligned in its room, then checked against
// every ancestor, and checked for a tooltip when its widget cuts text by design.
std::vector<std::string> textsCut(const QWidget& window, const WholeText& whole) {
    std::vector<std::string> faults;
    for (const Text& t : textsOf(window)) {
        const std::string name = nameOf(*t.widget, window);
        const QSize has = t.room.has.size();
        if (t.room.needs.width() > has.width() || t.room.needs.height() > has.height()) {
            faults.push_back(name + " " + said(t.text) + " needs " + size(t.room.needs) + ", has " +
                             size(has));
            continue;
        }
        const QRect text = QStyle::alignedRect(t.widget->layoutDirection(), t.room.alignment,
                                               t.room.needs, t.room.has);
        if (!seenWhole(*t.widget, text, window))
            faults.push_back(name + " " + said(t.text) +
                             " reaches out of the window's part it is in");
        if (front::cutsText(*t.widget) && whole)
            checkCut(*t.widget, whole(*t.widget), name, faults);
    }
    const QString title = window.windowTitle();
    // Frameless windows show no title bar, so their titles are not measured.
    if (!title.isEmpty() && !window.windowFlags().testFlag(Qt::FramelessWindowHint) &&
        front::widthForTitle(title) > window.width())
        faults.push_back(windowName(window) + " title " + said(title) + " needs " +
                         std::to_string(front::widthForTitle(title)) + " wide, has " +
                         std::to_string(window.width()));
    return faults;
}

// Each visible top-level window is checked for its texts and for its frame against the screen's
// available area.
std::vector<std::string> textsCut(game::Game& game, const QScreen& screen) {
    const QSize area = screen.availableGeometry().size();
    // The whole text of a label is its control's, in the window it belongs to.
    const auto controlOf = [&game](const QWidget& widget) -> const forms::Control* {
        const QString window = widget.window()->objectName();
        // Only windows named with a leading underscore belong to forms. The rest of the name is
        // the form's, looked up with `existing`, and the control is found by the widget's object
        // name.
        if (!window.startsWith(QLatin1Char('_'))) return nullptr;
        const forms::Form* form = game.existing(window.mid(1).toStdString());
        return form ? form->find(widget.objectName().toStdString()) : nullptr;
    };
    const WholeText whole = [&controlOf](const QWidget& widget) {
        const forms::Control* control = controlOf(widget);
        // An empty whole, given when no control is found, makes checkCut return without a fault.
        return control ? QString::fromStdString(control->text()) : QString();
    };
    std::vector<std::string> faults;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isWindow()) continue;
        // Only ordinary windows and dialogs are checked, not other top-level window types such as
        // popups or tooltips.
        if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) continue;
        for (std::string& fault : textsCut(*window, whole))
            faults.push_back(std::move(fault));
        // The frame includes the title bar and borders, so a 1366-wide frame fails on a 1366×768
        // screen whose available area is 1366 wide but less than 768 high.
        const QSize frame = window->frameGeometry().size();
        if (frame.width() > area.width() || frame.height() > area.height())
            faults.push_back(windowName(*window) + " is " + size(frame) + ", the screen has " +
                             size(area));
    }
    return faults;
}

}  // namespace qttest
