// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game through the real widgets, as a person plays it: a scenario file
// played as `zarvokan --script` plays it, each action measured as a person
// feels it (Frames.h).
#pragma once

#include <filesystem>
#include <optional>

namespace bench {

// Plays `file` through the real widgets, offscreen unless QT_QPA_PLATFORM
// says otherwise, on the game's virtual clock. Prints, for every action of
// a person, "frame-us US LINE": the microseconds from its last input to its
// last paint (-1: it painted nothing); under callgrind each action is a dump
// named after its line. At the end, "peak-rss-kib KIB". With `trace`, the
// screens before and after each action are written there (Trace.h).
// Returns the runner's exit status.
int playThroughWidgets(int argc, char** argv, const std::filesystem::path& file,
                       const std::optional<std::filesystem::path>& trace = std::nullopt);

}  // namespace bench
