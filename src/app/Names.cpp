// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Names.h"
#include "i18n/Language.h"

namespace game::names {

namespace {

// numbered("vs", 3) gives "vs3". The slot is not checked, so any int gives a name, even one no
// control has.
std::string numbered(const char* name, int n) {
    return name + std::to_string(n);
}

}  // namespace

std::string units::strength(int slot) {
    return numbered("vs", slot);
}
std::string units::owned(int slot) {
    return numbered("p", slot);
}
std::string units::price(int slot) {
    return numbered("c", slot);
}
std::string units::quantity(int slot) {
    return numbered("Text", slot);
}
std::string units::buy(int slot) {
    return numbered("Command", slot);
}

std::string buildings::owned(int slot) {
    return numbered("p", slot);
}
std::string buildings::price(int slot) {
    return numbered("c", slot);
}
std::string buildings::land(int slot) {
    return numbered("u", slot);
}
std::string buildings::buy(int slot) {
    return numbered("Command", slot);
}

// The button is numbered one past its slot: upgrades::buy(0) is "Command1", while
// upgrades::price(0) stays "c0".
std::string upgrades::buy(int slot) {
    return numbered("Command", slot + 1);
}
std::string upgrades::price(int slot) {
    return numbered("c", slot);
}

std::string battle::stack(int n) {
    return numbered("Image", n);
}

namespace {

// The offer of a peace in the language spoken: the turns (%1) come before
// the money (%2) in every translation, so that the offer reads back.
std::string offerTemplate() {
    return i18n::translate("Messages", "Byl vám nabídnut mír na %1 kol za %2 peněz");
}

}  // namespace

std::string messages::peaceOffer(std::string_view turns, std::string_view money) {
    return i18n::fill(offerTemplate(), {turns, money});
}

// The offer is read back through the same translated template used to write it. The template is
// split at %1 and %2 into head, middle and tail, and the text must start with head and end with
// tail. For a template "A %1 B %2 C" and text "A 5 B 100 C", the body is "5 B 100", which gives
// turns "5" and money "100".
std::optional<messages::PeaceTerms> messages::readPeaceOffer(std::string_view text) {
    const std::string offer = offerTemplate();
    const std::size_t first = offer.find("%1"), second = offer.find("%2");
    // A translation that lacks either placeholder, or puts %2 before %1, cannot be read back, so
    // nothing is returned.
    if (first == std::string::npos || second == std::string::npos || second < first)
        return std::nullopt;
    const std::string_view all(offer);
    const std::string_view head = all.substr(0, first);
    const std::string_view middle = all.substr(first + 2, second - first - 2);
    const std::string_view tail = all.substr(second + 2);
    // The size test stops head and tail from overlapping in a short text, which would make the
    // body's length wrap around below.
    if (!text.starts_with(head) || !text.ends_with(tail) || text.size() < head.size() + tail.size())
        return std::nullopt;
    const std::string_view body = text.substr(head.size(), text.size() - head.size() - tail.size());
    // find takes the first match, so a turns value that itself contained the middle text would be
    // cut there.
    const auto at = body.find(middle);
    if (at == std::string_view::npos) return std::nullopt;
    return PeaceTerms{std::string(body.substr(0, at)),
                      std::string(body.substr(at + middle.size()))};
}

// The range quoted is that of a 16-bit signed integer; %1 names the value that fell outside it.
std::string messages::outOfRange(std::string_view what) {
    return i18n::fill(i18n::translate("Messages",
                                      "Hodnota „%1“ je mimo rozsah -32768 až 32767, zůstává její "
                                      "poslední platná hodnota."),
                      {what});
}

std::string messages::armyStrength(int player) {
    return i18n::fill(i18n::translate("Messages", "Celková bojová síla hráče %1"),
                      {std::to_string(player)});
}

}  // namespace game::names
