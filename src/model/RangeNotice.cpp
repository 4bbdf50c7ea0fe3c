// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/RangeNotice.h"

#include "app/Messages.h"
#include "app/Names.h"
#include "i18n/Language.h"

namespace game {

// Tells the players about a failed value only once: its name stays in reported_, so later failures
// stay silent until recovered removes it.
void RangeNotice::failed(Game& game, std::string_view what, const NumberError& error) {
    if (reported_.count(what)) return;
    reported_.emplace(what);
    // An overflow gets the out-of-range text; every other kind gets the generic message.
    if (error.kind() == NumberError::Kind::Overflow)
        return ShowMsg(game, names::messages::outOfRange(what));
    ShowMsg(game, i18n::fill(i18n::translate("Messages",
                                             "Hodnota „%1“ nelze spočítat, zůstává "
                                             "její poslední platná hodnota."),
                             {what}));
}

// After this, the value's next failure is reported again.
void RangeNotice::recovered(std::string_view what) {
    auto it = reported_.find(what);
    if (it != reported_.end()) reported_.erase(it);
}

}  // namespace game
