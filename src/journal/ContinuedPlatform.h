// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform of a game continued from its journal. While the journal is
// replayed it is the replay's (RecordingPlatform): every box is answered
// from the journal at once on the game's clock, nothing is shown, no sound,
// no program is started (whether one could be, the machine says), and the
// game's own files are read and written in the replay's folder: the
// journal carries the general file as it was, and nothing of the replay
// reaches the player's. Once the game is handed over it is the machine's.
//
// The game's folders and command line are the same throughout: the place
// of the general file the game keeps is its real one, and the game reads
// its pictures from the program's folder.
#pragma once

#include "forms/Platform.h"
#include "scenario/RecordingPlatform.h"

namespace script {

class ContinuedPlatform : public forms::Platform {
  public:
    // `replay`'s program folder is the replay's own.
    ContinuedPlatform(RecordingPlatform& replay, forms::Platform& live);

    // The game is the players' from now on.
    void goLive() { live_ = true; }
    bool live() const { return live_; }

    void beep() override;
    bool launch(const std::string& program, const std::string& commandLine) override;
    bool canLaunch(const std::string& program, const std::string& commandLine) const override;
    void exitProgram() override;
    void makeTopmost(forms::Form& form) override;
    // Nothing while the journal is replayed; the machine's once live.
    void keepGame() override;
    void openKeptGame() override;
    void reportError(const std::string& form, const std::string& what, bool programFault) override;
    std::filesystem::path programDir() const override { return machine_.programDir(); }
    std::filesystem::path dataDir() const override { return machine_.dataDir(); }
    // The journal's: the game's command line is part of the game.
    std::string commandLine() const override { return replay_.commandLine(); }
    forms::PicturePtr loadPicture(const std::string& relativePath) override {
        return machine_.loadPicture(relativePath);
    }
    forms::FileContents readFile(const std::filesystem::path& file) override;
    std::optional<forms::FileError> changeFile(const std::filesystem::path& file,
                                               const forms::FileChange& change) override;
    forms::FileStamp fileStamp(const std::filesystem::path& file) const override;

  protected:
    void showMessageBox(const std::string& text, const std::string& title) override;
    std::optional<std::string> showInputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) override;

  private:
    // Where the replay keeps a file of the game's data folder; empty for a
    // file outside it.
    std::filesystem::path replayed(const std::filesystem::path& file) const;

    RecordingPlatform& replay_;
    forms::Platform& machine_;
    bool live_ = false;
};

}  // namespace script
