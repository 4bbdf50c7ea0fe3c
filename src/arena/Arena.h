// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena: games between two players that are programs, played headless on
// the virtual clock, each in a fresh program run with a fresh data folder.
// The arena starts the game as a person would (the menu, the new-game
// window), then asks, at every moment, the one player who may act for one
// action, judges it and carries it out through the game's person, until one
// player is beaten, forfeits, or the years run out. docs/players.md gives
// its rules.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Referee.h"
#include "arena/Player.h"
#include "forms/Picture.h"

namespace arena {

// What a player may spend before the arena steps in (app/Referee.h): in a
// turn, before it ends his turn as "Nový tah" would; in a battle move,
// before he forfeits. Actions count every line he answers; time is game
// clock.
using Budget = game::Budget;
inline constexpr Budget kBudget{100, 300000,  // a turn: 5 minutes
                                100, 120000,  // a battle move: 2 minutes
                                true};

// The countries the arena names, by seat.
inline constexpr const char* kCountries[] = {"Čechy", "Morava"};

struct GameSetup {
    int number = 1;            // counted from 1 in a match
    std::uint64_t seed = 0;    // the players' seeds come from it
    int seatOfA = 1;           // 1: player A plays first
    std::string raceA, raceB;  // race keys of the ordinary races
    int maxYears = 100;        // a game whose both players have had this many turns is a draw
    bool oneAttack = false;    // the new-game window's "Jeden útok za kolo i v prvním roce"
    Budget budget = kBudget;
    std::filesystem::path programDir;  // where Pictures/ is
    std::filesystem::path dataDir;     // the game's data folder, emptied before the game
    std::optional<std::filesystem::path> journal;  // the scenario file of the game
    std::ostream* trace = nullptr;                 // every action, as it is answered
};

// How long a player's answers took, each in microseconds: of the arena's
// processor time (a built-in player thinks in it) and on the wall clock (a
// program's thinking and its way through the pipes).
struct Thinking {
    std::vector<float> processor;
    std::vector<float> wall;

    void add(const Thinking& more);
};

struct GameOutcome {
    int winner = 0;                    // 1: A, 2: B, 0: a draw
    int years = 0;                     // the turns both players have had
    std::array<long, 2> actions{};     // A's and B's
    std::array<long, 2> refused{};     // those of them the arena or the game refused
    std::array<long, 2> idle{};        // those carried out that changed nothing a person sees
    std::string reason;                // how it ended
    std::array<Thinking, 2> thinking;  // A's and B's
    // The game itself, as a number (a 64-bit FNV-1a hash): who sat where
    // with which race, every line both players answered in its order, with
    // what became of it, and the end. The rules have no chance in them, so
    // two games of one fingerprint are the same game played twice.
    std::uint64_t fingerprint = 0;
};

// One game between A and B. `pictures`: the pictures read so far, kept from
// game to game. Throws std::runtime_error when the journal cannot be
// written.
GameOutcome playGame(const GameSetup& setup, Player& a, Player& b, forms::PictureFiles& pictures);

}  // namespace arena
