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

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "forms/Form.h"
#include "forms/Person.h"
#include "forms/Platform.h"
#include "forms/Scheduler.h"
#include "model/GameState.h"

namespace game {

class SplashForm;
class MainMenuForm;
class IntroForm;
class MessageForm;
class NewGameForm;
class WinnerForm;
class PlayerPanel;
class UnitScreen;
class BuildingScreen;
class MineScreen;
class TerritoryScreen;
class UpgradeScreen;
class BattleScreen;
class EspionageWindow;
class DiplomacyWindow;
class CheatMenu;
class GeneralWindow;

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
    GameState& state() { return state_; }
    PlayerState& player(int p) { return state_.player(p); }

    // The program starts: the splash window.
    void start();
    // The program ends at once: timers stop, the platform closes everything.
    void exit();
    bool ended() const { return ended_; }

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

    // A window of a known class, brought into existence if need be.
    template <class T>
    T& window(std::string_view name) {
        return dynamic_cast<T&>(form(name));
    }

    SplashForm& splash();
    MainMenuForm& mainMenu();
    IntroForm& intro();
    MessageForm& messageWindow();
    NewGameForm& newGame();
    WinnerForm& winner();
    PlayerPanel& panel(int player);
    UnitScreen& units(int player);
    BuildingScreen& buildings(int player);
    MineScreen& mines(int player);
    TerritoryScreen& territory(int player);
    UpgradeScreen& upgrades(int player);
    BattleScreen& battle();
    EspionageWindow& espionage(int player);
    DiplomacyWindow& diplomacy(int player);
    CheatMenu& cheats();
    GeneralWindow& general(int player);

  private:
    // A window by its place in the table of windows.
    static std::size_t indexOf(std::string_view name);
    forms::Form& construct(std::size_t at);
    forms::Form& form(std::size_t at);
    template <class T>
    T& window(std::size_t at) {
        forms::Form& f = form(at);
        if (typeid(f) == typeid(T)) return static_cast<T&>(f);  // the usual case, at once
        return dynamic_cast<T&>(f);
    }
    // The place of a player's window of a pair ("Units": p1Units, p2Units);
    // std::out_of_range for a player other than 1 or 2.
    struct Pair {
        explicit Pair(std::string_view suffix);
        std::size_t of(int player) const;
        std::size_t at[2];
    };

    forms::Platform& platform_;
    forms::Scheduler& scheduler_;
    forms::Person person_;
    GameState state_;
    std::vector<std::unique_ptr<forms::Form>> forms_;  // by place in the table
    std::function<void(forms::Form&)> onFormCreated_;
    int inspecting_ = 0;
    bool ended_ = false;
};

// The key of a player, "p1" or "p2", and the name of his window of a kind.
std::string playerKey(int player);
std::string playerForm(int player, std::string_view suffix);

}  // namespace game
