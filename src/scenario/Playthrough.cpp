// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scenario files run: each whole, checked before it runs, in a run of its
// own (FileRun.h); and the runs of the rest of the program, a command at a
// time (Playthrough).
#include <cerrno>
#include <exception>
#include <limits>
#include <system_error>

#include "forms/Files.h"
#include "journal/Journal.h"
#include "scenario/FileRun.h"
#include "scenario/Scenario.h"

namespace script {

struct Playthrough::Impl {
    FileRun run;
};

Playthrough::Playthrough(std::string file, const RunOptions& options, Driver& driver,
                         RunTotals& totals)
    : impl_(new Impl{FileRun(std::move(file), options, driver, totals)}) {}

Playthrough::~Playthrough() = default;

bool Playthrough::step(const Command& command) {
    return impl_->run.step(command);
}

game::Game* Playthrough::game() const {
    return impl_->run.game();
}

RecordingPlatform* Playthrough::platform() const {
    return impl_->run.platform();
}

bool Playthrough::replay(const Command& command, const std::string& source) {
    return impl_->run.replay(command, source);
}

void Playthrough::handOver() {
    impl_->run.handOver();
}

ScriptPlace Playthrough::place() const {
    return impl_->run.place();
}

void Playthrough::resume(const ScriptPlace& place) {
    impl_->run.resume(place);
}

void Playthrough::end() {
    impl_->run.end();
}

std::optional<std::string> readScenario(const std::filesystem::path& file,
                                        const RunOptions& options, RunTotals& totals) {
    // A plain file, whatever its size: a folder or a pipe is no scenario.
    forms::FileContents read = forms::readWholeFile(file, std::numeric_limits<std::size_t>::max());
    if (!read.bytes) {
        const int code = read.error ? read.error->code : ENOENT;
        *options.out << file.string() << ":0: "
                     << (code == EISDIR ? "a folder, not a scenario file"
                         : code == EINVAL
                             ? "not a plain file, not a scenario file"
                             : "cannot read the file: " + std::generic_category().message(code))
                     << "\n";
        totals.malformed = true;
        return std::nullopt;
    }
    CommandReader check(*read.bytes);
    while (check.next()) {
    }
    if (const auto& error = check.error()) {
        *options.out << file.string() << ":" << error->line << ": " << malformed(error->message)
                     << "\n";
        totals.malformed = true;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

int summarize(const RunTotals& totals, std::ostream& out) {
    out << totals.passed << " passed, " << totals.failed << " failed\n";
    if (totals.malformed) return 2;
    return totals.failed ? 1 : 0;
}

void runScenarioFile(const std::filesystem::path& file, const RunOptions& options, Driver& driver,
                     RunTotals& totals) {
    // The whole file is checked before anything of it runs; then it is read
    // again, a command at a time, as it runs.
    const auto source = readScenario(file, options, totals);
    if (!source) return;
    try {
        FileRun run(file.string(), options, driver, totals);
        CommandReader commands(*source);
        run.run(commands);
    } catch (const std::exception& error) {
        // The run itself could not go on (no program folder, say).
        *options.out << file.string() << ":0: " << error.what() << "\n";
        totals.malformed = true;
    }
}

int runScenarioFiles(const std::vector<std::filesystem::path>& files, const RunOptions& options,
                     Driver& driver) {
    RunTotals totals;
    for (const auto& file : files)
        runScenarioFile(file, options, driver, totals);
    return summarize(totals, *options.out);
}

}  // namespace script
