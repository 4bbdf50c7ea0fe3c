// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players' guide inside the game: F1 on any window opens it, the guide's
// own pages (zarvokan.html of the program's folder, or its translation
// zarvokan.LANG.html for a player of another language) in a window of the
// front end, with no outside program. It is the front end's own, no window
// of the game: it changes nothing the game holds or shows, and so nothing
// a journal need keep.
#pragma once

#include <QString>
#include <filesystem>
#include <memory>

class QTextBrowser;
class QWidget;

namespace front {

class GuideWindow {
  public:
    // `language` is the game's language, a code such as "cs" (the guide's
    // own, zarvokan.html), "en" or "en_GB": the page shown is the first of
    // zarvokan.en_GB.html, zarvokan.en.html and zarvokan.html there is.
    explicit GuideWindow(std::filesystem::path programDir, QString language = QStringLiteral("cs"));
    ~GuideWindow();
    GuideWindow(const GuideWindow&) = delete;
    GuideWindow& operator=(const GuideWindow&) = delete;

    // Shows the guide (made when first asked for) in front, beside `near`,
    // the window F1 was pressed on.
    void open(const QWidget* near);
    bool shown() const;
    // The page as a reader sees it, for the tests.
    QTextBrowser* browser() const;
    QWidget* window() const { return window_.get(); }

  private:
    std::filesystem::path programDir_;
    QString language_;
    std::unique_ptr<QWidget> window_;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace front
