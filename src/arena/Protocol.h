// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The line protocol between the arena and a player: what the arena tells a
// player (a header at the start of a game, then each time the player may
// act a prompt: his view and what he needs to know besides, ending with
// `go`; at the end the result), and the one line a player answers with, an
// action in the scenario language's vocabulary. docs/players.md is the
// protocol's description for the authors of players; this file writes and
// reads its lines.
//
// Built-in players get the same prompt as a value: what they decide from is
// exactly what a program reads from the lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/PlayerView.h"
#include "app/Referee.h"
#include "scenario/Scenario.h"

namespace arena {

inline constexpr int kProtocolVersion = 1;

// Who a player is in a game.
struct Header {
    int seat = 1;  // 1: he plays first, as player 1
    std::string country, race;
    std::string enemyCountry, enemyRace;
    std::uint64_t seed = 0;  // for a player that wants to play at random, reproducibly
    // The first year's rule: one attack a turn, as in later years; else
    // (the classic rule) the attack button comes back every second.
    bool oneAttack = false;

    bool operator==(const Header&) const = default;
};

// Why the player is asked: his turn, his battle move, a box of his.
using Mode = game::Mode;

// An action that did nothing: the line as the player wrote it and why.
struct Refused {
    std::string line;
    std::string reason;

    bool operator==(const Refused&) const = default;
};

struct Prompt {
    Mode mode = Mode::Turn;
    std::int64_t clock = 0;          // the game clock, in milliseconds
    int actionsLeft = 0;             // before the arena ends the turn, or the battle move
    std::int64_t timeLeft = 0;       // in milliseconds of game clock, likewise
    std::optional<Refused> refused;  // his last action, when it did nothing
    game::PlayerView view;

    bool operator==(const Prompt&) const = default;
};

struct Result {
    enum class Kind { Win, Loss, Draw };
    Kind kind = Kind::Draw;
    std::string reason;

    bool operator==(const Result&) const = default;
};

// The lines, each ending in '\n'.
std::string headerText(const Header& header);
std::string promptText(const Prompt& prompt);  // ends with "go"
std::string resultText(const Result& result);

// Reads the arena's lines one at a time, as a player program does.
class ArenaLines {
  public:
    enum class Event {
        More,    // the line was taken in; read on
        Go,      // a prompt is complete: prompt() holds it; answer one line
        Result,  // the game is over: result() holds it
        Error,   // the line makes no sense: error() says why
    };
    Event feed(std::string_view line);

    const Header& header() const { return header_; }
    const Prompt& prompt() const { return prompt_; }
    const Result& result() const { return result_; }
    const std::string& error() const { return error_; }

  private:
    Header header_;
    Prompt prompt_;
    Prompt next_;
    Result result_;
    std::string error_;
};

// A player's line read: the scenario command (`end` is a command of its
// own, without arguments), or why it is no action of the protocol.
std::variant<script::Command, std::string> readAction(std::string_view line);

}  // namespace arena
