// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Who may act at the screen now, and on what: the rules under which a player
// that is a program (the arena's players, the computer opponent) takes part
// in the game a person plays. At every moment at most one player may act: in
// his turn the owner of the panel shown, on his own windows and the shared
// ones; in a battle the side whose stacks can be dragged, on the shared
// windows only; when a box waits, the player whose action opened it.
//
// The Referee keeps these rules for the programs at the game's seats: whose
// move it is, the budget each turn and each battle move has and what becomes
// of one spent, what is refused and why, and the boxes: a box that a
// program's action opens is put to that program until it answers, every
// other box stays the person's (or the platform's). The arena referees its
// games with it (arena/Arena.cpp), and the app's computer opponent plays by
// it (ai/Opponent.h); each reads its players' lines into replies
// (ai::replyOf) and runs the game's clock in its own way.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "app/PlayerView.h"
#include "forms/Person.h"
#include "forms/Platform.h"

namespace game {

class Game;

// Why a player is asked to act.
enum class Mode {
    Turn,    // his turn: his own windows and the shared ones
    Battle,  // his move in a battle: the shared windows only
    Box,     // a box waits for him: answer it, or wait
};

// The player who may act now, and why; seat 0 when nobody may (no panel is
// shown, or a battle's first moments before a side is on the move). Boxes
// are the platform's to tell.
struct Turn {
    int seat = 0;
    Mode mode = Mode::Turn;
};
Turn whoActs(const Game& game);

// The player whose panel is shown, 0 for none.
int panelShown(const Game& game);
// A battle is on: the battle screen is shown.
bool battleOn(const Game& game);
// The side whose battle stacks can be dragged, 0 for none (before the first
// turn tick of a battle, or a side without a stack left).
int sideOnMove(const Game& game);

// Why player `seat` may not carry out `action` when asked in `mode`: a
// window of the other player, an own window in a battle, the cheat menu, the
// exit that ends the program; then what the person at the screen refuses
// (hidden, disabled, no such item, cannot be dragged there). Nothing when
// the action happens.
std::optional<std::string> refusal(int seat, Mode mode, const forms::Action& action);

// Whether an action is a panel's "Nový tah", which hands the screen over.
bool handsOver(const forms::Action& action);

// No limit of game clock.
inline constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

// What a program may spend before the referee steps in, in actions (every
// reply counts, refused or not, a box's replies too) and in game clock. A
// turn's budget runs from the moment its panel shows to the hand-over, the
// battles of the turn included; a battle move's from the moment the side is
// on the move to a drop of his that fights. A spent turn is ended as its
// "Nový tah" ends it.
struct Budget {
    int turnActions = 100;
    std::int64_t turnMs = kNoLimit;
    int moveActions = 100;
    std::int64_t moveMs = kNoLimit;
    // A side that spends its battle move's budget loses the game; else the
    // battle goes on, and he is asked on.
    bool moveForfeits = false;
};

// A player's reply, as the players' side reads his line (ai::replyOf).
struct Reply {
    enum class Kind {
        Act,        // an action on a window: `action`
        End,        // "Nový tah" on his panel
        Wait,       // he lets `ms` of game clock pass
        Answer,     // the box that waits is closed: an input box with `text`
                    // typed (nothing: Cancel), a message box with OK
        Malformed,  // no line of the players' language: `why`
        Refused,    // no action the game has there: `why`
        Failed,     // he can play no more
    };
    Kind kind = Kind::Failed;
    forms::Action action;
    std::int64_t ms = 0;
    std::optional<std::string> text;
    std::string why;
};

// The action a reply of the player at `seat`, asked in `mode` (his turn or
// his battle move), is when the rules allow it (`End` is the click on his
// panel's "Nový tah"), else why not.
std::variant<forms::Action, std::string> judge(Game& game, int seat, Mode mode, const Reply& reply);

// The players that are programs, as the referee asks them.
class Seats {
  public:
    virtual ~Seats() = default;
    // The reply of the player at `seat`, asked in `mode`; in mode Box,
    // `box` is the box that waits for him.
    virtual Reply reply(int seat, Mode mode, const std::optional<BoxView>& box) = 0;
    // His last reply did nothing, and why.
    virtual void refused(int seat, const std::string& why) = 0;
};

// What the referee rules at a moment.
struct Call {
    enum class Ruling {
        Ask,      // ask him for his reply
        EndTurn,  // his turn has spent its budget: endTurn()
        Forfeit,  // his battle move has spent its budget: he loses the game
    };
    int seat = 0;  // who may act; 0: nobody
    Mode mode = Mode::Turn;
    bool newTurn = false;  // his turn has just begun
    Ruling ruling = Ruling::Ask;
};

// What is left of a budget; either may be 0 or less once it is spent.
struct Left {
    int actions = 0;
    std::int64_t ms = 0;
};

// What became of a reply carried out.
struct Carried {
    bool acted = false;     // an action went to the game's person
    bool happened = false;  // and the person carried it out
    bool moveMade = false;  // a drop that fought: a new battle move comes
    // The clock he lets pass, cut to his budget, for whoever runs the clock.
    std::optional<std::int64_t> wait;
};

class Referee : public forms::BoxStandIn {
  public:
    // Answers, from now until it is destroyed, the boxes of `game`'s
    // platform that the actions it carries out open.
    Referee(Game& game, Seats& seats, const Budget& budget);
    ~Referee() override;
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    // Who may act now, and what the budgets say of it. A new turn or a new
    // battle move, met here, has a budget of its own.
    Call call();
    // Whether the program at `seat` may act now: the game goes on, it is his
    // turn or his battle move, and no action is under way and no box waits.
    bool mayAct(int seat) const;
    // The game is over: ended, or the winner window shown.
    bool over() const;
    // What is left of the budget his next reply counts against: his battle
    // move's while he is on the move, else his turn's.
    Left left(int seat) const;

    // Asks the player at `seat` for his reply, which counts against his
    // budget (unless he failed).
    Reply ask(int seat, Mode mode);
    // Carries out a reply asked in his turn or his battle move: an action
    // the rules allow through the game's person, a wait cut to his budget
    // handed back; what is refused is told to his player.
    Carried carryOut(int seat, Mode mode, const Reply& reply);
    // Ends his turn as his panel's "Nový tah" does; false when it goes on
    // (the money with the income would leave its range). The box of the
    // hand-over is not his.
    bool endTurn(int seat);
    // A turn that could not end gets a budget anew, so that its player can
    // set right what keeps it from ending.
    void renewTurn();
    // Lets the game's clock run while nobody acts.
    void runClock(std::int64_t ms);

    bool answer(bool input, const std::string& text, const std::string& title,
                std::optional<std::string>& answer) override;

    // Whether the box of a hand-over is the person's, as it is while a
    // person plays; in a game of programs alone it is closed at once.
    void setHandOverToPerson(bool person) { handOverToPerson_ = person; }

  private:
    // What a turn or a battle move has spent, and since when.
    struct Spent {
        int actions = 0;
        std::int64_t since = 0;
    };
    std::int64_t now() const;
    bool spent(const Spent& spent, int actions, std::int64_t ms) const;
    // A reply of `seat`, counted against his budget unless he failed.
    Reply counted(int seat, Reply reply);
    std::int64_t cut(int seat, std::int64_t ms) const;
    void refuse(int seat, const std::string& why);
    Carried act(int seat, Mode mode, const forms::Action& action);

    Game& game_;
    Seats& seats_;
    Budget budget_;
    int acting_ = 0;         // the seat whose action is under way
    bool handOver_ = false;  // that action is a "Nový tah"
    bool handOverToPerson_ = true;
    int turnOwner_ = 0;  // whose turn the budget counts, 0 for none
    Spent turn_;
    int mover_ = 0;  // whose battle move, 0 for none
    Spent move_;
};

}  // namespace game
