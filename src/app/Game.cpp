// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Game.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/AppForms.h"
#include "app/Credits.h"
#include "app/ExitConfirmation.h"
#include "app/NewGame.h"
#include "app/PauseScreen.h"
#include "app/Winner.h"
#include "combat/BattleScreen.h"
#include "economy/BuildingScreen.h"
#include "economy/CheatMenu.h"
#include "economy/LandScreens.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "economy/UpgradeScreen.h"
#include "generals/GeneralWindow.h"
#include "i18n/Language.h"
#include "intel/Diplomacy.h"
#include "intel/Espionage.h"
#include "reference/Encyclopedia.h"
#include "reference/RaceEncyclopedia.h"
#include "reference/SecretQuiz.h"
#include "tutorial/TutorialPanel.h"

namespace game {

// Player numbers are not checked: playerKey(3) gives "p3", a name the table has no window for.
std::string playerKey(int player) {
    return "p" + std::to_string(player);
}

// playerForm(1, "Units") gives "p1Units", the naming the table uses for a player's windows.
std::string playerForm(int player, std::string_view suffix) {
    return playerKey(player) + std::string(suffix);
}

namespace {

// How the table makes a window, and which window of its class it is.
struct Maker {
    // make builds a new window, while type and which together let Places find a table row from a
    // class and a number.
    std::unique_ptr<forms::Form> (*make)(Game&);
    const std::type_info* type;
    int which;
};

// The one window of class T.
template <class T>
constexpr Maker make{
    [](Game& game) -> std::unique_ptr<forms::Form> { return std::make_unique<T>(game); },
    &typeid(T), 0};

// A class built for one of two windows: a player's (1 or 2), or one of the
// windows it serves alike.
template <class T, auto Which>
constexpr Maker makeFor{
    // Which is passed to T's constructor and stored as an int. An encyclopedia subject thus
    // becomes its row's which, so window<Encyclopedia>(Encyclopedia::Of::Units) reaches frmUnits.
    [](Game& game) -> std::unique_ptr<forms::Form> { return std::make_unique<T>(game, Which); },
    &typeid(T), static_cast<int>(Which)};

struct FormKind {
    std::string_view name;
    Maker maker;
    const char* view;  // its look: src/qt/views/<view>.ui
};

// Every window of the game: its name, its class and its look. A pair of
// player windows is one class built for each player, with one look.
const FormKind kForms[] = {
    {"frmSplash", make<SplashForm>, "Splash"},
    {"frmMain", make<MainMenuForm>, "MainMenu"},
    {"frmUvod", make<IntroForm>, "Intro"},
    {"frmMsg", make<MessageForm>, "Message"},
    {"frmNewGame", make<NewGameForm>, "NewGame"},
    {"frmWiner", make<WinnerForm>, "Winner"},
    {"frmPrubeh", make<HistoryForm>, "History"},
    {"p1", makeFor<PlayerPanel, 1>, "PlayerPanel"},
    {"p2", makeFor<PlayerPanel, 2>, "PlayerPanel"},
    {"p1Units", makeFor<UnitScreen, 1>, "UnitScreen"},
    {"p2Units", makeFor<UnitScreen, 2>, "UnitScreen"},
    {"p1Budovy", makeFor<BuildingScreen, 1>, "BuildingScreen"},
    {"p2Budovy", makeFor<BuildingScreen, 2>, "BuildingScreen"},
    {"p1Doly", makeFor<MineScreen, 1>, "MineScreen"},
    {"p2Doly", makeFor<MineScreen, 2>, "MineScreen"},
    {"p1Uzemi", makeFor<TerritoryScreen, 1>, "TerritoryScreen"},
    {"p2Uzemi", makeFor<TerritoryScreen, 2>, "TerritoryScreen"},
    {"p1Special", makeFor<UpgradeScreen, 1>, "UpgradeScreen"},
    {"p2Special", makeFor<UpgradeScreen, 2>, "UpgradeScreen"},
    {"Form1", make<BattleScreen>, "BattleScreen"},
    {"p1Spionaz", makeFor<EspionageWindow, 1>, "Espionage"},
    {"p2Spionaz", makeFor<EspionageWindow, 2>, "Espionage"},
    {"p1Diplomacie", makeFor<DiplomacyWindow, 1>, "Diplomacy"},
    {"p2Diplomacie", makeFor<DiplomacyWindow, 2>, "Diplomacy"},
    {"frmCH", make<CheatMenu>, "CheatMenu"},
    {"frmBack", make<PauseScreen>, "PauseScreen"},
    {"frmExit", make<ExitConfirmation>, "ExitConfirmation"},
    {"frmCredits", make<CreditsForm>, "Credits"},
    {"frmUnits", makeFor<Encyclopedia, Encyclopedia::Of::Units>, "Encyclopedia"},
    {"frmBuildings", makeFor<Encyclopedia, Encyclopedia::Of::Buildings>, "Encyclopedia"},
    {"frmRasy", make<RaceEncyclopedia>, "RaceEncyclopedia"},
    {"frmSecret", make<SecretQuiz>, "SecretQuiz"},
    {"frmTut", make<TutorialPanel>, "TutorialPanel"},
    {"p1General", makeFor<GeneralWindow, 1>, "General"},
    {"p2General", makeFor<GeneralWindow, 2>, "General"},
};

// As the largest size_t, kNone is never a valid place and always fails an at < forms_.size() test.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The search is linear and the first match wins, so a repeated name would hide its later rows.
std::size_t placeOf(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kForms); ++i)
        if (name == kForms[i].name) return i;
    return kNone;
}

const FormKind* kindOf(std::string_view name) {
    const std::size_t at = placeOf(name);
    return at == kNone ? nullptr : &kForms[at];
}

}  // namespace

// history_ and state_ get *this while Game is still being built. History registers with person(),
// which works because person_ is declared, and so built, before history_. forms_ gets one empty
// slot per row, so a window's place in kForms is also its slot.
Game::Game(forms::Platform& platform, forms::Scheduler& scheduler)
    : platform_(platform),
      scheduler_(scheduler),
      history_(*this),
      state_(*this),
      forms_(std::size(kForms)) {
    // The game speaks the language its command line asks for, its own
    // without one, from before its first window is made.
    i18n::use(i18n::splitCommandLine(platform.commandLine()).language, platform.programDir());
}

Game::~Game() {
    // Forms go before the scheduler their timers are attached to.
    forms_.clear();
}

// The list is built on the first call, in table order, so its indexes are the places existingAt
// takes.
const std::vector<std::string>& Game::formNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const FormKind& kind : kForms)
            all.emplace_back(kind.name);
        return all;
    }();
    return names;
}

bool Game::isFormName(std::string_view name) {
    return kindOf(name) != nullptr;
}

std::string_view Game::viewOf(std::string_view name) {
    const FormKind* kind = kindOf(name);
    return kind ? kind->view : std::string_view();
}

// Unlike placeOf, an unknown name throws here, and this is how form(name) reports it.
std::size_t Game::indexOf(std::string_view name) {
    const std::size_t at = placeOf(name);
    if (at == kNone) throw std::out_of_range("no window named " + std::string(name));
    return at;
}

// frmTut is player 1's by special case. Any other name is a player's only if the table has it and
// it starts with "p1" or "p2": "p1Units" gives 1, "frmUnits" gives 0, and an unknown "p1X" gives
// 0.
int Game::ownerOf(std::string_view name) {
    if (name == "frmTut") return 1;
    for (int player = 1; player <= 2; ++player)
        if (isFormName(name) && name.substr(0, 2) == playerKey(player)) return player;
    return 0;
}

// Only these three names are panels: "p1Units" is player 1's but not a panel.
bool Game::isPanel(std::string_view name) {
    return name == "frmTut" || name == playerKey(1) || name == playerKey(2);
}

const std::vector<std::string>& Game::satellitesOf(int player) {
    // The table of windows is fixed: each player's list is made once.
    static const std::array<std::vector<std::string>, 2> lists = [] {
        std::array<std::vector<std::string>, 2> made;
        // For player 1 the list holds p1Units, p1Budovy and the rest up to p1General, in table
        // order, leaving out p1 and frmTut as panels.
        for (const std::string& name : formNames())
            for (int p = 1; p <= 2; ++p)
                if (ownerOf(name) == p && !isPanel(name))
                    made[static_cast<std::size_t>(p - 1)].push_back(name);
        return made;
    }();
    static const std::vector<std::string> none;
    // Any player other than 1 or 2 gets the one shared empty list.
    return player == 1 || player == 2 ? lists[static_cast<std::size_t>(player - 1)] : none;
}

void Game::confirmExit() {
    window<ExitConfirmation>().show();
}

// Rows of this class are filed under their which, and any which outside 0..2 is skipped. For
// PlayerPanel, at_[1] is 7 and at_[2] is 8, while at_[0] stays kNone. window<T> keeps its Places
// static, so this scan runs once per class.
Game::Places::Places(const std::type_info& type) : type_(type) {
    at_.fill(kNone);
    for (std::size_t i = 0; i < std::size(kForms); ++i) {
        const Maker& maker = kForms[i].maker;
        if (*maker.type == type && maker.which >= 0 &&
            static_cast<std::size_t>(maker.which) < at_.size())
            at_[static_cast<std::size_t>(maker.which)] = i;
    }
}

// A which with no row, e.g. window<PlayerPanel>(0), throws std::out_of_range, naming the class as
// type_info::name spells it.
std::size_t Game::Places::of(int which) const {
    const std::size_t at = which >= 0 && static_cast<std::size_t>(which) < at_.size()
                               ? at_[static_cast<std::size_t>(which)]
                               : kNone;
    if (at == kNone)
        throw std::out_of_range(std::string("no window of the class ") + type_.name() + " for " +
                                std::to_string(which));
    return at;
}

// The window is made only on the first call; later calls return the same object, loaded or not.
forms::Form& Game::construct(std::size_t at) {
    std::unique_ptr<forms::Form>& slot = forms_[at];
    if (!slot) slot = kForms[at].maker.make(*this);
    return *slot;
}

// A window loads at most once and never while an Inspection lives: one first touched under
// inspection stays made but unloaded. The next form() outside inspection runs the created hook,
// then load with the scheduler.
forms::Form& Game::form(std::size_t at) {
    forms::Form& f = construct(at);
    if (!f.loaded() && inspecting_ == 0) {
        if (onFormCreated_) onFormCreated_(f);
        f.load(scheduler_);
    }
    return f;
}

forms::Form& Game::form(std::string_view name) {
    return form(indexOf(name));
}

forms::Form* Game::existing(std::string_view name) const {
    return existingAt(placeOf(name));
}

// A window made only by inspect counts as not existing until it has loaded.
forms::Form* Game::existingAt(std::size_t place) const {
    if (place >= forms_.size() || !forms_[place]) return nullptr;
    return forms_[place]->loaded() ? forms_[place].get() : nullptr;
}

// An unknown name gives kNone, which is past forms_.size(), so nullptr; a window constructed but
// never loaded is still returned.
forms::Form* Game::made(std::string_view name) const {
    const std::size_t at = placeOf(name);
    return at < forms_.size() ? forms_[at].get() : nullptr;
}

// This constructs without loading, whether or not an Inspection is alive.
forms::Form* Game::inspect(std::string_view name) {
    const std::size_t at = placeOf(name);
    return at == kNone ? nullptr : &construct(at);
}

void Game::start() {
    window<SplashForm>().show();
}

// ended_ turns a second call into a no-op, so the scheduler is halted and the platform asked to
// exit only once.
void Game::exit() {
    if (ended_) return;
    ended_ = true;
    scheduler_.halt();
    platform_.exitProgram();
}

// The seats are stored before the hook runs, so the hook sees the new ones; without a hook only
// the state changes.
void Game::setComputerSeats(bool first, bool second) {
    state_.ComputerSeats = {first, second};
    if (onComputerSeat_) onComputerSeat_();
}

}  // namespace game
