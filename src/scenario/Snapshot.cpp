// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/Snapshot.h"

#include "app/Game.h"
#include "forms/Form.h"
#include "scenario/RecordingPlatform.h"

namespace script {

namespace {

using forms::Kind;

// A piece of text that cannot run into the next one.
void put(std::string& out, const std::string& text) {
    // The length and a colon come first, so the end of each piece is known even when it holds
    // colons, semicolons or digits: "ab" is written as "2:ab" and an empty text as "0:".
    out += std::to_string(text.size());
    out += ':';
    out += text;
}

// A picture is the file it came from: the game's files do not change
// while it runs.
void put(std::string& out, const forms::PicturePtr& picture) {
    // The + or - keeps "no picture" apart from a picture with an empty path: none is written as
    // "1:-", and a path "a.bmp" as "6:+a.bmp".
    put(out, picture ? "+" + picture->path : "-");
}

// A control's common part comes first: its name, three one-letter flags, its texts, and its
// container by name (empty for none). Then comes whatever only its kind holds, and a semicolon
// closes the control.
void putControl(std::string& out, const forms::Control& c) {
    put(out, c.name());
    out += c.visible() ? 'v' : 'h';
    out += c.enabled() ? 'e' : 'd';
    out += c.draggable() ? 'g' : '-';
    put(out, c.text());
    put(out, c.tooltip());
    put(out, c.tag());
    put(out, c.container() ? c.container()->name() : "");
    switch (c.kind()) {
        case Kind::CheckBox:
            out += static_cast<const forms::CheckBox&>(c).checked() ? 'x' : 'o';
            break;
        case Kind::ListBox: {
            const auto& list = static_cast<const forms::ListBox&>(c);
            // The selected index goes in as plain digits, and then each item follows with its
            // length prefix.
            out += std::to_string(list.selected());
            for (const std::string& item : list.items())
                put(out, item);
            break;
        }
        case Kind::Image: {
            const auto& image = static_cast<const forms::Image&>(c);
            put(out, image.picture());
            put(out, image.dragIcon());
            break;
        }
        case Kind::Timer:
            // Only the interval is written; how far the timer has run is not.
            out += std::to_string(static_cast<const forms::Timer&>(c).interval());
            break;
        default:
            break;
    }
    out += ';';
}

void putWindows(std::string& out, const game::Game& game) {
    // Every place in formNames order gets one line. A window that has not been made writes "-", so
    // the lines of later windows keep their places.
    for (std::size_t place = 0; place < game::Game::formNames().size(); ++place) {
        const forms::Form* form = game.existingAt(place);
        if (!form) {
            out += "-\n";
            continue;
        }
        put(out, form->caption());
        out += form->visible() ? 'v' : 'h';
        out += form->loaded() ? 'l' : '-';
        put(out, form->focus() ? form->focus()->name() : "");
        for (const forms::Control* control : form->controls())
            putControl(out, *control);
        out += '\n';
    }
}

// Both players' fields are written in fieldNames order, with "?" for a field that has no value.
void putGame(std::string& out, game::Game& game) {
    for (int player = 1; player <= 2; ++player)
        for (const std::string& field : game::PlayerState::fieldNames())
            put(out, game.player(player).field(field).value_or("?"));
    const game::GameState& state = game.state();
    out += state.ComputerSeats[0] ? 'c' : 'p';
    out += state.ComputerSeats[1] ? 'c' : 'p';
    out += std::to_string(state.ComputerLevel);
    out += state.OneAttack ? '1' : '-';
    // Only the number of points each player has in the history goes in, not the points themselves.
    for (const game::History::Player& player : game.history().players())
        out += ' ' + std::to_string(player.points.size());
    out += game.ended() ? 'E' : '-';
    out += '\n';
}

void putPlatform(std::string& out, const RecordingPlatform& platform) {
    // The platform's counters are joined by spaces, so that two counts such as 1 and 23 cannot run
    // together into 12 and 3.
    out += std::to_string(platform.beeps()) + ' ' + std::to_string(platform.boxes().size()) + ' ' +
           std::to_string(platform.faults().size()) + ' ' + std::to_string(platform.boxesOpen()) +
           ' ' + std::to_string(platform.dwell()) + ' ' + std::to_string(platform.holds().size()) +
           ' ' + std::to_string(platform.answers().size());
    // "-" is written when nothing has been launched.
    put(out, platform.lastLaunch().value_or("-"));
    out += platform.exited() ? 'X' : '-';
}

}  // namespace

// The windows, then the game, then the platform are written, each in a fixed order. The inspection
// lasts until the return, covering all three parts.
std::string snapshot(game::Game& game, const RecordingPlatform& platform) {
    // A player's field may read a window that does not exist yet: its
    // design-time state, without making it.
    const game::Game::Inspection inspection(game);
    std::string out;
    putWindows(out, game);
    putGame(out, game);
    putPlatform(out, platform);
    return out;
}

}  // namespace script
