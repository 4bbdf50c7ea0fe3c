// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/WrappingLabel.h"

#include <algorithm>

namespace front {

namespace {

// A window's layouts ask at two or three widths while they settle.
constexpr std::size_t kWidthsKept = 4;

}  // namespace

// Gathers everything the cached heights depend on. Alignment and format are stored as plain ints,
// so Layout can use a defaulted == for comparison.
WrappingLabel::Layout WrappingLabel::layoutNow() const {
    return {text(),
            font(),
            contentsMargins(),
            frameWidth(),
            margin(),
            indent(),
            static_cast<int>(alignment()),
            static_cast<int>(textFormat()),
            wordWrap()};
}

int WrappingLabel::heightForWidth(int width) const {
    Layout now = layoutNow();
    // Any change to text, font, margins, alignment, format or wrapping drops every cached height
    // before the width is looked up.
    if (!(now == answered_)) {
        answered_ = std::move(now);
        heights_.clear();
    }
    const auto known = std::find_if(heights_.begin(), heights_.end(),
                                    [width](const auto& asked) { return asked.first == width; });
    if (known != heights_.end()) return known->second;
    const int height = QLabel::heightForWidth(width);
    // At most four widths are kept, and the oldest is dropped for a new one. For example, after
    // widths 300, 320, 340 and 360, asking for 380 drops 300.
    if (heights_.size() == kWidthsKept) heights_.erase(heights_.begin());
    heights_.emplace_back(width, height);
    return height;
}

}  // namespace front
