// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's view holds what he sees and nothing else: his own windows and
// the shared ones while they are shown, never a window of the other player,
// and a value of the other player only where a window of his own shows it
// (espionage).
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "app/PlayerView.h"
#include "forms/Form.h"

namespace {

using game::PlayerView;

// Every text of a view: captions, texts, tooltips, list items, the box.
std::vector<std::string> textsOf(const PlayerView& view) {
    std::vector<std::string> texts;
    for (const game::WindowView& w : view.windows) {
        texts.push_back(w.name);
        texts.push_back(w.caption);
        for (const game::ControlView& c : w.controls) {
            texts.push_back(c.name);
            texts.push_back(c.text);
            texts.push_back(c.tooltip);
            texts.insert(texts.end(), c.items.begin(), c.items.end());
        }
    }
    if (view.box) {
        texts.push_back(view.box->title);
        texts.push_back(view.box->text);
    }
    return texts;
}

// Whether any text of the view holds `value`.
bool shows(const PlayerView& view, const std::string& value) {
    for (const std::string& text : textsOf(view))
        if (text.find(value) != std::string::npos) return true;
    return false;
}

class PlayerViewTest : public GameFixture {
  protected:
    forms::Control& at(const std::string& form, const std::string& control) {
        return game.form(form).control(control);
    }
    void click(const std::string& form, const std::string& control) {
        ASSERT_TRUE(game.person().click(at(form, control))) << form << "." << control;
    }
    void type(const std::string& form, const std::string& control, const std::string& text) {
        ASSERT_TRUE(game.person().type(game.form(form).textBox(control), text));
    }
    void endTurn(int player) {
        clock.advance(1000);
        click(game::playerKey(player), "Command1");
    }
};

// Player 2 leaves his windows up with values in them that nothing else in
// the game shows; in player 1's turn they are all there, hidden, and his
// view holds none of them.
TEST_F(PlayerViewTest, NoValueOfTheOtherPlayersWindows) {
    newGame(0, 1);
    endTurn(1);
    const std::pair<const char*, const char*> opens[] = {
        {"Command2", "p2Units"},    {"Command4", "p2Doly"},     {"Command5", "p2Uzemi"},
        {"Command6", "p2Budovy"},   {"Command10", "p2Special"}, {"Command7", "p2Diplomacie"},
        {"Command12", "p2General"},
    };
    for (const auto& [button, window] : opens)
        click("p2", button);
    type("p2Units", "Text3", "7171");
    type("p2Uzemi", "Text1", "8282");
    type("p2Diplomacie", "txtZPR", "Tajná zpráva");
    type("p2Diplomacie", "txtKola", "9393");
    type("p2General", "Text1", "Vévoda Zikmund");
    game.player(2).Money = 4321;
    clock.advance(1000);
    const PlayerView seen = game::viewOf(game, 2);
    for (const char* value : {"7171", "8282", "Tajná zpráva", "9393", "Vévoda Zikmund", "4321"})
        ASSERT_TRUE(shows(seen, value)) << value << " is not even shown to player 2";

    endTurn(2);
    ASSERT_TRUE(game.form("p1").visible());
    for (const auto& [button, window] : opens)
        ASSERT_FALSE(game.form(window).visible()) << window;
    const PlayerView view = game::viewOf(game, 1);
    for (const char* value : {"7171", "8282", "Tajná zpráva", "9393", "Vévoda Zikmund", "4321",
                              "Diplomacie (hráč 2)", "Nákup jednotek (hráč 2)"})
        EXPECT_FALSE(shows(view, value)) << value;
    for (const game::WindowView& w : view.windows)
        EXPECT_TRUE(game::seesWindow(1, w.name)) << w.name;
    EXPECT_TRUE(view.window("p1"));
    EXPECT_FALSE(view.window("p2"));

    // Player 2 at the same moment sees only what the players share.
    for (const game::WindowView& w : game::viewOf(game, 2).windows)
        EXPECT_EQ(game::Game::ownerOf(w.name), 0) << w.name;
}

// The espionage window is the one place that shows the enemy's values to a
// player, and only while it is shown.
TEST_F(PlayerViewTest, EspionageShowsTheEnemysValues) {
    newGame(0, 1);
    game.player(1).Money = 1000;
    game.player(2).Money = 4321;
    clock.advance(1000);
    EXPECT_FALSE(shows(game::viewOf(game, 1), "4321"));
    click("p1", "Command6");
    click("p1Budovy", "Command4");  // the spying building
    clock.advance(1000);
    click("p1", "cmdspionaz");
    clock.advance(1000);
    const PlayerView view = game::viewOf(game, 1);
    ASSERT_TRUE(view.find("p1Spionaz", "lblP"));
    EXPECT_EQ(view.find("p1Spionaz", "lblP")->text, "4321");
    EXPECT_EQ(view.find("p1Spionaz", "lblName")->text, "Morava");
    click("p1Spionaz", "Command1");
    EXPECT_FALSE(shows(game::viewOf(game, 1), "4321"));
}

// What a view holds of its controls: only those shown, with their state; a
// disabled button says why, as resting the pointer on it does. Taking a
// view brings no window into existence and changes nothing.
TEST_F(PlayerViewTest, ControlsAsAPersonSeesThem) {
    newGame(2, 3);
    clock.advance(1000);
    std::uint64_t changes = 0;
    std::size_t existing = 0;
    auto count = [&] {
        changes = 0;
        existing = 0;
        for (std::size_t i = 0; i < game::Game::formNames().size(); ++i)
            if (const forms::Form* f = game.existingAt(i)) {
                ++existing;
                changes += f->changes();
            }
    };
    count();
    const std::uint64_t changesBefore = changes;
    const std::size_t existingBefore = existing;
    const PlayerView view = game::viewOf(game, 1, game::BoxView{true, "Zarvokan", "Heslo?"});
    count();
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(existing, existingBefore);

    const game::WindowView* panel = view.window("p1");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->caption, "Hráč 1");
    EXPECT_FALSE(panel->find("Timer1"));        // timers are never seen
    EXPECT_FALSE(panel->find("Shape1"));        // decoration
    EXPECT_FALSE(panel->find("lblMirDoKola"));  // hidden: no peace
    const game::ControlView* attack = panel->find("Command3");
    ASSERT_TRUE(attack);
    EXPECT_FALSE(attack->enabled);
    EXPECT_EQ(attack->tooltip, "V prvním roce se útočit nedá.");
    EXPECT_EQ(panel->find("lblNazevZeme")->text, "Čechy");
    ASSERT_TRUE(view.box);
    EXPECT_EQ(view.box->text, "Heslo?");

    click("p1", "lblNazevZeme");   // the menu, a shared window
    click("frmMain", "Command2");  // the unit encyclopedia
    const PlayerView later = game::viewOf(game, 1);
    const game::ControlView* races = later.find("frmUnits", "List1");
    ASSERT_TRUE(races);
    EXPECT_EQ(races->items,
              (std::vector<std::string>{"Animalite", "Alieni", "Spaceni", "Insecti"}));
    EXPECT_EQ(races->selected, game.form("frmUnits").listBox("List1").selected());
    EXPECT_TRUE(later.window("frmMain"));
    // Keeping and opening games are the machine's, no move of the game.
    EXPECT_TRUE(later.find("frmMain", "Command6"));
    EXPECT_TRUE(game.form("frmMain").control("cmdKeep").usable());
    EXPECT_FALSE(later.find("frmMain", "cmdKeep"));
    EXPECT_FALSE(later.find("frmMain", "cmdOpen"));
}

// In a battle each player sees the stacks with their counts, and which of
// them he can drag; the defender sees none of the attacker's windows that
// stay up behind the battle.
TEST_F(PlayerViewTest, BattleAsBothSidesSeeIt) {
    newGame(0, 1);
    endTurn(1);
    endTurn(2);
    click("p1", "Command2");  // the attacker's unit window stays up
    click("p1", "Command3");
    clock.advance(500);
    for (int player = 1; player <= 2; ++player) {
        const PlayerView view = game::viewOf(game, player);
        const game::ControlView* mine = view.find("Form1", player == 1 ? "Image1" : "Image6");
        ASSERT_TRUE(mine) << player;
        EXPECT_EQ(mine->tooltip, "1");
        EXPECT_EQ(mine->draggable, player == 1);
        EXPECT_EQ(view.window("p1Units") != nullptr, player == 1);
        EXPECT_EQ(view.window("p1") != nullptr, player == 1);
    }
}

}  // namespace
