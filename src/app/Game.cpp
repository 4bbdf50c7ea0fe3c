#include "app/Game.h"

#include <algorithm>
#include <stdexcept>

#include "app/AppForms.h"
#include "combat/BattleScreen.h"
#include "economy/BuildingScreen.h"
#include "economy/CheatMenu.h"
#include "economy/LandScreens.h"
#include "economy/PlayerPanel.h"
#include "economy/UnitScreen.h"
#include "economy/UpgradeScreen.h"
#include "generals/GeneralWindow.h"
#include "intel/Diplomacy.h"
#include "intel/Espionage.h"
#include "model/NewGame.h"

namespace game {

std::string playerKey(int player) {
    return "p" + std::to_string(player);
}

std::string playerForm(int player, std::string_view suffix) {
    return playerKey(player) + std::string(suffix);
}

namespace {

using Factory = std::unique_ptr<forms::Form> (*)(Game&);

template <class T>
std::unique_ptr<forms::Form> make(Game& game) {
    return std::make_unique<T>(game);
}

template <class T, int Player>
std::unique_ptr<forms::Form> makeFor(Game& game) {
    return std::make_unique<T>(game, Player);
}

struct FormKind {
    const char* name;
    Factory factory;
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
    {"p1General", makeFor<GeneralWindow, 1>, "General"},
    {"p2General", makeFor<GeneralWindow, 2>, "General"},
};

const FormKind* kindOf(std::string_view name) {
    for (const FormKind& kind : kForms)
        if (name == kind.name) return &kind;
    return nullptr;
}

}  // namespace

Game::Game(forms::Platform& platform, forms::Scheduler& scheduler)
    : platform_(platform), scheduler_(scheduler), state_(*this) {}

Game::~Game() {
    // Forms go before the scheduler their timers are attached to.
    forms_.clear();
}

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

forms::Form& Game::construct(std::string_view name) {
    if (auto it = forms_.find(name); it != forms_.end()) return *it->second;
    const FormKind* kind = kindOf(name);
    if (!kind) throw std::out_of_range("no window named " + std::string(name));
    auto form = kind->factory(*this);
    forms::Form& ref = *form;
    forms_.emplace(std::string(name), std::move(form));
    return ref;
}

forms::Form& Game::form(std::string_view name) {
    forms::Form& f = construct(name);
    if (!f.loaded() && inspecting_ == 0) {
        if (onFormCreated_) onFormCreated_(f);
        f.load(scheduler_);
    }
    return f;
}

forms::Form* Game::existing(std::string_view name) const {
    auto it = forms_.find(name);
    return it != forms_.end() && it->second->loaded() ? it->second.get() : nullptr;
}

forms::Form* Game::inspect(std::string_view name) {
    if (!isFormName(name)) return nullptr;
    return &construct(name);
}

void Game::start() {
    splash().show();
}

void Game::exit() {
    if (ended_) return;
    ended_ = true;
    scheduler_.halt();
    platform_.exitProgram();
}

SplashForm& Game::splash() {
    return window<SplashForm>("frmSplash");
}
MainMenuForm& Game::mainMenu() {
    return window<MainMenuForm>("frmMain");
}
IntroForm& Game::intro() {
    return window<IntroForm>("frmUvod");
}
MessageForm& Game::messageWindow() {
    return window<MessageForm>("frmMsg");
}
NewGameForm& Game::newGame() {
    return window<NewGameForm>("frmNewGame");
}
WinnerForm& Game::winner() {
    return window<WinnerForm>("frmWiner");
}
PlayerPanel& Game::panel(int player) {
    return window<PlayerPanel>(playerKey(player));
}
UnitScreen& Game::units(int player) {
    return window<UnitScreen>(playerForm(player, "Units"));
}
BuildingScreen& Game::buildings(int player) {
    return window<BuildingScreen>(playerForm(player, "Budovy"));
}
MineScreen& Game::mines(int player) {
    return window<MineScreen>(playerForm(player, "Doly"));
}
TerritoryScreen& Game::territory(int player) {
    return window<TerritoryScreen>(playerForm(player, "Uzemi"));
}
UpgradeScreen& Game::upgrades(int player) {
    return window<UpgradeScreen>(playerForm(player, "Special"));
}
BattleScreen& Game::battle() {
    return window<BattleScreen>("Form1");
}
EspionageWindow& Game::espionage(int player) {
    return window<EspionageWindow>(playerForm(player, "Spionaz"));
}
DiplomacyWindow& Game::diplomacy(int player) {
    return window<DiplomacyWindow>(playerForm(player, "Diplomacie"));
}
CheatMenu& Game::cheats() {
    return window<CheatMenu>("frmCH");
}
GeneralWindow& Game::general(int player) {
    return window<GeneralWindow>(playerForm(player, "General"));
}

}  // namespace game
