// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Protocol.h"

#include <unordered_map>
#include <utility>

#include "scenario/Scenario.h"
#include "scenario/Words.h"

namespace arena {

using forms::Kind;
using game::ControlView;

namespace {

// The protocol's word for each kind of control a view holds.
const std::pair<Kind, const char*> kKinds[] = {
    {Kind::Label, "label"},  {Kind::Button, "button"},     {Kind::TextBox, "textbox"},
    {Kind::ListBox, "list"}, {Kind::CheckBox, "checkbox"}, {Kind::Image, "image"},
    {Kind::Frame, "frame"},
};

// A kind missing from kKinds is written as "control", a word kindOfWord does not know, so such a
// line would be refused when read back.
const char* kindWord(Kind kind) {
    for (const auto& [k, word] : kKinds)
        if (k == kind) return word;
    return "control";
}

// The inverse of kindWord; readerOf uses it to accept a control's line, and readControl to set the
// control's kind.
std::optional<Kind> kindOfWord(std::string_view word) {
    for (const auto& [k, w] : kKinds)
        if (word == w) return k;
    return std::nullopt;
}

const char* modeWord(Mode mode) {
    switch (mode) {
        case Mode::Turn:
            return "turn";
        case Mode::Battle:
            return "battle";
        case Mode::Box:
            return "box";
    }
    // Reached only for a value outside the three enumerators.
    return "turn";
}

// The words of the first year's rules, by Header::oneAttack.
const char* ruleWord(bool oneAttack) {
    return oneAttack ? "one-attack" : "classic";
}

const char* resultWord(Result::Kind kind) {
    switch (kind) {
        case Result::Kind::Win:
            return "win";
        case Result::Kind::Loss:
            return "loss";
        case Result::Kind::Draw:
            return "draw";
    }
    // As in modeWord, reached only for a value outside the enumerators.
    return "draw";
}

std::string quote(std::string_view text) {
    // Line::quoted undoes this with script::unquoteValue when a line is read back.
    return script::quoteValue(text);
}

// Writes "KIND FORM.NAME", then only the attributes that differ from a fresh control (disabled,
// checked, draggable, a non-empty tooltip); readAttribute takes them in any order.
void controlLine(std::string& out, const std::string& form, const ControlView& c) {
    out += kindWord(c.kind);
    out += ' ';
    out += form;
    out += '.';
    out += c.name;
    if (forms::hasText(c.kind)) out += " text=" + quote(c.text);
    if (!c.tooltip.empty()) out += " tooltip=" + quote(c.tooltip);
    if (!c.enabled) out += " disabled";
    if (c.checked) out += " checked";
    if (c.draggable) out += " draggable";
    // A list always carries its selection and its items in order, even when it has none.
    if (c.kind == Kind::ListBox) {
        out += " selected=" + std::to_string(c.selected);
        for (const std::string& item : c.items)
            out += " item=" + quote(item);
    }
    out += '\n';
}

}  // namespace

// Each header line has its own reader in kKeys, and the reader does not require this order.
std::string headerText(const Header& h) {
    std::string out;
    out += "protocol " + std::to_string(kProtocolVersion) + "\n";
    out += "seat " + std::to_string(h.seat) + "\n";
    out += "country " + quote(h.country) + "\n";
    out += "race " + h.race + "\n";
    out += "enemy-country " + quote(h.enemyCountry) + "\n";
    out += "enemy-race " + h.enemyRace + "\n";
    out += "seed " + std::to_string(h.seed) + "\n";
    out += std::string("rule ") + ruleWord(h.oneAttack) + "\n";
    return out;
}

std::string promptText(const Prompt& p) {
    std::string out;
    // Reserved only to spare regrowth on a prompt with many windows.
    out.reserve(8192);
    out += "mode ";
    out += modeWord(p.mode);
    out += "\nclock " + std::to_string(p.clock) + "\n";
    out += "budget " + std::to_string(p.actionsLeft) + " " + std::to_string(p.timeLeft) + "\n";
    // The reason follows the quoted action unquoted, to the end of the line; readRefused takes the
    // rest of the line after that word.
    if (p.refused) out += "refused " + quote(p.refused->line) + " " + p.refused->reason + "\n";
    for (const game::WindowView& w : p.view.windows) {
        out += "window " + w.name + " " + quote(w.caption) + "\n";
        // Controls follow their window's line, since readControl attaches each control to the last
        // window read and checks its form name against it.
        for (const ControlView& c : w.controls)
            controlLine(out, w.name, c);
    }
    if (p.view.box)
        out += std::string("box ") + (p.view.box->input ? "input " : "message ") +
               quote(p.view.box->title) + " " + quote(p.view.box->text) + "\n";
    // "go" closes the prompt: readGo then makes it the complete one.
    out += "go\n";
    return out;
}

std::string resultText(const Result& r) {
    return std::string("result ") + resultWord(r.kind) + " " + quote(r.reason) + "\n";
}

namespace {

using Event = ArenaLines::Event;
using script::wholeNumber;

// What a line read changes: the header, the prompt being read and the one
// complete, the result; and why a line makes no sense.
struct Reading {
    // References into ArenaLines' members, so each reader changes the reader's state directly.
    Header& header;
    Prompt& prompt;
    Prompt& next;
    Result& result;
    std::string& error;

    // An Error event means a line of a known key with a wrong value, while a reader returning
    // nothing means a line of the wrong shape, which feed reports as no line of the protocol.
    Event fail(std::string why) {
        error = std::move(why);
        return Event::Error;
    }
};

// A line of the arena's: its text and its words.
struct Line {
    std::string_view text;
    const std::vector<std::string>& words;

    // Word i as a quoted text, read; nothing where there is no word i or it
    // is no quoted text.
    std::optional<std::string> quoted(std::size_t i) const {
        // Out of range or unquoted both give nothing, so readers may call this before checking the
        // word count.
        return i < words.size() ? script::unquoteValue(words[i]) : std::nullopt;
    }
};

// The reader of the lines of one key. Nothing where the line is not of the
// shape of the key's lines: then it is no line of the protocol.
using Reader = std::optional<Event> (*)(Reading& r, const Line& l);

std::optional<Event> readGo(Reading& r, const Line&) {
    // The prompt being built becomes the complete one, and `next` is reset so that a refusal, box
    // or window of this prompt does not carry into the following one.
    r.prompt = std::move(r.next);
    r.next = Prompt();
    // The seat is taken from the header as read so far.
    r.prompt.view.player = r.header.seat;
    return Event::Go;
}

std::optional<Event> readProtocol(Reading& r, const Line& l) {
    // A line of the wrong shape and a wrong version give the same Error.
    if (l.words.size() != 2 || l.words[1] != std::to_string(kProtocolVersion))
        return r.fail("protocol " + std::to_string(kProtocolVersion) + " is spoken here");
    return Event::More;
}

std::optional<Event> readSeat(Reading& r, const Line& l) {
    if (l.words.size() != 2) return std::nullopt;
    const auto seat = wholeNumber<int>(l.words[1]);
    // A word that is no whole number and a number other than 1 or 2 both fail, with the word
    // given.
    if (!seat || (*seat != 1 && *seat != 2)) return r.fail("no seat " + l.words[1]);
    r.header.seat = *seat;
    return Event::More;
}

// A country's name, a quoted text.
template <std::string Header::*country>
std::optional<Event> readCountry(Reading& r, const Line& l) {
    const auto name = l.quoted(1);
    if (l.words.size() != 2 || !name) return std::nullopt;
    r.header.*country = *name;
    return Event::More;
}

// A race's key, a word.
template <std::string Header::*race>
std::optional<Event> readRace(Reading& r, const Line& l) {
    if (l.words.size() != 2) return std::nullopt;
    r.header.*race = l.words[1];
    return Event::More;
}

std::optional<Event> readSeed(Reading& r, const Line& l) {
    // The seed must be a whole number that fits an unsigned 64 bits; anything else makes the line
    // a wrong shape.
    const auto seed = l.words.size() == 2 ? wholeNumber<std::uint64_t>(l.words[1]) : std::nullopt;
    if (!seed) return std::nullopt;
    r.header.seed = *seed;
    return Event::More;
}

std::optional<Event> readRule(Reading& r, const Line& l) {
    if (l.words.size() != 2) return std::nullopt;
    // The word is matched against both rule words, so a new word needs no change here.
    for (const bool oneAttack : {false, true})
        if (l.words[1] == ruleWord(oneAttack)) {
            r.header.oneAttack = oneAttack;
            return Event::More;
        }
    return r.fail("no rule " + l.words[1]);
}

std::optional<Event> readMode(Reading& r, const Line& l) {
    if (l.words.size() != 2) return std::nullopt;
    // Sets the mode on the prompt being built, not on the complete one.
    for (Mode m : {Mode::Turn, Mode::Battle, Mode::Box})
        if (l.words[1] == modeWord(m)) {
            r.next.mode = m;
            return Event::More;
        }
    return r.fail("no mode " + l.words[1]);
}

std::optional<Event> readClock(Reading& r, const Line& l) {
    const auto clock = l.words.size() == 2 ? wholeNumber<std::int64_t>(l.words[1]) : std::nullopt;
    if (!clock) return std::nullopt;
    r.next.clock = *clock;
    return Event::More;
}

std::optional<Event> readBudget(Reading& r, const Line& l) {
    if (l.words.size() != 3) return std::nullopt;
    const auto actions = wholeNumber<int>(l.words[1]);
    const auto time = wholeNumber<std::int64_t>(l.words[2]);
    // Both figures must be whole numbers, or the line has the wrong shape.
    if (!actions || !time) return std::nullopt;
    r.next.actionsLeft = *actions;
    r.next.timeLeft = *time;
    return Event::More;
}

// The action refused, quoted, then the reason: the rest of the line.
std::optional<Event> readRefused(Reading& r, const Line& l) {
    const auto action = l.quoted(1);
    if (!action) return std::nullopt;
    // The search starts just past the quoted word after the key and one space; for `refused "click
    // x" busy` it starts at 8 + 9 = 17, finds the space there, and the reason is "busy"; with no
    // space, the reason is empty.
    const std::size_t reason =
        l.text.find(' ', std::string_view("refused ").size() + l.words[1].size());
    r.next.refused =
        Refused{*action, std::string(reason == std::string_view::npos ? std::string_view()
                                                                      : l.text.substr(reason + 1))};
    return Event::More;
}

std::optional<Event> readWindow(Reading& r, const Line& l) {
    const auto caption = l.quoted(2);
    if (l.words.size() != 3 || !caption) return std::nullopt;
    // Appended to the prompt being built; the control lines that follow attach to this window.
    game::WindowView& window = r.next.view.windows.emplace_back();
    window.name = l.words[1];
    window.caption = *caption;
    return Event::More;
}

std::optional<Event> readBox(Reading& r, const Line& l) {
    const auto title = l.quoted(2);
    const auto text = l.quoted(3);
    if (l.words.size() != 4 || (l.words[1] != "message" && l.words[1] != "input") || !title ||
        !text)
        return std::nullopt;
    // The first word decides the box's kind: "input" is true, "message" is false.
    r.next.view.box = game::BoxView{l.words[1] == "input", *title, *text};
    return Event::More;
}

std::optional<Event> readResult(Reading& r, const Line& l) {
    const auto reason = l.quoted(2);
    if (l.words.size() != 3 || !reason) return std::nullopt;
    for (auto kind : {Result::Kind::Win, Result::Kind::Loss, Result::Kind::Draw})
        if (l.words[1] == resultWord(kind)) {
            r.result = Result{kind, *reason};
            // Ends the game's lines: the caller gets Result, not More.
            return Event::Result;
        }
    return r.fail("no result " + l.words[1]);
}

// One attribute of a control's line taken into the control; false for
// a word that is none.
bool readAttribute(ControlView& c, const std::string& a) {
    const std::size_t eq = a.find('=');
    const std::string name = a.substr(0, eq);
    // What follows "=": a quoted text, or a number.
    const bool valued = eq != std::string::npos;
    const std::string_view given = valued ? std::string_view(a).substr(eq + 1) : std::string_view();
    const auto text = valued ? script::unquoteValue(given) : std::nullopt;
    // Both readings are tried, and the name picks the one it needs; a word such as "selected=abc"
    // has no number and so is no attribute.
    const auto number = valued ? wholeNumber<int>(given) : std::nullopt;
    // Flags are matched against the whole word, so "disabled=1" is no attribute.
    if (a == "disabled")
        c.enabled = false;
    else if (a == "checked")
        c.checked = true;
    else if (a == "draggable")
        c.draggable = true;
    else if (name == "text" && text)
        c.text = *text;
    else if (name == "tooltip" && text)
        c.tooltip = *text;
    else if (name == "item" && text)
        c.items.push_back(*text);
    else if (name == "selected" && number)
        c.selected = *number;
    else
        return false;
    return true;
}

// A control of the window before it: its kind, FORM.NAME, its attributes.
std::optional<Event> readControl(Reading& r, const Line& l) {
    const std::vector<std::string>& w = l.words;
    if (w.size() < 2) return std::nullopt;
    const std::size_t dot = w[1].find('.');
    // Fails when no window has been read yet, when the word has no dot, or when its form is not
    // the last window's name.
    if (r.next.view.windows.empty() || dot == std::string::npos ||
        w[1].substr(0, dot) != r.next.view.windows.back().name)
        return r.fail(w[1] + " is no control of the window before it");
    ControlView c;
    // readerOf gives readControl only for a kind word, so this always has a value.
    c.kind = *kindOfWord(w[0]);
    c.name = w[1].substr(dot + 1);
    for (std::size_t i = 2; i < w.size(); ++i)
        if (!readAttribute(c, w[i]))
            return r.fail(std::string("no attribute ").append(w[i]).append(" of a ").append(w[0]));
    r.next.view.windows.back().controls.push_back(std::move(c));
    return Event::More;
}

// The key of each line, its first word, and the line's reader; a control's
// line is keyed by its kind (kKinds).
const std::pair<std::string_view, Reader> kKeys[] = {
    {"go", readGo},
    {"protocol", readProtocol},
    {"seat", readSeat},
    {"country", readCountry<&Header::country>},
    {"enemy-country", readCountry<&Header::enemyCountry>},
    {"race", readRace<&Header::race>},
    {"enemy-race", readRace<&Header::enemyRace>},
    {"seed", readSeed},
    {"rule", readRule},
    {"mode", readMode},
    {"clock", readClock},
    {"budget", readBudget},
    {"refused", readRefused},
    {"window", readWindow},
    {"box", readBox},
    {"result", readResult},
};

Reader readerOf(std::string_view key) {
    for (const auto& [word, reader] : kKeys)
        if (word == key) return reader;
    // Fixed keys are looked up first, so a kind word that equalled a key would be read by that
    // key's reader.
    if (kindOfWord(key)) return readControl;
    return nullptr;
}

}  // namespace

// Takes one line at a time: More until a "go", a result or an error, with the error's text kept in
// error_.
ArenaLines::Event ArenaLines::feed(std::string_view line) {
    Reading reading{header_, prompt_, next_, result_, error_};
    const auto words = script::splitWords(line, script::Spacing::Single);
    // An empty line fails with this same message as an unclosed quote.
    if (!words || words->empty()) return reading.fail("a quote is not closed");
    const Reader reader = readerOf(words->front());
    const auto event = reader ? reader(reading, Line{line, *words}) : std::nullopt;
    // Covers both an unknown first word and a reader that found the wrong shape.
    if (!event) return reading.fail("no line of the protocol: " + std::string(line));
    return *event;
}

std::variant<script::Command, std::string> readAction(std::string_view line) {
    // "end" is answered without the parser.
    if (line == "end") return script::makeCommand("end");
    // A line break inside would give the parser a second line.
    if (line.find_first_of("\r\n") != std::string_view::npos) return "a line break inside the line";
    // The verbs a player may use (the scenario's table of verbs says which);
    // the scenario parser checks their arguments and every window and
    // control they name.
    const std::string_view verb = line.substr(0, line.find(' '));
    // The verb is the text up to the first space; an empty verb reports the whole line.
    if (!script::playersMayUse(verb))
        return "no action of the protocol: " + std::string(verb.empty() ? line : verb);

    // The parser reads a scenario: the line follows a start line. What it
    // made of a line is kept, since players repeat their lines.
    static std::unordered_map<std::string, std::variant<script::Command, std::string>> seen;
    const std::string key(line);
    // A repeated line returns the cached command or error without parsing again.
    if (const auto it = seen.find(key); it != seen.end()) return it->second;
    // Clearing everything past 100000 entries bounds the cache's size.
    if (seen.size() > 100000) seen.clear();
    // The parser reads a whole scenario, which starts with "start", so the line is wrapped as the
    // second line of one.
    const std::string source = "start\n" + key + "\n";
    script::CommandReader reader(source);
    // This first call consumes the start line.
    reader.next();
    std::variant<script::Command, std::string> read = std::string();
    if (auto command = reader.next()) {
        // Cleared so the command carries no line number from the made-up source.
        command->line = 0;
        read = std::move(*command);
    } else {
        // Nothing read and no error means the line held no command.
        read = reader.error() ? reader.error()->message : std::string("an empty line");
    }
    // Stored in the cache, and the stored value is returned.
    return seen.emplace(key, std::move(read)).first->second;
}

}  // namespace arena
