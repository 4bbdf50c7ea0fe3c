// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/Protocol.h"

#include <charconv>
#include <unordered_map>

#include "scenario/Scenario.h"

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

const char* kindWord(Kind kind) {
    for (const auto& [k, word] : kKinds)
        if (k == kind) return word;
    return "control";
}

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
    return "turn";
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
    return "draw";
}

std::string quote(std::string_view text) {
    return script::quoteValue(text);
}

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
    if (c.kind == Kind::ListBox) {
        out += " selected=" + std::to_string(c.selected);
        for (const std::string& item : c.items)
            out += " item=" + quote(item);
    }
    out += '\n';
}

// The words of a line: separated by single spaces; a word may hold a
// quoted text (`"..."` or `key="..."`), spaces included. Nothing when a
// quote is not closed.
std::optional<std::vector<std::string>> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at <= line.size()) {
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ') {
            if (line[end] == '"') {
                ++end;
                while (end < line.size() && line[end] != '"')
                    end += line[end] == '\\' ? 2u : 1u;
                if (end >= line.size()) return std::nullopt;
            }
            ++end;
        }
        words.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

template <class T>
std::optional<T> wholeNumber(std::string_view s) {
    T value{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string headerText(const Header& h) {
    std::string out;
    out += "protocol " + std::to_string(kProtocolVersion) + "\n";
    out += "seat " + std::to_string(h.seat) + "\n";
    out += "country " + quote(h.country) + "\n";
    out += "race " + h.race + "\n";
    out += "enemy-country " + quote(h.enemyCountry) + "\n";
    out += "enemy-race " + h.enemyRace + "\n";
    out += "seed " + std::to_string(h.seed) + "\n";
    return out;
}

std::string promptText(const Prompt& p) {
    std::string out;
    out.reserve(8192);
    out += "mode ";
    out += modeWord(p.mode);
    out += "\nclock " + std::to_string(p.clock) + "\n";
    out += "budget " + std::to_string(p.actionsLeft) + " " + std::to_string(p.timeLeft) + "\n";
    if (p.refused) out += "refused " + quote(p.refused->line) + " " + p.refused->reason + "\n";
    for (const game::WindowView& w : p.view.windows) {
        out += "window " + w.name + " " + quote(w.caption) + "\n";
        for (const ControlView& c : w.controls)
            controlLine(out, w.name, c);
    }
    if (p.view.box)
        out += std::string("box ") + (p.view.box->input ? "input " : "message ") +
               quote(p.view.box->title) + " " + quote(p.view.box->text) + "\n";
    out += "go\n";
    return out;
}

std::string resultText(const Result& r) {
    return std::string("result ") + resultWord(r.kind) + " " + quote(r.reason) + "\n";
}

ArenaLines::Event ArenaLines::fail(std::string why) {
    error_ = std::move(why);
    return Event::Error;
}

ArenaLines::Event ArenaLines::feed(std::string_view line) {
    const auto words = wordsOf(line);
    if (!words || words->empty()) return fail("a quote is not closed");
    const std::vector<std::string>& w = *words;
    const std::string& key = w[0];
    auto text = [&](std::size_t i) -> std::optional<std::string> {
        return i < w.size() ? script::unquoteValue(w[i]) : std::nullopt;
    };
    if (key == "go") {
        prompt_ = std::move(next_);
        next_ = Prompt();
        prompt_.view.player = header_.seat;
        return Event::Go;
    }
    if (key == "protocol") {
        if (w.size() != 2 || w[1] != std::to_string(kProtocolVersion))
            return fail("protocol " + std::to_string(kProtocolVersion) + " is spoken here");
        return Event::More;
    }
    if (key == "seat" && w.size() == 2) {
        const auto seat = wholeNumber<int>(w[1]);
        if (!seat || (*seat != 1 && *seat != 2)) return fail("no seat " + w[1]);
        header_.seat = *seat;
        return Event::More;
    }
    if ((key == "country" || key == "enemy-country") && w.size() == 2 && text(1)) {
        (key == "country" ? header_.country : header_.enemyCountry) = *text(1);
        return Event::More;
    }
    if ((key == "race" || key == "enemy-race") && w.size() == 2) {
        (key == "race" ? header_.race : header_.enemyRace) = w[1];
        return Event::More;
    }
    if (key == "seed" && w.size() == 2 && wholeNumber<std::uint64_t>(w[1])) {
        header_.seed = *wholeNumber<std::uint64_t>(w[1]);
        return Event::More;
    }
    if (key == "mode" && w.size() == 2) {
        for (Mode m : {Mode::Turn, Mode::Battle, Mode::Box})
            if (w[1] == modeWord(m)) {
                next_.mode = m;
                return Event::More;
            }
        return fail("no mode " + w[1]);
    }
    if (key == "clock" && w.size() == 2 && wholeNumber<std::int64_t>(w[1])) {
        next_.clock = *wholeNumber<std::int64_t>(w[1]);
        return Event::More;
    }
    if (key == "budget" && w.size() == 3 && wholeNumber<int>(w[1]) &&
        wholeNumber<std::int64_t>(w[2])) {
        next_.actionsLeft = *wholeNumber<int>(w[1]);
        next_.timeLeft = *wholeNumber<std::int64_t>(w[2]);
        return Event::More;
    }
    if (key == "refused" && text(1)) {
        const std::size_t reason = line.find(' ', 8 + w[1].size());
        next_.refused = Refused{
            *text(1), std::string(reason == std::string_view::npos ? std::string_view()
                                                                   : line.substr(reason + 1))};
        return Event::More;
    }
    if (key == "window" && w.size() == 3 && text(2)) {
        game::WindowView& window = next_.view.windows.emplace_back();
        window.name = w[1];
        window.caption = *text(2);
        return Event::More;
    }
    if (key == "box" && w.size() == 4 && (w[1] == "message" || w[1] == "input") && text(2) &&
        text(3)) {
        next_.view.box = game::BoxView{w[1] == "input", *text(2), *text(3)};
        return Event::More;
    }
    if (key == "result" && w.size() == 3 && text(2)) {
        for (auto kind : {Result::Kind::Win, Result::Kind::Loss, Result::Kind::Draw})
            if (w[1] == resultWord(kind)) {
                result_ = Result{kind, *text(2)};
                return Event::Result;
            }
        return fail("no result " + w[1]);
    }
    if (const auto kind = kindOfWord(key); kind && w.size() >= 2) {
        const std::size_t dot = w[1].find('.');
        if (next_.view.windows.empty() || dot == std::string::npos ||
            w[1].substr(0, dot) != next_.view.windows.back().name)
            return fail(w[1] + " is no control of the window before it");
        ControlView c;
        c.kind = *kind;
        c.name = w[1].substr(dot + 1);
        for (std::size_t i = 2; i < w.size(); ++i) {
            const std::string& a = w[i];
            const std::size_t eq = a.find('=');
            const std::string name = a.substr(0, eq);
            const auto value = eq == std::string::npos
                                   ? std::nullopt
                                   : script::unquoteValue(std::string_view(a).substr(eq + 1));
            if (a == "disabled")
                c.enabled = false;
            else if (a == "checked")
                c.checked = true;
            else if (a == "draggable")
                c.draggable = true;
            else if (name == "text" && value)
                c.text = *value;
            else if (name == "tooltip" && value)
                c.tooltip = *value;
            else if (name == "item" && value)
                c.items.push_back(*value);
            else if (name == "selected" && eq != std::string::npos &&
                     wholeNumber<int>(a.substr(eq + 1)))
                c.selected = *wholeNumber<int>(a.substr(eq + 1));
            else
                return fail(std::string("no attribute ").append(a).append(" of a ").append(key));
        }
        next_.view.windows.back().controls.push_back(std::move(c));
        return Event::More;
    }
    return fail("no line of the protocol: " + std::string(line));
}

std::variant<script::Command, std::string> readAction(std::string_view line) {
    // The verbs a player may use; the scenario parser checks their
    // arguments and every window and control they name.
    static const char* const kVerbs[] = {"click", "type",   "select", "drag",
                                         "hover", "answer", "wait"};
    if (line == "end") return script::makeCommand("end");
    if (line.find_first_of("\r\n") != std::string_view::npos) return "a line break inside the line";
    const std::string_view verb = line.substr(0, line.find(' '));
    bool known = false;
    for (const char* v : kVerbs)
        known = known || verb == v;
    if (!known) return "no action of the protocol: " + std::string(verb.empty() ? line : verb);

    // The parser reads a scenario: the line follows a start line. What it
    // made of a line is kept, since players repeat their lines.
    static std::unordered_map<std::string, std::variant<script::Command, std::string>> seen;
    const std::string key(line);
    if (const auto it = seen.find(key); it != seen.end()) return it->second;
    if (seen.size() > 100000) seen.clear();
    const std::string source = "start\n" + key + "\n";
    script::CommandReader reader(source);
    reader.next();
    std::variant<script::Command, std::string> read = std::string();
    if (auto command = reader.next()) {
        command->line = 0;
        read = std::move(*command);
    } else {
        read = reader.error() ? reader.error()->message : std::string("an empty line");
    }
    return seen.emplace(key, std::move(read)).first->second;
}

}  // namespace arena
