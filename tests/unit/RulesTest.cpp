// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules the windows and the players share (rules/Rules.h): their
// tables, and the battle screen and the computer's battle search playing
// the same drops to the same ends.
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"
#include "ai/Battle.h"
#include "combat/BattleScreen.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "rules/Rules.h"

namespace {

using rules::Fallen;

TEST(Rules, Drops) {
    struct Case {
        const char* what;
        double attacker, defender;
        Fallen fallen;
        double attackerLeft, defenderLeft;
    };
    const Case cases[] = {
        {"the stronger attacker keeps the difference", 30, 10, Fallen::Defender, 20, 0},
        {"the stronger defender keeps the difference", 10, 30, Fallen::Attacker, 0, 20},
        {"equal stacks both fall", 20, 20, Fallen::Both, 0, 0},
        {"fractions are kept", 2.5, 1.25, Fallen::Defender, 1.25, 0},
        // A stack of a negative count is weaker than any other: its
        // attacker grows by its strength.
        {"a negative defender swells the attacker", 10, -50, Fallen::Defender, 60, 0},
        {"a negative attacker swells the defender", -50, 10, Fallen::Attacker, 0, 60},
        {"two negatives", -10, -30, Fallen::Defender, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rules::DropOutcome out = rules::drop(c.attacker, c.defender);
        EXPECT_EQ(out.fallen, c.fallen);
        EXPECT_EQ(out.attacker, c.attackerLeft);
        EXPECT_EQ(out.defender, c.defenderLeft);
    }
    // Each unit keeps its strength: 20 left of 3 units of 10 is 2 units.
    EXPECT_EQ(rules::countLeft(20, 30, 3), 2);
    EXPECT_EQ(rules::countLeft(60, -50, -5), 6);
    EXPECT_DOUBLE_EQ(rules::countLeft(10, 30, 2), 2.0 / 3);
}

TEST(Rules, SecondMovesAndTheSideOnTheMove) {
    for (const auto& race : game::RaceCatalog::entries())
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(rules::earnsSecondMove(race.key, slot), race.key == "alieni" && slot == 5)
                << race.key << " " << slot;
    EXPECT_FALSE(rules::earnsSecondMove("Alieni", 5));
    EXPECT_EQ(rules::nextToMove(1, false, false), 2);
    EXPECT_EQ(rules::nextToMove(2, false, true), 1);
    EXPECT_EQ(rules::nextToMove(1, true, false), 1);
    EXPECT_EQ(rules::nextToMove(2, true, false), 2);
    EXPECT_EQ(rules::nextToMove(1, true, true), 2);
}

TEST(Rules, TheUnlockTableGoesBothWays) {
    EXPECT_EQ(rules::unlockingBuilding(1), 0);
    EXPECT_EQ(rules::unlockingBuilding(2), 1);
    EXPECT_EQ(rules::unlockingBuilding(3), 2);
    EXPECT_EQ(rules::unlockingBuilding(4), 2);
    EXPECT_EQ(rules::unlockingBuilding(5), 3);
    EXPECT_EQ(rules::unlockingBuilding(6), 0);
    int opened = 0;
    for (int building = 0; building <= 6; ++building)
        for (const int unit : rules::unlockedUnits(building)) {
            EXPECT_EQ(rules::unlockingBuilding(unit), building);
            ++opened;
        }
    EXPECT_EQ(opened, 4);  // every type but the first, once
    EXPECT_TRUE(rules::unlockedUnits(rules::kSpyBuilding).empty());
    EXPECT_TRUE(rules::unlockedUnits(rules::kHousingBuilding).empty());
}

TEST(Rules, LandAndMoney) {
    EXPECT_EQ(rules::mineLand(0), 4);
    EXPECT_EQ(rules::mineLand(10), 44);
    EXPECT_EQ(rules::mineLand(32767), 131072);  // the window refuses what 16 bits cannot hold

    // A purchase may leave exactly the least land; the panel's defeat is
    // below it.
    EXPECT_FALSE(rules::leavesTooLittleLand(150, 50));
    EXPECT_TRUE(rules::leavesTooLittleLand(150, 51));
    EXPECT_FALSE(rules::lostByLand(100));
    EXPECT_TRUE(rules::lostByLand(99.5));
    EXPECT_FALSE(rules::lostByMoney(-10));
    EXPECT_TRUE(rules::lostByMoney(-10.5));

    EXPECT_EQ(rules::landSharePercent(999), 20);
    EXPECT_EQ(rules::landSharePercent(1000), 40);
    EXPECT_EQ(rules::landSharePercent(-5), 20);
    EXPECT_EQ(rules::landAfterVictory(500, 40), 700);
    EXPECT_EQ(rules::landAfterDefeat(500, 40), 300);
    EXPECT_EQ(rules::landAfterDefeat(333, 20), 266.4);

    EXPECT_EQ(rules::upgradePrice(15), 60);
    EXPECT_TRUE(rules::upgradeDoublesWage(1));
    EXPECT_FALSE(rules::upgradeDoublesWage(2));
    EXPECT_EQ(rules::income(10, 12, 3, 5), 105);
    EXPECT_EQ(rules::income(0, 12, 2, 5), -10);

    const game::RaceEntry& race = *game::RaceCatalog::find("animalite");
    EXPECT_EQ(rules::startingStrength(race), race.unit(1).strength);
    EXPECT_EQ(rules::startingYield(race), race.parameters.Mines * race.parameters.MineYield);
}

// The same battles played on the battle screen and in the computer's
// search: after every drop both have the same strength in every stack, the
// same side on the move and the same second move had. Random armies of
// every race, counts negative and fractional among them.
TEST(Rules, TheBattleScreenAndTheSearchPlayTheSameBattles) {
    std::mt19937 random(17);
    const auto& races = game::RaceCatalog::entries();
    for (int battleNumber = 0; battleNumber < 40; ++battleNumber) {
        SCOPED_TRACE("battle " + std::to_string(battleNumber));
        TestGame t;
        t.newGame(0, 0);
        game::Game& g = t.game;
        // The battle screen up, its timers left alone: the drops are made
        // one after the other.
        game::BattleScreen& battle = g.window<game::BattleScreen>();
        battle.show();
        ai::BattlePosition p;
        const std::string race1 = races[random() % 4].key, race2 = races[random() % 4].key;
        g.player(1).Race = race1;
        g.player(2).Race = race2;
        p.setRaces(race1, race2);
        for (int n = 1; n <= 10; ++n) {
            static const double kCounts[] = {0, 1, 2, 3, 5, -2, 1.5, 0.25};
            const double count = kCounts[random() % 8];
            const double perUnit = 1 + static_cast<double>(random() % 40);
            forms::Image& s = battle.stack(n);
            s.setTag(game::text(count * perUnit));
            s.setTooltip(game::text(count));
            s.setVisible(count != 0);
            p.stack(n) = {count * perUnit, perUnit};
        }
        p.toMove = 1 + static_cast<int>(random() % 2);
        battle.BonusMoveUsed.clear();
        while (!p.over()) {
            const std::vector<ai::Drop> drops = ai::dropsOf(p);
            ASSERT_FALSE(drops.empty());
            const ai::Drop drop = drops[random() % drops.size()];
            ai::apply(p, drop);
            forms::Image& source = battle.stack(drop.source);
            source.setDraggable(true);
            ASSERT_TRUE(g.person().drag(source, battle.stack(drop.target)));
            for (int n = 1; n <= 10; ++n)
                EXPECT_EQ(game::parseNumber(game::BattleScreen::strengthOf(battle.stack(n))),
                          p.stack(n).strength)
                    << "stack " << n;
            EXPECT_EQ(battle.PendingTurn, game::playerKey(p.toMove));
            EXPECT_EQ(battle.BonusMoveUsed == "1", p.bonusUsed);
        }
    }
}

}  // namespace
