// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A label whose text wraps onto lines (a view names it for such a label).
//
// Its height depends on its width, and the layouts of a window ask for it
// again and again while they settle: each nested layout for the least and the
// best height, at the same few widths. A QLabel lays its whole text out anew
// for every answer; for a long text (the tutorial's introduction) that was
// more than half of its window's opening. This label keeps the answers for
// the few widths asked while its text, font and margins stay as they were.
// It is a QLabel to everything else, its class name included.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>
#include <utility>
#include <vector>

namespace front {

class WrappingLabel : public QLabel {
  public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override;

  private:
    // What the height at a width depends on, besides the width and the style.
    struct Layout {
        QString text;
        QFont font;
        QMargins contents;
        int frame = 0;
        int margin = 0;
        int indent = 0;
        int alignment = 0;
        int format = 0;
        bool wraps = false;
        bool operator==(const Layout&) const = default;
    };
    Layout layoutNow() const;

    mutable Layout answered_;
    mutable std::vector<std::pair<int, int>> heights_;  // width, height
};

}  // namespace front
