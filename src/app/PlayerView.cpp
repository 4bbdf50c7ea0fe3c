// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlayerView.h"

#include "app/Game.h"
#include "app/Names.h"
#include "forms/Form.h"

namespace game {

using forms::Kind;

namespace {

// Text is copied only for the kinds that forms::hasText accepts, so a list box or image keeps
// empty text. checked, items and selected are filled only for check boxes and list boxes, and
// other kinds keep the defaults.
ControlView controlView(const forms::Control& c) {
    ControlView v;
    v.kind = c.kind();
    v.name = c.name();
    if (forms::hasText(c.kind())) v.text = c.text();
    v.tooltip = c.pointerHelp();
    v.enabled = c.enabled();
    v.draggable = c.draggable();
    if (c.kind() == Kind::CheckBox) v.checked = static_cast<const forms::CheckBox&>(c).checked();
    if (c.kind() == Kind::ListBox) {
        const auto& list = static_cast<const forms::ListBox&>(c);
        v.items = list.items();
        v.selected = list.selected();
    }
    return v;
}

// Keeping a game and opening a kept one are the machine's, no move of the
// game: a program that plays does not see them (opening would end its run).
bool machinesOwn(std::string_view window, const forms::Control& control) {
    // Only the main menu's keep and open buttons are withheld; controls of the same names in other
    // windows stay in the view.
    return window == names::window::kMainMenu &&
           (control.name() == names::mainMenu::kKeep || control.name() == names::mainMenu::kOpen);
}

}  // namespace

// Linear search by name that returns the first match, or nullptr when no control has that name.
const ControlView* WindowView::find(std::string_view control) const {
    for (const ControlView& c : controls)
        if (c.name == control) return &c;
    return nullptr;
}

const WindowView* PlayerView::window(std::string_view name) const {
    for (const WindowView& w : windows)
        if (w.name == name) return &w;
    return nullptr;
}

const ControlView* PlayerView::find(std::string_view form, std::string_view control) const {
    const WindowView* w = window(form);
    return w ? w->find(control) : nullptr;
}

bool seesWindow(int player, std::string_view name) {
    // Owner 0 marks a shared window. A window owned by seat 1 or 2 is seen by that seat alone.
    const int owner = Game::ownerOf(name);
    return owner == 0 || owner == player;
}

PlayerView viewOf(const Game& game, int player, std::optional<BoxView> box) {
    PlayerView view;
    view.player = player;
    view.box = std::move(box);
    const auto& names = Game::formNames();
    // The windows are walked by their place in the table, so the view keeps the table's order.
    // existingAt yields null for a window never created, which is skipped, never created.
    for (std::size_t place = 0; place < names.size(); ++place) {
        const std::string& name = names[place];
        const forms::Form* form = game.existingAt(place);
        if (!form || !form->visible() || !seesWindow(player, name)) continue;
        WindowView& window = view.windows.emplace_back();
        window.name = name;
        window.caption = form->caption();
        window.controls.reserve(form->controls().size());
        for (const forms::Control* c : form->controls()) {
            // Timers are never seen, shapes and lines only decorate.
            if (c->kind() == Kind::Timer || c->kind() == Kind::Shape || c->kind() == Kind::Line)
                continue;
            // Hidden controls and the machine's own buttons are left out, and the rest keep the
            // window's order.
            if (c->shown() && !machinesOwn(name, *c)) window.controls.push_back(controlView(*c));
        }
    }
    return view;
}

}  // namespace game
