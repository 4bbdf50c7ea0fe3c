// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games kept by name: the main menu's "Uložit hru…" copies the journal of
// the game in progress (flushed whole after every action) into the saved
// folder of the player's data folder, `saved/NAME.scenario`; "Otevřít hru…"
// lists the games kept there and opens one, which is then continued as the
// journal is (`zarvokan --continue FILE`). A kept game is never written
// over without asking, and never half written: it is written beside and
// renamed into place.
//
// The questions are asked through Dialogs, which the Qt front end answers
// with dialogs of its own (none of the game's boxes, which are journaled).
#pragma once

#include <QDateTime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/Continue.h"

namespace front {

// A kept game as the list of kept games shows it.
struct KeptGame {
    std::filesystem::path file;
    std::string name;   // as the player typed it
    std::string about;  // who plays whom, in what year; or why it cannot be opened
    QDateTime saved;
    bool opens = false;  // a game that can be continued
};

class KeptGames {
  public:
    // The questions the keeping and the opening ask.
    class Dialogs {
      public:
        virtual ~Dialogs() = default;
        // The name to keep the game under, `suggested` offered; nothing when
        // the player cancels.
        virtual std::optional<std::string> askName(const std::string& suggested) = 0;
        // A question with two answers: true for `yes`.
        virtual bool confirm(const std::string& text, const std::string& yes,
                             const std::string& no) = 0;
        virtual void tell(const std::string& text) = 0;
        // The player's choice in the list of kept games.
        struct Choice {
            enum class Action { Open, Remove, Cancel } action = Action::Cancel;
            std::size_t index = 0;
        };
        virtual Choice choose(const std::vector<KeptGame>& games) = 0;
    };

    // `folder`: the player's data folder; the games are kept in its saved/.
    // `replay` as for any run that replays a journal (reading a kept game's
    // players and year).
    KeptGames(std::filesystem::path folder, Dialogs& dialogs, script::RunOptions replay);

    std::filesystem::path savedFolder() const { return folder_ / "saved"; }

    // Keeps the game of `journal`, whose standing is `standing`; `whyNot`,
    // where the game is not being written down, says why and nothing is
    // kept. The file kept, if any.
    std::optional<std::filesystem::path> keep(const std::filesystem::path& journal,
                                              const std::optional<std::string>& whyNot,
                                              const script::Standing& standing);

    // Lets the player choose a kept game, removing those he asks to; the
    // one to open, once he agreed to leave the game `inProgress`.
    std::optional<std::filesystem::path> open(bool inProgress);

    // The kept games, newest first.
    std::vector<KeptGame> list() const;

  private:
    std::optional<std::string> describe(const std::filesystem::path& file, bool& opens) const;

    std::filesystem::path folder_;
    Dialogs& dialogs_;
    script::RunOptions replay_;
};

class QtPlatform;

// The questions asked in the front end's own dialogs.
class PlatformDialogs : public KeptGames::Dialogs {
  public:
    explicit PlatformDialogs(QtPlatform& platform) : platform_(platform) {}
    std::optional<std::string> askName(const std::string& suggested) override;
    bool confirm(const std::string& text, const std::string& yes, const std::string& no) override;
    void tell(const std::string& text) override;
    Choice choose(const std::vector<KeptGame>& games) override;

  private:
    QtPlatform& platform_;
};

// The file name a kept game's name is kept under, and back: every byte
// that a file name may not hold or that would hide it ('/', '%', a control,
// a leading '.') written %XX, cut to a length every file system takes.
std::string keptFileName(std::string_view name);
std::string keptName(std::string_view fileName);

// A game's players and year, as the offer to continue it and the list of
// kept games say them: "Čechy (Animalite) proti Morava (Alieni), rok 12".
std::string gameText(const script::Standing& standing);
// The year of the player on turn (of the later of the two between turns).
std::string yearOf(const script::Standing& standing);

}  // namespace front
