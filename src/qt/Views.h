// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Designer view of every kind of window: a widget per control, named
// after it, with the look of the widgets it names (Look.h). A pair of player windows (p1Units and
// p2Units, ...) shares one view, since they are one class of window built twice.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "forms/Form.h"

namespace front {

// Makes the widgets of the view of `form`, each control's widget showing
// the control's caption: a view file holds no caption of its own, the
// game's window gives them all. Throws std::logic_error when no view is
// known for the class of the window.
std::unique_ptr<QWidget> makeView(const forms::Form& form);
// The widgets of the view `name` (a file views/<name>.ui) without captions;
// nullptr for no such view.
std::unique_ptr<QWidget> makeView(std::string_view name);

// Who is told of every view made, as it is made: its name, and the name of
// the game's window it is made for (empty for a view made by its name).
// The bench writes down when the game builds which view (bench/Trace.h).
using ViewMade = std::function<void(std::string_view view, std::string_view form)>;
void setOnViewMade(ViewMade told);

// Shows the caption of a label, button, check box or frame, or the text of
// a text box, on the control's widget (a widget that fits its kind). A
// label that cuts its text (cutsText) shows what fits of it.
void showText(const forms::Control& control, QWidget& widget);

// Whether the widget is a label of fixed width that cuts a text too long for
// it (its view's property "elide").
bool cutsText(const QWidget& widget);

// The control's tooltip on its widget; a label that had to cut the text
// shows the whole of it there, above the control's own tooltip if it has one.
void showTooltip(const forms::Control& control, QWidget& widget);

}  // namespace front
