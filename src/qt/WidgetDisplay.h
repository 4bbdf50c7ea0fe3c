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

void showPicture(const forms::Image& image, QLabel& label);
void showSelection(const forms::ListBox& list, QListWidget& view);
void showItems(const forms::ListBox& list, QListWidget& view);
void showDraggable(const forms::Control& control, QWidget& w);
void showBadge(QWidget& widget, const std::string& count);
// Draws a line whose view gives it a slant; false for any other line, which
// draws itself.
bool paintSlantedLine(QWidget& line);

}  // namespace front
