// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario code's own: the program folder of one file's run.
#pragma once

#include <filesystem>
#include <string>

namespace script {

// A fresh temporary folder holding a copy of the Pictures/ and Data/
// folders of the program's own folder (none where there is none), removed
// with everything in it at the end of the run, or at once when the copy
// fails. Throws std::runtime_error naming what could not be made or
// copied.
class ProgramFolder {
  public:
    explicit ProgramFolder(const std::filesystem::path& original);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A checked relative PATH of a scenario line inside the folder.
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

  private:
    std::filesystem::path path_;
};

}  // namespace script
