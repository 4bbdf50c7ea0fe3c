// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario code's own: the program folder of one file's run.
#pragma once

#include <filesystem>
#include <string>

namespace script {

// A fresh temporary folder holding a copy of the Pictures/, Data/ and
// translations/ folders of the program's own folder (none where there is
// none), removed with everything in it at the end of the run, or at once
// when the copy fails. Throws std::runtime_error naming what could not be made or
// copied.
//
// The run holds a lock in it while it lives; a run that was killed leaves
// its folder with the lock free, and the first folder a later program run
// makes removes such folders (removeStranded): only those, never anything
// else of the temporary folder.
class ProgramFolder {
  public:
    explicit ProgramFolder(const std::filesystem::path& original);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A checked relative PATH of a scenario line inside the folder.
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

    // Removes the program folders in `temporary` of runs that ended
    // without removing them.
    static void removeStranded(const std::filesystem::path& temporary);

  private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace script
