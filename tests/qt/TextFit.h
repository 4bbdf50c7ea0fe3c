// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the texts of a window have the room their letters take: a label's
// text within its contents (less its margin and indent; a label that wraps
// by its height at its width), a button's or a check box's within what the
// style leaves it, a group box's title along its line, a window's title in
// its title bar; each of them, too, within the parents around it. A label
// its view marks "elide" shows a cut text that fits, and the whole in its
// tooltip.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QScreen;
class QWidget;

namespace game {
class Game;
}

namespace qttest {

// The whole text a widget would show uncut; empty when it has none to say.
using WholeText = std::function<QString(const QWidget&)>;

// What does not fit in `window`, one line for each text: the window's and
// the widget's names, the text, the room it needs and the room it has.
std::vector<std::string> textsCut(const QWidget& window, const WholeText& whole = {});

// The same for every window of `game` on the screen, and every such window
// larger than the part of `screen` windows may take.
std::vector<std::string> textsCut(game::Game& game, const QScreen& screen);

}  // namespace qttest
