// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena's protocol: what a program reads back from the lines is the very
// prompt the built-in players get, whatever the texts hold; and a player's
// line is read as the scenario language reads it, or refused with why.
#include <gtest/gtest.h>

#include <sstream>

#include "GameFixture.h"
#include "arena/Protocol.h"

namespace {

using arena::ArenaLines;
using arena::Prompt;

// Feeds the text line by line; the event of the last line.
ArenaLines::Event feed(ArenaLines& lines, const std::string& text) {
    // Splitting with getline drops a final empty piece, so a text that ends in a newline feeds no
    // empty line, which would otherwise be refused as no line of the protocol.
    std::istringstream in(text);
    // Text with no lines feeds nothing and reports More.
    ArenaLines::Event last = ArenaLines::Event::More;
    for (std::string line; std::getline(in, line);) {
        last = lines.feed(line);
        // Feeding stops at the first refusal, so lines.error() still names that line and not a
        // later one.
        if (last == ArenaLines::Event::Error) return last;
    }
    return last;
}

TEST(ProtocolTest, PromptsComeBackFromTheirLines) {
    // Seat 2, a country name with an inner quote, a name with a backslash and the largest unsigned
    // 64-bit number, 18446744073709551615, so both quoting and number reading are tested at their
    // edges.
    arena::Header header{2,         "Čechy \"Horní\"",       "alieni", "Mo\\rava",
                         "insecti", 18446744073709551615ULL, true};
    Prompt box;
    box.mode = arena::Mode::Box;
    box.clock = 123456;
    box.actionsLeft = 7;
    box.timeLeft = 0;
    // The refused action holds a backslash-escaped quote inside its own quotes, which must come
    // back unchanged.
    box.refused =
        arena::Refused{"type p2Units.Text1 \"a \\\" b\"", "the window of the other player"};
    box.view.player = 2;
    game::WindowView& w = box.view.windows.emplace_back();
    w.name = "p2Units";
    w.caption = "Nákup jednotek (hráč 2)";
    using forms::Kind;
    // Builds a control with only kind and name set; each control below changes just the fields it
    // tests, and the rest keep their defaults.
    auto control = [](Kind kind, const char* name) {
        game::ControlView c;
        c.kind = kind;
        c.name = name;
        return c;
    };
    game::ControlView label = control(Kind::Label, "lblVS");
    // Equals sign, quotes, backslash, newline, tab and carriage return all must be escaped; a raw
    // newline would split the control's line in feed.
    label.text = "a=b \"c\" \\ d\ne\tf\r";
    game::ControlView empty = control(Kind::TextBox, "Text1");
    empty.enabled = false;
    game::ControlView image = control(Kind::Image, "pct1");
    image.tooltip = "1.5";
    image.draggable = true;
    game::ControlView list = control(Kind::ListBox, "List1");
    list.selected = 1;
    // An empty first item and items made of quotes, with the second item selected.
    list.items = {"", "A b", "\"", "x=\"y\""};
    game::ControlView check = control(Kind::CheckBox, "Option1");
    check.text = "Pauza";
    check.checked = true;
    game::ControlView frame = control(Kind::Frame, "Frame1");
    // Trailing spaces must survive, so values cannot be trimmed on reading.
    frame.text = "Vylepšit        ";
    w.controls = {label, empty, image, list, check, frame};
    // A window with an empty caption and no controls at all.
    box.view.windows.push_back(game::WindowView{"Form1", "", {}});
    box.view.box = game::BoxView{true, "", "Zadej \"heslo\":"};

    // A prompt with only the player set, so its defaults must round-trip as well.
    Prompt turn;
    turn.view.player = 2;
    // A copy of box in battle mode without the refused action and without the box, so an absent
    // optional is tested too.
    Prompt battle = box;
    battle.mode = arena::Mode::Battle;
    battle.refused.reset();
    battle.view.box.reset();

    ArenaLines lines;
    // A header alone ends with More; only a prompt's last line gives Go.
    ASSERT_EQ(feed(lines, arena::headerText(header)), ArenaLines::Event::More);
    EXPECT_EQ(lines.header(), header);
    // One reader serves all three prompts, so the equality on turn shows that the windows, refused
    // action and box of the prompt before do not carry over.
    for (const Prompt* p : {&box, &turn, &battle}) {
        ASSERT_EQ(feed(lines, arena::promptText(*p)), ArenaLines::Event::Go) << lines.error();
        EXPECT_EQ(lines.prompt(), *p) << arena::promptText(*p);
    }
    // A loss whose text holds an apostrophe and a negative number; its lines end with Result.
    const arena::Result result{arena::Result::Kind::Loss, "B's money fell to -11"};
    ASSERT_EQ(feed(lines, arena::resultText(result)), ArenaLines::Event::Result);
    EXPECT_EQ(lines.result(), result);
}

// A view of a real game, every window of it up, read back whole.
TEST(ProtocolTest, AGamesViewComesBackFromItsLines) {
    TestGame test;
    test.newGame(1, 2);
    forms::Person& person = test.game.person();
    // Ten buttons of player 1's panel, each opening a window, so the view below holds at least ten
    // windows.
    for (const char* button : {"Command2", "Command4", "Command5", "Command6", "Command10",
                               "Command7", "Command8", "Command9", "Command11", "Command12"})
        person.click(test.game.form("p1").control(button));
    test.clock.advance(1000);
    Prompt prompt;
    prompt.view = game::viewOf(test.game, 1);
    ASSERT_GE(prompt.view.windows.size(), 10u);
    ArenaLines lines;
    // A header line before the prompt; the prompt must still be read whole after it.
    lines.feed("seat 1");
    ASSERT_EQ(feed(lines, arena::promptText(prompt)), ArenaLines::Event::Go) << lines.error();
    EXPECT_EQ(lines.prompt(), prompt);
}

// The header's last line says the first year's rule, and a player reads it
// back; a header without it is the classic rule's.
TEST(ProtocolTest, TheHeaderSaysTheFirstYearsRule) {
    for (const bool oneAttack : {false, true}) {
        arena::Header header;
        header.oneAttack = oneAttack;
        const std::string text = arena::headerText(header);
        const std::string rule = oneAttack ? "\nrule one-attack\n" : "\nrule classic\n";
        // The rule is the header's last line, so the text must end with exactly that line.
        EXPECT_EQ(text.substr(text.size() - rule.size()), rule) << text;
        ArenaLines lines;
        ASSERT_EQ(feed(lines, text), ArenaLines::Event::More) << lines.error();
        EXPECT_EQ(lines.header().oneAttack, oneAttack);
    }
    ArenaLines lines;
    // No rule line at all reads as the classic rule, oneAttack false.
    ASSERT_EQ(feed(lines, "protocol 1\nseat 2\nseed 5\n"), ArenaLines::Event::More);
    EXPECT_FALSE(lines.header().oneAttack);
}

TEST(ProtocolTest, LinesThatMakeNoSense) {
    // Each line goes to a new reader, so every refusal comes from that line alone.
    const char* const cases[] = {
        "window p1 \"Hráč 1",                    // a quote not closed
        "button p1.Command1 text=\"Nový tah\"",  // no window before it
        "turn 1",
        "seat 3",
        "protocol 2",
        "mode dance",
        "budget 10",
    };
    for (const char* line : cases) {
        ArenaLines lines;
        EXPECT_EQ(lines.feed(line), ArenaLines::Event::Error) << line;
        EXPECT_FALSE(lines.error().empty()) << line;
    }
    ArenaLines lines;
    // A window line is accepted; a control naming another window and an unknown attribute are both
    // refused.
    lines.feed("window p1 \"Hráč 1\"");
    EXPECT_EQ(lines.feed("button p2.Command1 text=\"Nový tah\""), ArenaLines::Event::Error);
    EXPECT_EQ(lines.feed("button p1.Command1 colour=red"), ArenaLines::Event::Error);
}

// What each kind of line takes, and what it refuses with which words;
// a line not of its key's shape is no line of the protocol.
TEST(ProtocolTest, EachLineIsTakenOrRefusedWithWhy) {
    using Event = ArenaLines::Event;
    // error is the empty string for every case that is not an Error.
    const struct {
        const char* line;
        Event event;
        const char* error;  // for an Error
    } cases[] = {
        {"go now", Event::Go, ""},
        {"seat 2", Event::More, ""},
        {"seat 3", Event::Error, "no seat 3"},
        {"seat x", Event::Error, "no seat x"},
        {"seat 1 2", Event::Error, "no line of the protocol: seat 1 2"},
        {"protocol 1", Event::More, ""},
        {"protocol", Event::Error, "protocol 1 is spoken here"},
        {"country \"Čechy\"", Event::More, ""},
        {"country Čechy", Event::Error, "no line of the protocol: country Čechy"},
        {"enemy-race a b", Event::Error, "no line of the protocol: enemy-race a b"},
        {"seed -1", Event::Error, "no line of the protocol: seed -1"},
        {"rule classic", Event::More, ""},
        {"rule one-attack", Event::More, ""},
        {"rule blitz", Event::Error, "no rule blitz"},
        {"rule", Event::Error, "no line of the protocol: rule"},
        {"rule one-attack now", Event::Error, "no line of the protocol: rule one-attack now"},
        {"mode dance", Event::Error, "no mode dance"},
        {"mode", Event::Error, "no line of the protocol: mode"},
        {"clock -5", Event::More, ""},
        {"budget 10", Event::Error, "no line of the protocol: budget 10"},
        {"refused x why", Event::Error, "no line of the protocol: refused x why"},
        {"window p1 \"a\" b", Event::Error, "no line of the protocol: window p1 \"a\" b"},
        {"window p1 \"Hráč 1", Event::Error, "a quote is not closed"},
        {"box alert \"a\" \"b\"", Event::Error, "no line of the protocol: box alert \"a\" \"b\""},
        {"result tie \"x\"", Event::Error, "no result tie"},
        {"result win", Event::Error, "no line of the protocol: result win"},
        {"result win \"x\"", Event::Result, ""},
        {"label", Event::Error, "no line of the protocol: label"},
        {"label p1.lbl", Event::Error, "p1.lbl is no control of the window before it"},
        {"turn 1", Event::Error, "no line of the protocol: turn 1"},
        {"", Event::Error, "no line of the protocol: "},
    };
    for (const auto& c : cases) {
        ArenaLines lines;
        // Each case uses a new reader; error() stays empty after More, Go or Result.
        EXPECT_EQ(lines.feed(c.line), c.event) << c.line;
        // A line of the wrong shape gets the general message with the line itself, as with "seat 1
        // 2" or "seed -1"; the right shape with a bad value names the value, as with "seat x" or
        // "rule blitz", and "clock -5" shows that a clock may be negative.
        EXPECT_EQ(lines.error(), c.error) << c.line;
    }

    // A control's attributes, after its window.
    ArenaLines lines;
    // A window with an empty caption, so controls may follow it.
    lines.feed("window p1 \"\"");
    // selected may be -1, an item is quoted and disabled stands alone as a flag.
    EXPECT_EQ(lines.feed("list p1.List1 selected=-1 item=\"a b\" disabled"), Event::More);
    // A refusal names the attribute and the kind of control, and the valid list above is kept.
    EXPECT_EQ(lines.feed("list p1.List1 selected=x"), Event::Error);
    EXPECT_EQ(lines.error(), "no attribute selected=x of a list");
    // An unquoted text is refused for a button.
    EXPECT_EQ(lines.feed("button p1.Command1 text=plain"), Event::Error);
    EXPECT_EQ(lines.error(), "no attribute text=plain of a button");
    // The reason is everything after the quoted action, taken as it stands, with the doubled and
    // trailing spaces kept.
    lines.feed("refused \"click p1.Command1\" the button  is hidden ");
    // go ends the prompt; the refused lines above added no control, so the window holds just the
    // first list.
    ASSERT_EQ(lines.feed("go"), Event::Go);
    const game::WindowView& window = lines.prompt().view.windows.at(0);
    ASSERT_EQ(window.controls.size(), 1u);
    EXPECT_EQ(window.controls[0].selected, -1);
    EXPECT_EQ(window.controls[0].items, std::vector<std::string>{"a b"});
    EXPECT_FALSE(window.controls[0].enabled);
    ASSERT_TRUE(lines.prompt().refused);
    EXPECT_EQ(lines.prompt().refused->line, "click p1.Command1");
    EXPECT_EQ(lines.prompt().refused->reason, "the button  is hidden ");
}

// One action line and what readAction should make of it; a null verb expects a refusal, and why is
// matched as a part of its reason.
struct ActionCase {
    const char* line;
    const char* verb;   // nullptr: refused
    const char* value;  // the VALUE read, nullptr for none
    const char* why;    // a part of the reason of a refusal
};

TEST(ProtocolTest, ActionLines) {
    // A quoted value keeps its spaces, as in " 2 "; an unquoted rest is taken whole, as in "a b";
    // "answer" has no value, while "answer \"\"" has an empty one.
    const ActionCase cases[] = {
        {"end", "end", nullptr, nullptr},
        {"click p1.Command1", "click", nullptr, nullptr},
        {"type p1Units.Text1 \" 2 \"", "type", " 2 ", nullptr},
        {"type p1Units.Text1 a b", "type", "a b", nullptr},
        {"select frmNewGame.List1 3", "select", "3", nullptr},
        {"drag Form1.Image1 Form1.Image6", "drag", nullptr, nullptr},
        {"hover Form1.Image6", "hover", nullptr, nullptr},
        {"answer", "answer", nullptr, nullptr},
        {"answer \"\"", "answer", "", nullptr},
        {"wait 500", "wait", "500", nullptr},
        {"", nullptr, nullptr, "no action"},
        {"end now", nullptr, nullptr, "no action"},
        {"jump p1.Command1", nullptr, nullptr, "no action"},
        {"expect p1 visible true", nullptr, nullptr, "no action"},
        {"start", nullptr, nullptr, "no action"},
        {"dwell 500", nullptr, nullptr, "no action"},
        {"expect-no-box", nullptr, nullptr, "no action"},
        {"click p1.Nothing", nullptr, nullptr, "unknown control"},
        {"click p3.Command1", nullptr, nullptr, "unknown form"},
        {"click p1", nullptr, nullptr, "a control is needed"},
        {"type p1.Command1 x", nullptr, nullptr, "not a text box"},
        {"drag Form1.Image1", nullptr, nullptr, "more arguments"},
        {"wait -5", nullptr, nullptr, "whole number"},
        {"wait soon", nullptr, nullptr, "whole number"},
        {"type p1Units.Text1 \"x", nullptr, nullptr, "quoted"},
        {"click p1.Command1\nclick p1.Command2", nullptr, nullptr, "line break"},
    };
    for (const ActionCase& c : cases) {
        // readAction gives either a script::Command or the reason of a refusal as a string.
        const auto read = arena::readAction(c.line);
        if (c.verb) {
            const auto* command = std::get_if<script::Command>(&read);
            ASSERT_TRUE(command) << c.line << ": " << std::get<std::string>(read);
            EXPECT_EQ(command->verb, c.verb) << c.line;
            // Whether a value is present must match exactly, which tells "answer" from an answer
            // with an empty value.
            EXPECT_EQ(command->value.has_value(), c.value != nullptr) << c.line;
            if (c.value && command->value) {
                EXPECT_EQ(*command->value, c.value) << c.line;
            }
        } else {
            const auto* why = std::get_if<std::string>(&read);
            ASSERT_TRUE(why) << c.line;
            // Only a part of the reason is checked, so the rest of its wording may change.
            EXPECT_NE(why->find(c.why), std::string::npos) << c.line << ": " << *why;
        }
    }
}

}  // namespace
