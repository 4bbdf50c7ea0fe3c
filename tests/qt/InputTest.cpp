// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A person's clicks and keys on the widgets reach the controls once, and the
// widgets then show what the controls hold; controls that cannot be used take
// nothing.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionButton>

#include "Session.h"
#include "model/RaceCatalog.h"

namespace {

using qttest::clickAt;

// Sends a press and then a release of one key straight to the widget, with no modifiers; the text
// is what the key types, so the code and the typed character can differ, as 'C' typing "Č" below.
void key(QWidget& w, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &release);
}

// Takes the centre of the check indicator as the box's own style lays it out, so the click lands
// on the indicator whatever style is in use.
QPoint indicatorOf(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    return box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).center();
}

TEST(Input, ACheckBoxClickTogglesItsControlOnce) {
    qttest::Session s;
    s.wait(3000);
    auto& control = s.game.form("frmMain").checkBox("Option1");
    auto& box = static_cast<QCheckBox&>(s.widget("frmMain", "Option1"));
    int clicks = 0;
    control.onClick = [&] { ++clicks; };

    // Each step sets the enabled state, clicks once and then checks both sides: the first click
    // checks and counts 1, the second unchecks and counts 2, and the third, while disabled, leaves
    // the box unchecked and the count at 2.
    const struct {
        bool enabled;
        bool checked;  // afterwards, on the control and the widget
        int clicks;
    } steps[] = {{true, true, 1}, {true, false, 2}, {false, false, 2}};
    for (const auto& step : steps) {
        control.setEnabled(step.enabled);
        clickAt(box, indicatorOf(box));
        EXPECT_EQ(control.checked(), step.checked);
        EXPECT_EQ(box.isChecked(), step.checked);
        EXPECT_EQ(clicks, step.clicks);
    }
    // Checking from the control shows on the widget but runs no onClick, so the count stays at 2.
    control.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(clicks, 2);
}

TEST(Input, AListChoosesByClickAndByKeysAndShowsOnlyWhatItsControlHolds) {
    qttest::Session s;
    s.wait(3000);
    s.click("frmMain", "Command1");
    auto& list = s.game.form("frmNewGame").listBox("List1");
    auto& view = static_cast<QListWidget&>(s.widget("frmNewGame", "List1"));
    // Clicks go to the viewport because the items are drawn there, and visualItemRect gives item
    // rectangles in viewport coordinates.
    QWidget& area = *view.viewport();
    auto itemCentre = [&](int row) { return view.visualItemRect(view.item(row)).center(); };

    clickAt(area, itemCentre(2));
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(s.game.player(1).Race, game::RaceCatalog::keyAt(2));

    // Down from row 2 selects row 3, and the player's race follows just as it does for a click.
    key(view, Qt::Key_Down);
    EXPECT_EQ(list.selected(), 3);
    EXPECT_EQ(s.game.player(1).Race, game::RaceCatalog::keyAt(3));

    // Pressed on one item and let go on another: no click, nothing chosen.
    QTest::mousePress(qttest::handleOf(area), Qt::LeftButton, {},
                      qttest::inWindow(area, itemCentre(0)));
    // The press is on row 0 and the release is on row 1, so the choice must stay on row 3 both on
    // the control and in the view.
    QTest::mouseMove(qttest::handleOf(area), qttest::inWindow(area, itemCentre(1)));
    QTest::mouseRelease(qttest::handleOf(area), Qt::LeftButton, {},
                        qttest::inWindow(area, itemCentre(1)));
    s.settle();
    EXPECT_EQ(list.selected(), 3);
    EXPECT_EQ(view.currentRow(), 3);
    EXPECT_EQ(s.game.player(1).Race, game::RaceCatalog::keyAt(3));

    // Choosing from the control moves the view's current row and leaves exactly one item selected.
    list.setSelected(1);
    EXPECT_EQ(view.currentRow(), 1);
    EXPECT_EQ(view.selectedItems().size(), 1);
}

TEST(Input, TypingChangesTheTextBoxAndTheGameWritesBack) {
    qttest::Session s;
    s.wait(3000);
    s.click("frmMain", "Command1");
    auto& box = s.game.form("frmNewGame").textBox("txtName1");
    auto& edit = static_cast<QLineEdit&>(s.widget("frmNewGame", "txtName1"));
    int changes = 0;
    box.onChange = [&] { ++changes; };

    // Two keystrokes give the text "Čr" and two changes, one for each key.
    key(edit, 'C', "Č");
    key(edit, 'R', "r");
    EXPECT_EQ(box.text(), "Čr");
    EXPECT_EQ(changes, 2);

    // Text written by the game shows in the edit without raising onChange, so the count stays at
    // 2.
    box.setText("Morava");
    EXPECT_EQ(edit.text(), "Morava");
    EXPECT_EQ(changes, 2);

    // Once the box is disabled, a key changes neither the control's text nor the edit's.
    box.disable();
    key(edit, 'X', "x");
    EXPECT_EQ(box.text(), "Morava");
    EXPECT_EQ(edit.text(), "Morava");
}

TEST(Input, ALabelIsClickedByAPressAndReleaseOnIt) {
    const struct {
        const char* what;
        bool enabled;
        bool releasedOutside;
        bool menuShown;
    } cases[] = {
        {"a click", true, false, true},
        {"released outside", true, true, false},
        {"disabled", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new session, so a menu shown in one case cannot carry over into the
        // next.
        qttest::Session s;
        s.newGame("animalite", "alieni");
        forms::Control& title = s.control("p1", "lblNazevZeme");
        QWidget& label = s.widget("p1", "lblNazevZeme");
        title.setEnabled(c.enabled);
        QWindow* window = qttest::handleOf(label);
        const QPoint on = qttest::centreOf(label);
        // The release point is 40 pixels below the label's bottom edge, in window coordinates, so
        // it lies off the label.
        const QPoint off = qttest::inWindow(label, {label.width() / 2, label.height() + 40});
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QTest::mouseRelease(window, Qt::LeftButton, {}, c.releasedOutside ? off : on);
        // A null form means the menu was never made, and that counts as not shown.
        forms::Form* menu = s.game.existing("frmMain");
        EXPECT_EQ(menu && menu->visible(), c.menuShown);
    }
}

}  // namespace
