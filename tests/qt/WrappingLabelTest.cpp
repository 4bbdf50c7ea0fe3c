// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A wrapping label keeps its heights at the widths asked, and forgets them
// when anything its lines depend on changes: its height is always a plain
// label's in the same state.
#include <gtest/gtest.h>
#include <QLabel>
#include <functional>

#include "qt/WrappingLabel.h"

namespace {

const QString kShort = QStringLiteral("Krátký text.");
const QString kLong = QString::fromUtf8(
    "Vítejte v Zarvokanu. Dva hráči u jedné obrazovky staví budovy, kupují jednotky, doly a "
    "území, vylepšují své jednotky, posílají špiony, vyjednávají mír a bojují.");

// The same change made to a wrapping label and to a plain one.
struct Pair {
    front::WrappingLabel kept;
    QLabel plain;

    Pair() {
        for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) {
            label->setWordWrap(true);
            label->setText(kShort);
        }
    }
    void change(const std::function<void(QLabel&)>& how) {
        how(kept);
        how(plain);
    }
};

TEST(WrappingLabel, ItsHeightFollowsEveryChangeItsLinesDependOn) {
    struct Case {
        const char* what;
        std::function<void(QLabel&)> change;
    };
    const Case cases[] = {
        {"a longer text", [](QLabel& l) { l.setText(kLong); }},
        {"a larger font",
         [](QLabel& l) {
             QFont font = l.font();
             font.setPointSize(font.pointSize() * 2);
             l.setFont(font);
         }},
        {"margins", [](QLabel& l) { l.setContentsMargins(20, 10, 20, 10); }},
        {"a margin", [](QLabel& l) { l.setMargin(12); }},
        {"an indent", [](QLabel& l) { l.setIndent(40); }},
        {"a frame",
         [](QLabel& l) {
             l.setFrameShape(QFrame::Box);
             l.setLineWidth(6);
         }},
        {"no wrapping", [](QLabel& l) { l.setWordWrap(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pair labels;
        labels.change([](QLabel& l) { l.setText(kLong); });
        // Asked first, then the change: the heights asked before must not stay.
        for (int width : {80, 160, 320})
            labels.kept.heightForWidth(width);
        labels.change(c.change);
        for (int width : {80, 160, 320, 80}) {
            SCOPED_TRACE(width);
            EXPECT_EQ(labels.kept.heightForWidth(width), labels.plain.heightForWidth(width));
        }
    }
}

TEST(WrappingLabel, KeepsTheHeightsOfMoreWidthsThanALayoutAsks) {
    Pair labels;
    labels.change([](QLabel& l) { l.setText(kLong); });
    // More widths than it keeps, then the first again: still the right height.
    for (int width = 60; width <= 400; width += 20)
        labels.kept.heightForWidth(width);
    for (int width = 60; width <= 400; width += 20) {
        SCOPED_TRACE(width);
        EXPECT_EQ(labels.kept.heightForWidth(width), labels.plain.heightForWidth(width));
    }
    // A narrower label needs more lines: the answers differ by width.
    EXPECT_GT(labels.kept.heightForWidth(60), labels.kept.heightForWidth(400));
}

}  // namespace
