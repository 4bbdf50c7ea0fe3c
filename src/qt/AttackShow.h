// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An attack in a battle, shown as it happens: a picture of the attacking
// stack moves onto its target and back, in about 300 ms. Only the picture
// moves: the game has resolved the drop before it starts, nothing waits
// for it, and it takes no clicks (the next drag may start at once).
#pragma once

class QWidget;

namespace front {

// The duration of the move there and back, in milliseconds.
constexpr int kAttackShowMs = 300;

// Shows `attacker`'s picture (taken now, before the drop may take the stack
// away) moving onto `target`; both are widgets of one window. Call it, then
// make the drop.
void showAttack(QWidget& attacker, QWidget& target);

}  // namespace front
