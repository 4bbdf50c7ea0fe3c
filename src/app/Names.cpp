// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Names.h"

namespace game::names {

namespace {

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

constexpr std::string_view kOfferHead = "Byl vám nabídnut mír na ";
constexpr std::string_view kOfferMiddle = " kol za ";
constexpr std::string_view kOfferTail = " peněz";

}  // namespace

std::string messages::peaceOffer(std::string_view turns, std::string_view money) {
    std::string text(kOfferHead);
    text.append(turns).append(kOfferMiddle).append(money).append(kOfferTail);
    return text;
}

std::optional<messages::PeaceTerms> messages::readPeaceOffer(std::string_view text) {
    if (!text.starts_with(kOfferHead) || !text.ends_with(kOfferTail) ||
        text.size() < kOfferHead.size() + kOfferTail.size())
        return std::nullopt;
    const std::string_view body =
        text.substr(kOfferHead.size(), text.size() - kOfferHead.size() - kOfferTail.size());
    const auto at = body.find(kOfferMiddle);
    if (at == std::string_view::npos) return std::nullopt;
    return PeaceTerms{std::string(body.substr(0, at)),
                      std::string(body.substr(at + kOfferMiddle.size()))};
}

std::string messages::outOfRange(std::string_view what) {
    return "Hodnota „" + std::string(what) +
           "“ je mimo rozsah -32768 až 32767, zůstává její poslední platná hodnota.";
}

std::string messages::armyStrength(int player) {
    return "Celková bojová síla hráče " + std::to_string(player);
}

}  // namespace game::names
