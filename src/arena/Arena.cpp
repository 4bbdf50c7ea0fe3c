// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Arena.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "ai/Opponent.h"
#include "app/Game.h"
#include "app/Names.h"
#include "app/Referee.h"
#include "forms/Form.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"
#include "scenario/Recorder.h"
#include "scenario/RecordingPlatform.h"
#include "scenario/Scenario.h"

namespace arena {

namespace {

namespace fs = std::filesystem;
namespace names = game::names;
using forms::Control;

// The platform of an arena game is the scenario runner's, so that the game
// goes as the replay of its journal goes; it keeps the game's data in a
// folder of its own and reads the pictures once for all games. The boxes a
// player's action opens the referee puts to him.
class ArenaPlatform : public script::RecordingPlatform {
  public:
    ArenaPlatform(forms::Scheduler& scheduler, const fs::path& programDir, fs::path dataDir,
                  forms::PictureFiles& pictures)
        : RecordingPlatform(scheduler, programDir, ""),
          dataDir_(std::move(dataDir)),
          pictures_(pictures) {}

    fs::path dataDir() const override { return dataDir_; }
    forms::PicturePtr loadPicture(const std::string& relativePath) override {
        return pictures_.load(programDir() / relativePath, relativePath);
    }

  private:
    fs::path dataDir_;
    forms::PictureFiles& pictures_;
};

// The processor time this thread has taken, in microseconds.
double processorMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// A 64-bit FNV-1a hash of words, each ended by a zero byte so that no two
// lists of words hash alike by their letters alone.
class Fingerprint {
  public:
    void add(std::string_view word) {
        for (const char c : word)
            byte(static_cast<unsigned char>(c));
        byte(0);
    }
    void add(long number) { add(std::to_string(number)); }
    std::uint64_t value() const { return hash_; }

  private:
    void byte(unsigned char b) {
        hash_ ^= b;
        hash_ *= 0x100000001B3ULL;
    }

    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

struct Forfeit {
    int seat = 0;
    std::string reason;
};

// The place of a seat's (1 or 2) entry in a pair.
std::size_t slot(int seat) {
    return static_cast<std::size_t>(seat - 1);
}

int raceIndex(const std::string& key) {
    const auto& races = game::RaceCatalog::entries();
    for (std::size_t i = 0; i < 4; ++i)
        if (races[i].key == key) return static_cast<int>(i);
    throw std::invalid_argument("no ordinary race " + key);
}

// One game at the table: the players at their seats, asked as the game's
// referee rules (app/Referee.h), and what the arena counts of them.
class Table : public game::Seats, public forms::BoxWatcher {
  public:
    Table(const GameSetup& setup, Player& a, Player& b, forms::PictureFiles& pictures)
        : setup_(setup),
          platform_(clock_, setup.programDir, setup.dataDir, pictures),
          game_(platform_, clock_),
          referee_(game_, *this, setup.budget) {
        players_[slot(setup.seatOfA)] = &a;
        players_[slot(3 - setup.seatOfA)] = &b;
        platform_.addBoxWatcher(this);
    }
    ~Table() override { platform_.removeBoxWatcher(this); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    game::Reply reply(int seat, Mode mode, const std::optional<game::BoxView>& box) override {
        std::string& line = lines_[slot(seat)];
        game::Reply failed;
        failed.kind = game::Reply::Kind::Failed;
        if (!decide(seat, promptFor(seat, mode, box), line)) return failed;
        const auto read = readAction(line);
        if (const auto* why = std::get_if<std::string>(&read)) {
            game::Reply malformed;
            malformed.kind = game::Reply::Kind::Malformed;
            malformed.why = "malformed: " + *why;
            return malformed;
        }
        return ai::replyOf(game_, seat, std::get<script::Command>(read));
    }

    void refused(int seat, const std::string& why) override {
        if (setup_.trace) *setup_.trace << "  refused: " << why << "\n";
        ++refusals_[slot(ab(seat))];
        fingerprint_.add("refused");
        fingerprint_.add(why);
        refused_[slot(seat)] = Refused{lines_[slot(seat)], why};
    }

    // A message box says something to the players: an action that opens one
    // is not idle.
    void boxOpened(bool input, const std::string&, const std::string&) override {
        if (!input) ++messageBoxes_;
    }
    void boxClosed(bool, const std::optional<std::string>&) override {}

    GameOutcome play() {
        std::error_code error;
        fs::remove_all(setup_.dataDir, error);
        fs::create_directories(setup_.dataDir, error);
        if (setup_.journal)
            recorder_ =
                std::make_unique<script::Recorder>(game_, *setup_.journal, "zarvokan-arena");
        fingerprint_.add(setup_.seatOfA);
        fingerprint_.add(setup_.raceA);
        fingerprint_.add(setup_.raceB);
        game_.start();
        startNewGame();
        for (int seat = 1; seat <= 2; ++seat) {
            try {
                players_[slot(seat)]->begin(headerOf(seat));
            } catch (const PlayerFailed& failure) {
                if (!forfeit_) forfeit_ = Forfeit{seat, failure.what()};
            }
        }
        GameOutcome outcome = run();
        outcome.years = yearsPlayed();
        outcome.actions = actions_;
        outcome.refused = refusals_;
        outcome.idle = idle_;
        outcome.thinking = std::move(thinking_);
        fingerprint_.add(outcome.winner);
        fingerprint_.add(outcome.years);
        fingerprint_.add(outcome.reason);
        outcome.fingerprint = fingerprint_.value();
        if (recorder_) {
            recorder_->finish();
            if (recorder_->failed())
                throw std::runtime_error("the journal " + setup_.journal->string() +
                                         " could not be written whole");
            recorder_.reset();
        }
        for (int seat = 1; seat <= 2; ++seat) {
            Result result;
            result.reason = outcome.reason;
            const int winner = outcome.winner == 0 ? 0 : outcome.winner == ab(seat) ? 1 : 2;
            result.kind = winner == 0   ? Result::Kind::Draw
                          : winner == 1 ? Result::Kind::Win
                                        : Result::Kind::Loss;
            players_[slot(seat)]->finish(result);
        }
        return outcome;
    }

  private:
    // 1 for A, 2 for B.
    int ab(int seat) const { return seat == setup_.seatOfA ? 1 : 2; }
    std::string who(int seat) const { return ab(seat) == 1 ? "A" : "B"; }
    std::int64_t now() const { return clock_.now(); }

    Header headerOf(int seat) const {
        Header h;
        h.seat = seat;
        h.country = kCountries[slot(seat)];
        h.enemyCountry = kCountries[slot(3 - seat)];
        const std::string& mine = ab(seat) == 1 ? setup_.raceA : setup_.raceB;
        const std::string& theirs = ab(seat) == 1 ? setup_.raceB : setup_.raceA;
        h.race = mine;
        h.enemyRace = theirs;
        h.seed = setup_.seed * 2 + static_cast<std::uint64_t>(ab(seat));
        h.oneAttack = setup_.oneAttack;
        return h;
    }

    // ------------------------------------------------------- the game --

    Control* find(const std::string& form, const std::string& control) const {
        forms::Form* f = game_.existing(form);
        return f ? f->find(control) : nullptr;
    }

    bool shown(const std::string& form) const {
        const forms::Form* f = game_.existing(form);
        return f && f->visible();
    }

    std::string text(const std::string& form, const std::string& control) const {
        const Control* c = find(form, control);
        return c ? c->text() : std::string();
    }

    int yearsOf(int seat) const {
        const auto years = game::parseNumber(text(game::playerKey(seat), names::panel::kYears));
        return years ? static_cast<int>(*years) : 0;
    }
    int yearsPlayed() const { return std::min(yearsOf(1), yearsOf(2)); }

    // What every window shows, as one count that grows with each change.
    std::uint64_t changes() const {
        std::uint64_t sum = 0;
        for (std::size_t place = 0; place < game::Game::formNames().size(); ++place)
            if (const forms::Form* form = game_.existingAt(place)) sum += form->changes();
        return sum;
    }

    // The players' values that the panels show at their next tick (money,
    // land, mines, ...): a purchase that changes only these has done
    // something a person sees a second later.
    std::vector<long> values() {
        std::vector<long> v;
        for (int p = 1; p <= 2; ++p) {
            const game::PlayerState& s = game_.player(p);
            for (long x : {long{s.Money}, long{s.Territory}, long{s.Mines}, long{s.HousingTotal},
                           long{s.WagePerUnit}, long{s.GeneralPoints}})
                v.push_back(x);
        }
        return v;
    }

    // The arena's own actions (starting the game, ending a turn): boxes they
    // open are answered at once.
    void arenaClick(const std::string& form, const std::string& control) {
        Control& c = *find(form, control);
        game_.person().click(c);
    }

    void startNewGame() {
        clock_.advance(3000);  // the splash gives way to the menu
        arenaClick(names::window::kMainMenu, names::mainMenu::kNewGame);
        forms::Form& dialog = *game_.existing(names::window::kNewGame);
        forms::Person& person = game_.person();
        person.type(dialog.textBox(names::newGame::kCountry1), kCountries[0]);
        person.type(dialog.textBox(names::newGame::kCountry2), kCountries[1]);
        const std::string& race1 = setup_.seatOfA == 1 ? setup_.raceA : setup_.raceB;
        const std::string& race2 = setup_.seatOfA == 1 ? setup_.raceB : setup_.raceA;
        person.choose(dialog.listBox(names::newGame::kRace1), raceIndex(race1));
        person.choose(dialog.listBox(names::newGame::kRace2), raceIndex(race2));
        if (setup_.oneAttack) person.click(dialog.checkBox(names::newGame::kOneAttack));
        person.click(dialog.button(names::newGame::kStart));
    }

    // The arena lets the clock run (nobody acts meanwhile).
    void runClock(std::int64_t ms) { referee_.runClock(ms); }

    // ---------------------------------------------------- the referee --

    std::optional<GameOutcome> over() const {
        GameOutcome o;
        if (forfeit_) {
            o.winner = 3 - ab(forfeit_->seat);
            o.reason = who(forfeit_->seat) + " forfeits: " + forfeit_->reason;
            return o;
        }
        if (platform_.exited()) {
            o.reason = "the program ended";
            return o;
        }
        if (!shown(names::window::kWinner)) return std::nullopt;
        const std::string title = text(names::window::kWinner, names::winner::kTitle);
        for (int seat = 1; seat <= 2; ++seat) {
            if (title.rfind(kCountries[slot(seat)], 0) != 0) continue;
            const int loser = 3 - seat;
            o.winner = ab(seat);
            const std::string key = game::playerKey(loser);
            const std::string land = text(key, names::panel::kLand);
            const std::string money = text(key, names::panel::kMoney);
            const auto landShown = game::parseNumber(land);
            const auto moneyShown = game::parseNumber(money);
            if (landShown && rules::lostByLand(*landShown))
                o.reason = who(loser) + "'s territory fell to " + land;
            else if (moneyShown && rules::lostByMoney(*moneyShown))
                o.reason = who(loser) + "'s money fell to " + money;
            else
                o.reason = who(loser) + " is beaten";
            return o;
        }
        o.reason = "the winner window names nobody: " + title;
        return o;
    }

    GameOutcome draw(std::string reason) const {
        GameOutcome o;
        o.reason = std::move(reason);
        return o;
    }

    GameOutcome run() {
        std::int64_t still = 0;  // game clock run by the arena while nobody could move
        while (true) {
            if (auto o = over()) return *o;
            const game::Call call = referee_.call();
            if (call.mode == Mode::Battle && call.seat == 0) {
                const auto due = clock_.nextDue();
                if (!due || still > 10000) return draw("the battle stands still");
                still += *due - now();
                runClock(*due - now());
                continue;
            }
            if (call.mode == Mode::Battle) still = 0;
            if (call.seat == 0) return draw("neither panel is shown");
            if (call.newTurn && yearsPlayed() >= setup_.maxYears) {
                // The last incomes are judged by the panels' defeat checks.
                runClock(2000);
                if (auto o = over()) return *o;
                const int years = yearsPlayed();
                return draw("no winner after " + std::to_string(years) +
                            (years == 1 ? " year" : " years"));
            }
            switch (call.ruling) {
                case game::Call::Ruling::Forfeit:
                    forfeit_ = Forfeit{call.seat, "made no battle move within " +
                                                      std::to_string(setup_.budget.moveActions) +
                                                      " actions and " +
                                                      std::to_string(setup_.budget.moveMs) + " ms"};
                    break;
                case game::Call::Ruling::EndTurn:
                    endTurn(call.seat);
                    break;
                case game::Call::Ruling::Ask:
                    ask(call.seat, call.mode);
                    break;
            }
        }
    }

    // The arena ends a turn that has spent its budget, as "Nový tah" does. A
    // turn that cannot be ended so (the money would leave its range) is
    // lost.
    void endTurn(int seat) {
        if (!referee_.endTurn(seat) && !over())
            forfeit_ = Forfeit{seat, "the turn could not be ended: " +
                                         text(names::window::kMessage, names::message::kText)};
    }

    Prompt promptFor(int seat, Mode mode, std::optional<game::BoxView> box) {
        Prompt p;
        p.mode = mode;
        p.clock = now();
        const game::Left left = referee_.left(seat);
        p.actionsLeft = std::max(0, left.actions);
        p.timeLeft = std::max<std::int64_t>(0, left.ms);
        p.refused = std::move(refused_[slot(seat)]);
        refused_[slot(seat)].reset();
        p.view = game::viewOf(game_, seat, std::move(box));
        return p;
    }

    // The player's next line; false when he has failed.
    bool decide(int seat, const Prompt& prompt, std::string& line) {
        const auto asked = std::chrono::steady_clock::now();
        const double processor = processorMicroseconds();
        try {
            line = players_[slot(seat)]->decide(prompt);
        } catch (const PlayerFailed& failure) {
            forfeit_ = Forfeit{seat, failure.what()};
            return false;
        }
        Thinking& t = thinking_[slot(ab(seat))];
        t.processor.push_back(static_cast<float>(processorMicroseconds() - processor));
        t.wall.push_back(
            std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - asked)
                .count());
        ++actions_[slot(ab(seat))];
        fingerprint_.add(seat);
        fingerprint_.add(line);
        if (setup_.trace)
            *setup_.trace << "game " << setup_.number << " [" << now() << " ms] " << who(seat)
                          << ": " << line << "\n";
        return true;
    }

    // The player's next reply, carried out as the referee rules; the arena
    // runs the clock of his wait, and of a battle move he has made (on to
    // the battle's next turn tick, which hands the move over), and counts
    // an action that changed nothing a person sees.
    void ask(int seat, Mode mode) {
        const game::Reply reply = referee_.ask(seat, mode);
        if (reply.kind == game::Reply::Kind::Failed) return;
        const std::uint64_t shown = changes();
        const std::vector<long> before = values();
        const long boxes = messageBoxes_;
        const game::Carried carried = referee_.carryOut(seat, mode, reply);
        if (carried.wait) return runClock(*carried.wait);
        if (carried.acted && changes() == shown && values() == before && messageBoxes_ == boxes) {
            ++idle_[slot(ab(seat))];
            fingerprint_.add("idle");
            if (setup_.trace) *setup_.trace << "  changed nothing\n";
        }
        if (carried.moveMade) runClock(500);
    }

    GameSetup setup_;
    forms::Scheduler clock_;
    ArenaPlatform platform_;
    game::Game game_;
    game::Referee referee_;
    std::unique_ptr<script::Recorder> recorder_;
    std::array<Player*, 2> players_{};  // by seat
    std::array<std::string, 2> lines_;  // each seat's last line
    std::array<std::optional<Refused>, 2> refused_;
    std::array<long, 2> actions_{};  // A's, B's
    std::array<long, 2> refusals_{};
    std::array<long, 2> idle_{};
    std::array<Thinking, 2> thinking_;
    std::optional<Forfeit> forfeit_;
    long messageBoxes_ = 0;  // opened so far
    Fingerprint fingerprint_;
};

}  // namespace

void Thinking::add(const Thinking& more) {
    processor.insert(processor.end(), more.processor.begin(), more.processor.end());
    wall.insert(wall.end(), more.wall.begin(), more.wall.end());
}

GameOutcome playGame(const GameSetup& setup, Player& a, Player& b, forms::PictureFiles& pictures) {
    Table table(setup, a, b, pictures);
    return table.play();
}

}  // namespace arena
