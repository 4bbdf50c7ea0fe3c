// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One program run: the game state and every window, created on first use.
//
// A window comes into existence the first time the game touches it (shows it,
// reads or writes one of its controls): it is loaded, which starts its timers
// and runs its Form_Load, and it then lives, shown or hidden, until the
// program ends. Scenario checks and the screen may *inspect* a window without
// bringing it into existence: they then see its design-time state.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "app/History.h"
#include "app/TurnAccount.h"
#include "forms/Form.h"
#include "forms/Person.h"
#include "forms/Platform.h"
#include "forms/Scheduler.h"
#include "model/GameState.h"

namespace game {

// The title of the standard message boxes and of the main window.
inline constexpr const char* kAppTitle = "Zarvokan";

class Game {
  public:
    Game(forms::Platform& platform, forms::Scheduler& scheduler);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    forms::Platform& platform() const { return platform_; }
    forms::Scheduler& scheduler() const { return scheduler_; }
    // The person at the screen: every click, typing, choice, drag, pointer
    // move and key of the players reaches the windows through it.
    forms::Person& person() { return person_; }
    // The game's history, kept from the making of the game.
    const History& history() const { return history_; }
    // The account of the computer's turn against a person, kept while it
    // plays out of his sight.
    TurnAccount& account() { return account_; }
    GameState& state() { return state_; }
    PlayerState& player(int p) { return state_.player(p); }

    // The program starts: the splash window.
    void start();
    // The program ends at once: timers stop, the platform closes everything.
    void exit();
    bool ended() const { return ended_; }

    // The seats the computer plays (neither: two people play), as the
    // new-game window gives them when a game begins; `hook` is told each
    // time, so that whoever drives the computer wakes for a game it plays.
    void setComputerSeats(bool first, bool second);
    void setOnComputerSeat(std::function<void()> hook) { onComputerSeat_ = std::move(hook); }

    // Every window of the game by name, in a fixed order.
    static const std::vector<std::string>& formNames();
    static bool isFormName(std::string_view name);
    // The name of the look of a window (its view in the front end); empty for
    // an unknown name.
    static std::string_view viewOf(std::string_view name);

    // Whose a window is: 1 or 2 for a player's panel and the windows of his
    // pair (p1…, p2…), 0 for the windows the players share. The tutorial's
    // panel is player 1's.
    static int ownerOf(std::string_view name);
    // Whether the window is a player's panel (the tutorial's included).
    static bool isPanel(std::string_view name);
    // A player's own windows other than his panel, in the table's order:
    // what he keeps to himself while the other player is at the screen.
    static const std::vector<std::string>& satellitesOf(int player);

    // The exit confirmation comes up (the close box of the menu or a panel,
    // or the keys that quit).
    void confirmExit();

    // The window, brought into existence if it does not exist yet. Throws
    // std::out_of_range for a name the game has no window of.
    forms::Form& form(std::string_view name);
    // The window if it exists, else nullptr.
    forms::Form* existing(std::string_view name) const;
    // The same for the window at `place` in formNames(), for a walk over
    // all windows.
    forms::Form* existingAt(std::size_t place) const;
    // The window as it stands, without bringing it into existence; nullptr
    // for an unknown name.
    forms::Form* inspect(std::string_view name);
    // The window if it was made, loaded or only inspected, else nullptr.
    forms::Form* made(std::string_view name) const;

    // While an Inspection lives, touching a window that does not exist yet
    // shows its design-time state instead of creating it.
    class Inspection {
      public:
        explicit Inspection(Game& game) : game_(game) { ++game_.inspecting_; }
        ~Inspection() { --game_.inspecting_; }
        Inspection(const Inspection&) = delete;
        Inspection& operator=(const Inspection&) = delete;

      private:
        Game& game_;
    };

    // Called for every window as it comes into existence, before its timers
    // start and its Form_Load runs.
    void setOnFormCreated(std::function<void(forms::Form&)> hook) {
        onFormCreated_ = std::move(hook);
    }

    // A window of class T, brought into existence if need be: the one window
    // of its class, or the one of its class built for `which` (a player, 1
    // or 2, for a pair of player windows; the subject of the encyclopedia).
    // Throws std::out_of_range when the table of windows has none.
    template <class T, class Which = int>
    T& window(Which which = Which{}) {
        static_assert(std::is_integral_v<Which> || std::is_enum_v<Which>,
                      "a window is reached by its class, and one of a pair by its player: "
                      "window<T>() or window<T>(player)");
        static const Places places(typeid(T));
        return static_cast<T&>(form(places.of(static_cast<int>(which))));
    }

    // A handler that shows a window of class T, as window<T>(which) finds it.
    template <class T, class... Which>
    std::function<void()> shows(Which... which) {
        return [this, which...] { window<T>(which...).show(); };
    }

  private:
    // The places in the table of the windows of one class, by `which`.
    class Places {
      public:
        explicit Places(const std::type_info& type);
        std::size_t of(int which) const;

      private:
        const std::type_info& type_;
        std::array<std::size_t, 3> at_;
    };

    // A window by its place in the table of windows.
    static std::size_t indexOf(std::string_view name);
    forms::Form& construct(std::size_t at);
    forms::Form& form(std::size_t at);

    forms::Platform& platform_;
    forms::Scheduler& scheduler_;
    forms::Person person_;
    History history_;
    TurnAccount account_;
    GameState state_;
    std::vector<std::unique_ptr<forms::Form>> forms_;  // by place in the table
    std::function<void(forms::Form&)> onFormCreated_;
    std::function<void()> onComputerSeat_;
    int inspecting_ = 0;
    bool ended_ = false;
};

// The key of a player, "p1" or "p2", and the name of his window of a kind.
std::string playerKey(int player);
std::string playerForm(int player, std::string_view suffix);

}  // namespace game
