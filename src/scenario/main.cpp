// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zarvokan-script: plays scenario files against the headless game.
//
//   zarvokan-script [--program-dir DIR] [--trace] FILE...
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "scenario/Scenario.h"

namespace {

const std::string kUsage =
    "usage: zarvokan-script [--program-dir DIR] [--trace] FILE...\n"
    "(scenario files: " +
    std::string(script::kScenarioGuide) + ")\n";

}  // namespace

int main(int argc, char** argv) {
    script::RunOptions options;
    options.out = &std::cout;
    std::error_code error;
    // By default the program folder is the one holding the running executable, read through
    // /proc/self/exe. If that link cannot be read, the current folder is used, and --program-dir
    // overrides either.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    options.programDir = error ? std::filesystem::current_path() : self.parent_path();
    std::vector<std::filesystem::path> files;
    // What the scenario typed reaches the terminal escaped.
    cli::EscapedStream trace(std::cout);
    // A missing option value or an unknown "--" word throws BadOption and refuses the run. Every
    // other word, including one starting with a single dash, is taken as a file.
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--trace")
                options.trace = &trace;
            else if (arg == "--program-dir")
                options.programDir = cli::valueOf(argc, argv, i);
            else if (arg.rfind("--", 0) == 0)
                cli::unknown(arg);
            else
                files.emplace_back(arg);
        }
    } catch (const cli::BadOption& bad) {
        return cli::refuse("zarvokan-script", bad);
    }
    // With no files, the usage goes to standard error and the exit code is 2.
    if (files.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    script::Driver headless;
    // The exit code is whatever runScenarioFiles returns.
    return script::runScenarioFiles(files, options, headless);
}
