// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/ContinuedPlatform.h"

#include <cerrno>

namespace script {

// Both platforms are held by reference, not owned, so the replay's platform and the machine's must
// outlive this one.
ContinuedPlatform::ContinuedPlatform(RecordingPlatform& replay, forms::Platform& live)
    : replay_(replay), machine_(live) {
    // From here on the replay asks the machine whether a program could be started, so a replayed
    // launch answers as the player's machine would, though nothing is started.
    replay_.setLaunchJudge(&machine_);
}

void ContinuedPlatform::beep() {
    // This call and those like it below go to the machine once goLive has been called, and to the
    // replay before that; nothing here sets live_ back.
    if (live_) return machine_.beep();
    replay_.beep();
}

bool ContinuedPlatform::launch(const std::string& program, const std::string& commandLine) {
    if (live_) return machine_.launch(program, commandLine);
    return replay_.launch(program, commandLine);
}

bool ContinuedPlatform::canLaunch(const std::string& program,
                                  const std::string& commandLine) const {
    // This is always asked of the machine, even during the replay, so the answer never depends on
    // the replay's folder.
    return machine_.canLaunch(program, commandLine);
}

void ContinuedPlatform::exitProgram() {
    if (live_) return machine_.exitProgram();
    replay_.exitProgram();
}

void ContinuedPlatform::makeTopmost(forms::Form& form) {
    if (live_) return machine_.makeTopmost(form);
    replay_.makeTopmost(form);
}

void ContinuedPlatform::keepGame() {
    // While the journal is replayed this does nothing at all; neither platform is asked.
    if (live_) machine_.keepGame();
}

void ContinuedPlatform::openKeptGame() {
    if (live_) machine_.openKeptGame();
}

void ContinuedPlatform::reportError(const std::string& form, const std::string& what,
                                    bool programFault) {
    if (live_) return machine_.reportError(form, what, programFault);
    replay_.reportError(form, what, programFault);
}

std::filesystem::path ContinuedPlatform::replayed(const std::filesystem::path& file) const {
    // Worked case: with the data folder /d, the file /d/general.ini maps to the replay's program
    // folder plus Data/general.ini, while /tmp/x gives a relative path that starts with "..".
    const std::filesystem::path relative = file.lexically_relative(machine_.dataDir());
    // lexically_relative gives an empty path where no relative path exists; both that case and one
    // leading out of the folder map to the empty path.
    if (relative.empty() || *relative.begin() == "..") return {};
    return replay_.programDir() / "Data" / relative;
}

forms::FileContents ContinuedPlatform::readFile(const std::filesystem::path& file) {
    if (live_) return machine_.readFile(file);
    const std::filesystem::path there = replayed(file);
    // A file outside the data folder is read where it is, because reading it changes nothing.
    return forms::readWholeFile(there.empty() ? file : there);
}

std::optional<forms::FileError> ContinuedPlatform::changeFile(const std::filesystem::path& file,
                                                              const forms::FileChange& change) {
    if (live_) return machine_.changeFile(file, change);
    // Inside the data folder the change is made to the replay's copy, so the player's file stays
    // as it was.
    const std::filesystem::path there = replayed(file);
    // A replay changes nothing of the machine's.
    if (there.empty()) return forms::FileError{forms::FileError::Step::Refused, EACCES, {}};
    return forms::changeFile(there, change);
}

forms::FileStamp ContinuedPlatform::fileStamp(const std::filesystem::path& file) const {
    if (live_) return machine_.fileStamp(file);
    const std::filesystem::path there = replayed(file);
    return forms::stampOf(there.empty() ? file : there);
}

void ContinuedPlatform::showMessageBox(const std::string& text, const std::string& title) {
    if (live_) return machine_.messageBox(text, title);
    replay_.messageBox(text, title);
}

std::optional<std::string> ContinuedPlatform::showInputBox(const std::string& prompt,
                                                           const std::string& title,
                                                           const std::string& defaultText) {
    // Both branches of the conditional need one type, hence the cast of the replay to its Platform
    // base.
    forms::Platform& to = live_ ? machine_ : static_cast<forms::Platform&>(replay_);
    return to.inputBoxAnswer(prompt, title, defaultText);
}

}  // namespace script
