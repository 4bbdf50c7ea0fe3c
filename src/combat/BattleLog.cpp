// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/BattleLog.h"

#include <cmath>

#include "i18n/Language.h"

namespace game {

namespace {

// The minus sign of a loss, as it is printed.
constexpr const char* kMinus = "−";

// Strength is rounded to a whole before formatting while the count keeps a tenth. Count 1.5 with
// strength 29.6 shows "1,5" and "30".
std::string stackText(const LoggedStack& stack) {
    return i18n::fill(i18n::translate("BattleLog", "%1: %2 × %3 (%4)"),
                      {stack.country, readableCount(stack.count), stack.unit,
                       readableCount(std::round(stack.strength))});
}

std::string signedWhole(int value) {
    if (value > 0) return "+" + std::to_string(value);
    // The negation is done in long long, so INT_MIN does not overflow. This gives "−100" with the
    // printed minus sign, "+100" for gains and "0" for none.
    if (value < 0) return kMinus + std::to_string(-static_cast<long long>(value));
    return "0";
}

// "1 × Sup, 0,5 × Liška", or "nic".
std::string lossesOf(const SideLosses& side) {
    std::string lost;
    for (std::size_t slot = 0; slot < side.units.size(); ++slot) {
        const double gone = side.before[slot] - side.after[slot];
        // Written as !(gone > 0) so that a NaN difference is skipped along with gains and
        // unchanged counts.
        if (!(gone > 0)) continue;
        if (!lost.empty()) lost += ", ";
        lost += i18n::fill(i18n::translate("BattleLog", "%1 × %2"),
                           {readableCount(gone), side.units[slot]});
    }
    return lost.empty() ? i18n::translate("BattleLog", "nic") : lost;
}

}  // namespace

std::string readableCount(double count) {
    // Rounding works on tenths of the magnitude. 10.46 becomes 104.6, rounds to 105, and shows as
    // "10,5"; 2.0 gives 20 tenths and just "2".
    const double tenths = std::round(std::fabs(count) * 10);
    // Beyond what a stack can hold, and what is no number: as it is.
    if (!(tenths < 1e15)) return std::isnan(count) ? "?" : count > 0 ? "∞" : "−∞";
    const std::string sign = count < 0 ? kMinus : "";
    // A count like 0.04 rounds to no tenths but is not zero, so it shows "<0,1", with the minus
    // sign in front when negative.
    if (tenths == 0) return count == 0 ? "0" : sign + i18n::translate("BattleLog", "<0,1");
    const auto whole = static_cast<long long>(tenths) / 10;
    const auto tenth = static_cast<long long>(tenths) % 10;
    std::string shown = sign + std::to_string(whole);
    if (tenth == 0) return shown;
    // The decimal comma of Czech; a translation writes its own.
    return i18n::fill(i18n::translate("BattleLog", "%1,%2"), {shown, std::to_string(tenth)});
}

std::string attackLine(const LoggedStack& attacker, const LoggedStack& defender, Fallen fallen,
                       const LoggedStack& left, const std::string& again) {
    std::string line = i18n::fill(i18n::translate("BattleLog", "%1 útočí na %2 – "),
                                  {stackText(attacker), stackText(defender)});
    if (fallen == Fallen::Both) {
        line += i18n::translate("BattleLog", "oba oddíly zničeny");
    } else {
        // The name in the line is the fallen stack's unit; left supplies the survivor's figures.
        const LoggedStack& gone = fallen == Fallen::Defender ? defender : attacker;
        line += i18n::fill(i18n::translate("BattleLog", "oddíl %1 zničen, zbývá %2 × %3 (%4)"),
                           {gone.unit, readableCount(left.count), left.unit,
                            readableCount(std::round(left.strength))});
    }
    if (!again.empty())
        line += i18n::fill(i18n::translate("BattleLog", "; znovu táhne %1"), {again});
    return line;
}

std::string battleSummary(const std::array<SideLosses, 2>& sides, int winner,
                          const std::array<int, 2>& territoryChange) {
    std::string summary;
    // Any winner other than 1 or 2 (0 for a draw) adds no victory line, and the index winner − 1
    // stays within the two sides.
    if (winner == 1 || winner == 2)
        summary += i18n::fill(i18n::translate("BattleLog", "Vítězí %1."),
                              {sides[static_cast<std::size_t>(winner - 1)].country}) +
                   "\n";
    summary +=
        i18n::fill(i18n::translate("BattleLog", "Ztráty – %1: %2; %3: %4."),
                   {sides[0].country, lossesOf(sides[0]), sides[1].country, lossesOf(sides[1])}) +
        "\n";
    // The unchanged-land line is chosen only when both sides' changes are zero.
    if (territoryChange[0] == 0 && territoryChange[1] == 0)
        return summary + i18n::translate("BattleLog", "Území se nemění.");
    return summary + i18n::fill(i18n::translate("BattleLog", "Území: %1 %2, %3 %4."),
                                {sides[0].country, signedWhole(territoryChange[0]),
                                 sides[1].country, signedWhole(territoryChange[1])});
}

}  // namespace game
