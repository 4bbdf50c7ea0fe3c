// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game needs from the machine it runs on: standard message boxes,
// the input box, the beep, starting another program, ending the program,
// keeping a window on top, reading pictures, reading and changing the game's
// own files, the program's folder and its command line. The Qt front end implements it with real
// dialogs; the scenario runner with a recording stand-in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/Files.h"
#include "forms/Picture.h"

namespace forms {

class Form;

// Told of every box the game opens: when it opens and when it is answered
// (the recorder of a game keeps how long each stayed open).
class BoxWatcher {
  public:
    virtual ~BoxWatcher() = default;
    // A message box (`input` false) or an input box opens.
    virtual void boxOpened(bool input, const std::string& text, const std::string& title) = 0;
    // It has been answered: an input box with its text, or cancelled
    // (nothing); a message box always with nothing.
    virtual void boxClosed(bool input, const std::optional<std::string>& answer) = 0;
};

// Answers a box in the stead of the person at the screen, when the box is
// its to answer (the computer opponent answers those its own actions open).
class BoxStandIn {
  public:
    virtual ~BoxStandIn() = default;
    // Whether it answers the box; an input box's answer goes in `answer`
    // (nothing: cancelled).
    virtual bool answer(bool input, const std::string& text, const std::string& title,
                        std::optional<std::string>& answer) = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // The system beep.
    virtual void beep() = 0;
    // A modal box with an OK button; returns when OK is pressed. Timers keep
    // firing while it waits.
    void messageBox(const std::string& text, const std::string& title);
    // A modal input box; returns the typed text, or the empty text on Cancel.
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText);
    // A message box for the person at the screen, whoever's action opened
    // it: no stand-in answers it (it tells the person what the computer
    // does at its seat).
    void announce(const std::string& text, const std::string& title);
    // A box its stand-in answers is not shown to the person; the watchers
    // are told of it all the same.
    void setBoxStandIn(BoxStandIn* standIn) { boxStandIn_ = standIn; }
    BoxStandIn* boxStandIn() const { return boxStandIn_; }
    // Boxes open now, waiting for an answer.
    int boxesOpen() const { return boxesOpen_; }
    // The same box: the typed text, or nothing on Cancel.
    std::optional<std::string> inputBoxAnswer(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText);
    // Watchers are told in the order they were added.
    void addBoxWatcher(BoxWatcher* watcher);
    void removeBoxWatcher(BoxWatcher* watcher);
    // Starts a program in a maximised window with the focus; false when it
    // cannot be started.
    virtual bool launch(const std::string& program, const std::string& commandLine) = 0;
    // Whether `launch` would start the program, without starting it: by
    // default, when the program file is there.
    virtual bool canLaunch(const std::string& program, const std::string& commandLine) const;
    // Ends the program at once: every window closes, nothing is saved.
    virtual void exitProgram() = 0;
    // Keeps the window of `form` above all other windows.
    virtual void makeTopmost(Form& form) = 0;
    // The main menu's "Uložit hru…" and "Otevřít hru…": the game in progress
    // kept under a name, and a kept game opened. They change nothing the
    // game's windows show; the front end asks in dialogs of its own. By
    // default, and in every replay, they do nothing.
    virtual void keepGame() {}
    virtual void openKeptGame() {}
    // An error that no handler of the game caught, in the window `form`. The
    // players have been told "Chyba"; this keeps the cause. `programFault`:
    // a mistake of the program itself (a control that does not exist, an
    // index out of range), as opposed to a number that the game's rules could
    // not convert or fit into 16 bits, which play can meet.
    virtual void reportError(const std::string& form, const std::string& what,
                             bool programFault) = 0;

    // The folder the program runs from; `Pictures/` and `Data/` are in it.
    virtual std::filesystem::path programDir() const = 0;
    // The folder of the game's own data (the general file): Data/ in the
    // program's folder, unless the platform keeps it elsewhere (the user's
    // own folder, where the program's may not be written).
    virtual std::filesystem::path dataDir() const { return programDir() / "Data"; }
    // Whether the data are kept elsewhere than in the program's Data/.
    bool dataElsewhere() const { return dataDir() != programDir() / "Data"; }
    // Everything after the program's name on its command line.
    virtual std::string commandLine() const = 0;

    // Loads an icon file given relative to the program's folder ('/'
    // separators); nullptr when it is missing or unreadable. A file is read
    // once a program run while it stays as it is.
    virtual PicturePtr loadPicture(const std::string& relativePath) {
        return pictures_.load(programDir() / relativePath, relativePath);
    }

    // The game's own files (the general file) are kept in dataDir(). Where
    // that is not the program's Data/, a file not there yet is the one of
    // that name in the program's Data/ (the generals that came with the game,
    // or were saved there before): it is read in its stead, and the first
    // change starts from it. Nothing is ever written into the program's
    // folder then.

    // The bytes of one of the game's own files (the general file). An error
    // about the file read in its stead names that file (FileError::place).
    virtual FileContents readFile(const std::filesystem::path& file);
    // Changes one of the game's own files as one step: it is never left half
    // written, and a failure leaves it as it was (forms/Files.h).
    virtual std::optional<FileError> changeFile(const std::filesystem::path& file,
                                                const FileChange& change);
    // The stamp of one of the game's own files as readFile reads it: to tell
    // whether it changed since, without reading it.
    virtual FileStamp fileStamp(const std::filesystem::path& file) const;

  protected:
    // The boxes themselves, as the machine shows them.
    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
    // The typed text; nothing when the box was cancelled.
    virtual std::optional<std::string> showInputBox(const std::string& prompt,
                                                    const std::string& title,
                                                    const std::string& defaultText) = 0;

  private:
    // A message box, offered to `standIn` first.
    void openMessageBox(const std::string& text, const std::string& title, BoxStandIn* standIn);
    // The program's own file read in the stead of `file` while `file` is
    // not there; nothing where the data are kept in the program's folder.
    std::optional<std::filesystem::path> standIn(const std::filesystem::path& file) const;

    PictureFiles pictures_;
    std::vector<BoxWatcher*> boxWatchers_;
    BoxStandIn* boxStandIn_ = nullptr;
    int boxesOpen_ = 0;
};

}  // namespace forms
