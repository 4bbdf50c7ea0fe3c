// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine the game runs on, through Qt: real message boxes and input
// boxes, the beep, starting programs (a web browser the game asks for is the
// person's default browser), ending the program and keeping a window above
// the others.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/Platform.h"

namespace front {

// The folder the game's files are in: the program's own folder when it holds
// Pictures/ (a build folder or an unpacked copy), else the share folder of an
// installed game (<prefix>/share/zarvokan beside <prefix>/bin, or beside
// /usr/games where Debian puts games).
std::filesystem::path programFolder();

// The player's own data folder: $XDG_DATA_HOME/zarvokan, by default
// ~/.local/share/zarvokan. The journal of every game is kept there, and the
// generals where the game may not write beside itself.
std::filesystem::path userFolder();

// The folder of the game's data (the general file): Data/ in `programFolder`
// where the game may write there (a build folder or an unpacked copy), else,
// and always for an installed game (`programFolder` is <prefix>/share/zarvokan),
// Data/ in the user's own data folder (~/.local/share/zarvokan/Data), which
// is made, with every folder missing on its path, by the first save; until
// then the generals of the program's Data/ are read in its stead.
// `writable` says whether the game may write in a folder.
bool writableFolder(const std::filesystem::path& folder);
std::filesystem::path dataFolder(
    const std::filesystem::path& programFolder,
    const std::function<bool(const std::filesystem::path&)>& writable = writableFolder);

class QtPlatform : public forms::Platform {
  public:
    // `commandLine`: everything after the program's name, as it was started.
    explicit QtPlatform(std::string commandLine);

    void beep() override;
    bool launch(const std::string& program, const std::string& commandLine) override;
    bool canLaunch(const std::string& program, const std::string& commandLine) const override;
    void exitProgram() override;
    void makeTopmost(forms::Form& form) override;
    void reportError(const std::string& form, const std::string& what, bool programFault) override;
    std::filesystem::path programDir() const override { return programDir_; }
    std::filesystem::path dataDir() const override { return dataDir_; }
    std::string commandLine() const override { return commandLine_; }

    // The front end's own boxes, in the look of the game's but none of the
    // game's (no watcher of the game's boxes hears of them): a message, and
    // a question with two answers, true for `yes` (the default), false for
    // `no` or a closed box.
    void tell(const std::string& text, const std::string& title);
    bool ask(const std::string& text, const std::string& title, const std::string& yes,
             const std::string& no);
    // A line of text to type, `defaultText` offered; nothing when cancelled.
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText);
    // A list of `items` to choose from, with `buttons` under it (the last
    // one cancels): the button pressed and the item chosen, the first
    // chosen at the start; nothing for the last button or a closed box.
    struct Picked {
        std::size_t button = 0;
        std::size_t item = 0;
    };
    std::optional<Picked> pick(const std::string& title, const std::vector<std::string>& items,
                               const std::vector<std::string>& buttons);

    // The main menu's keeping and opening of games go to these, once the
    // click that asked for them is over.
    void setKeptGames(std::function<void()> keep, std::function<void()> open);
    void keepGame() override;
    void openKeptGame() override;

  protected:
    void showMessageBox(const std::string& text, const std::string& title) override;
    std::optional<std::string> showInputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) override;

  private:
    std::string commandLine_;
    std::filesystem::path programDir_;  // found once, at the start
    std::filesystem::path dataDir_;
    std::function<void()> keep_, open_;
};

}  // namespace front
