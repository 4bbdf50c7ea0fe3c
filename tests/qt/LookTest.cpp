// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look's style draws what the style sheet once drew: the boxes of
// buttons, check boxes, text boxes and lists, the yellow ring of the focus
// that keeps the box's outer size, the default button's double line, the
// badge of a stack's count.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "qt/Look.h"
#include "qt/LookStyle.h"

namespace {

const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
const QColor kRing(0xff, 0xe4, 0x5c);
const QColor kButton(0x3a, 0x3a, 0x3a);
const QColor kDisabled(0x20, 0x20, 0x20);
const QColor kDisabledLine(0x55, 0x55, 0x55);

// A widget of each kind in a window of its own, drawn by the look's style.
struct Styled {
    front::LookStyle style;
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Koupit"), &window);
    QCheckBox* check = new QCheckBox(QStringLiteral("Pauza"), &window);
    QLineEdit* edit = new QLineEdit(&window);
    QListWidget* list = new QListWidget(&window);
    QPushButton* other = new QPushButton(QStringLiteral("Zrušit"), &window);  // holds the focus

    Styled() {
        window.setStyle(&style);
        for (QWidget* w : window.findChildren<QWidget*>())
            w->setStyle(&style);
        button->setGeometry(10, 10, 120, 28);
        check->setGeometry(10, 50, 120, 28);
        edit->setGeometry(10, 90, 120, 24);
        list->setGeometry(10, 130, 120, 80);
        other->setGeometry(140, 10, 120, 28);
        list->addItems({QStringLiteral("Lidé"), QStringLiteral("Insecti")});
        window.resize(300, 220);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        focus(other);  // away from the boxes under test
    }
    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
};

QColor pixel(QWidget& w, QPoint at) {
    return w.grab().toImage().pixelColor(at);
}

// The widget a case looks at, as it stands, or after it took the focus.
template <class W>
std::function<QWidget*(Styled&)> plain(W* Styled::*widget) {
    return [widget](Styled& s) -> QWidget* { return s.*widget; };
}
template <class W>
std::function<QWidget*(Styled&)> focused(W* Styled::*widget) {
    return [widget](Styled& s) -> QWidget* {
        s.focus(s.*widget);
        return s.*widget;
    };
}
template <class W>
std::function<QWidget*(Styled&)> disabled(W* Styled::*widget) {
    return [widget](Styled& s) -> QWidget* {
        (s.*widget)->setEnabled(false);
        return s.*widget;
    };
}

struct BoxCase {
    const char* what;
    std::function<QWidget*(Styled&)> prepare;
    QPoint at;  // in the widget, counted from its top left corner
    QColor expected;
};

// The line at the edge, the ring (two pixels), the fill inside.
TEST(Look, BoxesWearTheirLineTheRingOfTheFocusAndTheDefaultButtonsDoubleLine) {
    const BoxCase cases[] = {
        {"a button's line", plain(&Styled::button), {0, 10}, kWhite},
        {"a button's fill", plain(&Styled::button), {1, 1}, kButton},
        {"a focused button's ring", focused(&Styled::button), {1, 10}, kRing},
        {"inside the ring", focused(&Styled::button), {2, 10}, kButton},
        {"the default button's inner line",
         [](Styled& s) {
             s.button->setDefault(true);
             s.focus(s.other);
             return s.button;
         },
         {1, 10},
         kWhite},
        {"a button that takes no click", disabled(&Styled::button), {0, 10}, kDisabledLine},
        {"a button that takes no click, inside", disabled(&Styled::button), {5, 5}, kDisabled},
        {"a check box's line", plain(&Styled::check), {0, 10}, kWhite},
        {"a focused check box's ring", focused(&Styled::check), {1, 10}, kRing},
        {"a check box's empty square", plain(&Styled::check), {13, 14}, kBlack},
        {"a checked square",
         [](Styled& s) {
             s.check->setChecked(true);
             return s.check;
         },
         {13, 14},
         kWhite},
        {"a text box's line", plain(&Styled::edit), {0, 10}, kWhite},
        {"a text box's black", plain(&Styled::edit), {1, 1}, kBlack},
        {"a focused text box's ring", focused(&Styled::edit), {1, 10}, kRing},
        {"a list's line", plain(&Styled::list), {0, 60}, kWhite},
        // Below its items, the ring shows between the line and the items.
        {"a focused list's ring", focused(&Styled::list), {1, 60}, kRing},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Styled s;
        QWidget* w = c.prepare(s);
        EXPECT_EQ(pixel(*w, c.at), c.expected);
    }
}

// The ring and the double line take the place of the line and of room
// inside it: no box changes its size, nor its contents their place, as the
// focus moves.
TEST(Look, TheFocusMovesNothing) {
    Styled s;
    const QSize button = s.button->sizeHint(), check = s.check->sizeHint(),
                edit = s.edit->sizeHint();
    const QRect items = s.list->viewport()->geometry();
    s.button->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{s.button, s.check, s.edit, s.list}) {
        s.focus(w);
        EXPECT_EQ(s.button->sizeHint(), button);
        EXPECT_EQ(s.check->sizeHint(), check);
        EXPECT_EQ(s.edit->sizeHint(), edit);
        EXPECT_EQ(s.list->viewport()->geometry(), items);
    }
    // A button is its text and the room around it.
    const QSize text = s.button->fontMetrics().size(Qt::TextShowMnemonic, s.button->text());
    EXPECT_EQ(button, text + QSize(22, 8));
}

// A stack's count: white on its badge whatever the colour of the stack's
// side, with room inside the badge's line.
TEST(Look, ABadgeShowsItsCountInWhiteWithRoomInsideItsLine) {
    QLabel stack;
    QPalette coral = stack.palette();
    coral.setColor(QPalette::WindowText, front::accentOf(2));
    stack.setPalette(coral);
    auto* badge = new QLabel(&stack);
    badge->setObjectName(QStringLiteral("_badge"));
    front::dressBadge(*badge);
    badge->setText(QStringLiteral("12"));
    EXPECT_EQ(badge->palette().color(QPalette::WindowText), kWhite);
    EXPECT_TRUE(badge->font().bold());
    const QSize text = badge->fontMetrics().size(0, badge->text());
    EXPECT_GE(badge->sizeHint().width(), text.width() + 6);
    EXPECT_GE(badge->sizeHint().height(), text.height() + 2);
}

// The windows' icon: the window system gets every size of it with each
// window it shows, so it holds the few small sizes title bars, taskbars and
// window switchers show, each drawn at its size, and nothing larger.
TEST(Look, TheWindowIconHoldsOnlyTheSmallSizesWindowManagersShow) {
    const QIcon icon = front::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (QSize size : {QSize(16, 16), QSize(48, 48)})
        EXPECT_TRUE(sizes.contains(size)) << size.width();
    for (QSize size : sizes) {
        SCOPED_TRACE(size.width());
        EXPECT_LE(size.width(), 64);
        EXPECT_LE(size.height(), 64);
        const QImage drawn = icon.pixmap(size).toImage();
        EXPECT_EQ(drawn.size(), size);
        // The logo's shield fills the middle; its corners are clear.
        EXPECT_EQ(drawn.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
        EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0);
    }
}

}  // namespace
