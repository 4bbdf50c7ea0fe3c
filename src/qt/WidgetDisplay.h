// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the state of a control shows on its widget where Qt has no property
// for it: a picture, a list's items and choice, the hand over what can be
// dragged, a stack's count on its badge, a slanting line.
#pragma once

#include <string>

class QLabel;
class QListWidget;
class QWidget;

namespace forms {
class Control;
class Image;
class ListBox;
}  // namespace forms

namespace front {

// A control's widget readied to show it: a hidden one leaves its place
// empty, a label's text is plain, the mouse is followed over it (a list's
// items too) and never moves the keyboard's focus by itself (the click it
// makes does, as the game says); a button is no "auto default", which
// outside dialogs would move the mark of the default button with the focus.
void prepareControlWidget(QWidget& widget);
// A control shown or hidden; a widget never hidden, in a window not up yet,
// is left to show with its window.
void showVisible(QWidget& widget, bool visible);
void showPicture(const forms::Image& image, QLabel& label);
void showSelection(const forms::ListBox& list, QListWidget& view);
void showItems(const forms::ListBox& list, QListWidget& view);
void showDraggable(const forms::Control& control, QWidget& w);
void showBadge(QWidget& widget, const std::string& count);
// Draws a line whose view gives it a slant; false for any other line, which
// draws itself.
bool paintSlantedLine(QWidget& line);

}  // namespace front
