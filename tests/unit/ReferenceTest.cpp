// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows around the game that the scenario files cannot reach into: the
// pause steps that look at "Pauza" anew while their box waits, the order in
// which the encyclopedias write their labels, every encyclopedia entry
// against the race catalog, the quiz's exact answers, and a browser that
// does start.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "app/Credits.h"
#include "app/PauseScreen.h"
#include "model/Numbers.h"
#include "model/RaceCatalog.h"
#include "reference/Encyclopedia.h"
#include "reference/RaceEncyclopedia.h"
#include "reference/SecretQuiz.h"

namespace {

using ReferenceTest = GameFixture;

// Option1 is unchecked from inside the box hook, so these checks show that the steps after the
// message box read the option again instead of acting on the value seen before the box opened.
TEST_F(ReferenceTest, PauseStepsLookAtTheBoxAnewAfterTheMessageBox) {
    test.startProgram();
    game::MainMenuForm& menu = game.window<game::MainMenuForm>();
    // The box is cleared while the message box waits: the screen, just
    // shown, goes again and its timer stops.
    platform.setOnBox([&](const script::BoxRecord&) { menu.Option1.setChecked(false); });
    click(menu.Option1);
    // The hook is removed at once so that no later box in this test unchecks the option.
    platform.setOnBox(nullptr);
    ASSERT_EQ(platform.boxes().size(), 1u);
    auto& screen = game.window<game::PauseScreen>();
    EXPECT_FALSE(screen.visible());
    EXPECT_FALSE(screen.Timer1.enabled());
    // Timer1 stays disabled, so five seconds on the clock must leave lblP as the steps left it.
    clock.advance(5000);
    EXPECT_TRUE(screen.lblP.visible());
}

// Records which labels a choice writes, in order.
struct Writes : forms::FormObserver {
    std::vector<std::string> labels;
    // Only text writes are recorded, by control name; visibility and raising are ignored, so the
    // list holds just the labels a choice fills.
    void controlChanged(forms::Control& control, forms::Prop prop) override {
        if (prop == forms::Prop::Text) labels.push_back(control.name());
    }
    void formVisibilityChanged(forms::Form&) override {}
    void formRaised(forms::Form&) override {}
};

// Each encyclopedia is opened from its menu button, and an observer is attached for a single
// choice of item 1 only, so the recorded order is that one choice's writes and none from opening
// the window.
TEST_F(ReferenceTest, AChoiceWritesTheDescriptionFirstAndThePriceLast) {
    test.startProgram();
    game::MainMenuForm& menu = game.window<game::MainMenuForm>();
    const struct {
        forms::Button& opens;  // in the main menu
        const char* form;
        const char* list;
        std::vector<std::string> labels;
    } cases[] = {
        {menu.Command2, "frmUnits", "List2", {"lblPopis", "lblVS", "lblc"}},
        {menu.Command3, "frmBuildings", "List2", {"lblPopis", "lblVS", "lblc"}},
        {menu.Command4, "frmRasy", "List1", {"lblPopis", "lblPlat", "lblPU", "lblCD", "lblVD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        click(c.opens);
        forms::Form& window = game.form(c.form);
        Writes writes;
        // The observer is a loop local, so it is detached below before it goes out of scope at the
        // end of each iteration.
        window.setObserver(&writes);
        EXPECT_TRUE(game.person().choose(window.listBox(c.list), 1));
        window.setObserver(nullptr);
        EXPECT_EQ(writes.labels, c.labels);
    }
}

// The encyclopedias' own spellings of the catalog's names.
const std::map<std::string, std::string> kOwnSpellings = {
    {"Kraka-scorpion", "Krak-scorpion"},       {"Minigun-mech", "Minigun mech"},
    {"Raketomet-mech", "Raketomet mech"},      {"Underground-pipe", "Underground pipe"},
    {"Mosquit icubator", "Mosquit incubator"},
};

// Both encyclopedias are opened once and kept, and each race and slot is chosen in turn in both
// lists; labels are compared right after each choice.
TEST_F(ReferenceTest, EveryEntryIsTheCatalogsSlotWithItsStartingFigures) {
    test.startProgram();
    click(game.window<game::MainMenuForm>().Command2);
    click(game.window<game::MainMenuForm>().Command3);
    auto& units = game.window<game::Encyclopedia>(game::Encyclopedia::Of::Units);
    auto& buildings = game.window<game::Encyclopedia>(game::Encyclopedia::Of::Buildings);
    auto choose = [&](forms::ListBox& list, int index) {
        EXPECT_TRUE(game.person().choose(list, index)) << list.form().name() << "." << list.name();
    };
    // Each entry has a description of its own.
    std::set<std::string> unitTexts, buildingTexts;
    // The first four catalog entries are walked, and List1's index is taken to be the catalog's
    // index.
    for (int race = 0; race < 4; ++race) {
        const game::RaceEntry& entry = game::RaceCatalog::entries()[static_cast<std::size_t>(race)];
        SCOPED_TRACE(entry.displayName);
        choose(units.List1, race);
        choose(buildings.List1, race);
        EXPECT_EQ(units.raceKey(), entry.key);
        ASSERT_EQ(units.List2.items().size(), 5u);
        ASSERT_EQ(buildings.List2.items().size(), 5u);
        for (int slot = 1; slot <= 5; ++slot) {
            SCOPED_TRACE(slot);
            // A catalog name with an entry in kOwnSpellings is compared as the encyclopedia spells
            // it; for example "Minigun-mech" is expected as "Minigun mech". Any other name is
            // compared unchanged.
            auto named = [](const std::string& name) {
                auto own = kOwnSpellings.find(name);
                return own == kOwnSpellings.end() ? name : own->second;
            };
            choose(units.List2, slot - 1);
            EXPECT_EQ(units.List2.items()[static_cast<std::size_t>(slot - 1)],
                      named(entry.unit(slot).name));
            EXPECT_EQ(units.lblVS.text(), game::text(entry.unit(slot).strength));
            EXPECT_EQ(units.lblc.text(), game::text(entry.unit(slot).price));
            unitTexts.insert(units.lblPopis.text());

            choose(buildings.List2, slot - 1);
            EXPECT_EQ(buildings.List2.items()[static_cast<std::size_t>(slot - 1)],
                      named(entry.building(slot).name));
            EXPECT_EQ(buildings.lblVS.text(), game::text(entry.building(slot).territory));
            EXPECT_EQ(buildings.lblc.text(), game::text(entry.building(slot).price));
            buildingTexts.insert(buildings.lblPopis.text());
        }
    }
    // Four races of five slots each give 20 choices, so 20 distinct texts means no two entries
    // share a description.
    EXPECT_EQ(unitTexts.size(), 20u);
    EXPECT_EQ(buildingTexts.size(), 20u);
    // An empty description would collapse into the set, so it is checked for on its own.
    EXPECT_FALSE(unitTexts.count("") || buildingTexts.count(""));
}

// Every case starts a fresh game, so no state from an earlier answer carries over into the next.
TEST(SecretQuiz, OnlyTheFiveAnswersExactlyAsWrittenPass) {
    const std::vector<std::string> right = {"Pat Quimbor", "Zofinela", "Kólarův Ťuk", "Tarmokín",
                                            "Zbudlicová"};
    const struct {
        const char* what;
        int box;  // the answer changed, -1 for none
        const char* answer;
        bool passes;
    } cases[] = {
        {"all right", -1, "", true},
        {"a trailing space", 4, "Zbudlicová ", false},
        {"a leading space", 0, " Pat Quimbor", false},
        {"letter case", 3, "tarmokín", false},
        {"without the accents", 2, "Kolaruv Tuk", false},
        {"empty", 1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        t.startProgram();
        // The quiz behind the credits' first line.
        click(t.game, t.game.window<game::MainMenuForm>().Command5);
        click(t.game, t.game.window<game::CreditsForm>().Label2);
        auto& quiz = t.game.window<game::SecretQuiz>();
        forms::TextBox* boxes[] = {&quiz.Text1, &quiz.Text2, &quiz.Text3, &quiz.Text4, &quiz.Text5};
        // Only the box whose index equals c.box gets the case's answer. The "all right" case uses
        // -1, which no index matches, so all five right answers are typed.
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(t.game.person().type(
                *boxes[i], i == c.box ? c.answer : right[static_cast<std::size_t>(i)]));
        click(t.game, quiz.Command1);
        // A pass leaves nine message boxes on the platform and a failure leaves one.
        EXPECT_EQ(t.platform.boxes().size(), c.passes ? 9u : 1u);
        EXPECT_FALSE(quiz.Frame1.visible());
        // Frame1 is hidden either way; only its tag tells the outcome, "1" after a failure and
        // empty after a pass.
        EXPECT_EQ(quiz.Frame1.tag(), c.passes ? "" : "1");
    }
}

// A machine where the browser starts: no message box.
class BrowserThere : public script::RecordingPlatform {
  public:
    using RecordingPlatform::RecordingPlatform;
    // The launch is still recorded by the base class, and success is reported, so any error box
    // the credits would show on a failed start cannot appear.
    bool launch(const std::string& program, const std::string& commandLine) override {
        RecordingPlatform::launch(program, commandLine);
        return true;
    }
};

TEST(Credits, AStartedBrowserLeavesNoBox) {
    forms::Scheduler clock;
    BrowserThere platform(clock, {}, "");
    game::Game game(platform, clock);
    game.start();
    clock.advance(3000);
    click(game, game.window<game::MainMenuForm>().Command5);
    click(game, game.window<game::CreditsForm>().Label4);
    ASSERT_TRUE(platform.lastLaunch().has_value());
    // The browser is started with the guide page as its command line, joined to the program by a
    // single space.
    EXPECT_EQ(*platform.lastLaunch(), std::string(game::kBrowserPath) + " " + game::kGuidePage);
    EXPECT_TRUE(platform.boxes().empty());
}

}  // namespace
