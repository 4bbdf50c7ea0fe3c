// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/RecordingPlatform.h"

#include <system_error>

#include "forms/Form.h"

namespace script {

RecordingPlatform::RecordingPlatform(forms::Scheduler& scheduler, std::filesystem::path programDir,
                                     std::string commandLine)
    : scheduler_(scheduler),
      programDir_(std::move(programDir)),
      commandLine_(std::move(commandLine)) {}

void RecordingPlatform::note(const std::string& event) {
    // Writes only while a trace stream is set, each event stamped with the scheduler's clock in
    // milliseconds, so the trace follows game time rather than the time on the wall.
    if (trace_) *trace_ << "[" << scheduler_.now() << " ms] " << event << "\n";
}

void RecordingPlatform::beep() {
    ++beeps_;
    note("beep");
}

void RecordingPlatform::keepOpen() {
    // The next queued hold wins over the dwell and is used up. For example, with dwell 500 and
    // holds {200}, the first box stays 200 ms and every later one 500 ms.
    std::int64_t open = dwell_;
    if (!holds_.empty()) {
        open = holds_.front();
        holds_.pop_front();
    }
    // A time of zero or less closes the box at once, with no time passing and no timer firing.
    if (open <= 0) return;
    // A box open past the end of the clock stays open to its end; the run
    // then stops at the line that opened it (clockPassed()).
    if (!scheduler_.canAdvance(open)) {
        // Clamping to what is left lands the clock exactly on kLatest. The flag makes the run stop
        // after the line that opened the box.
        clockPassed_ = true;
        open = forms::Scheduler::kLatest - scheduler_.now();
    }
    scheduler_.advance(open);
}

void RecordingPlatform::showMessageBox(const std::string& text, const std::string& title) {
    // Recorded before the hook and the hold, so the hook finds it as boxes_.back(), and an
    // expect-box line can find it even when the hold ends the clock.
    boxes_.push_back({text, title});
    note("message box \"" + title + "\": " + text);
    if (onBox_) onBox_(boxes_.back());
    keepOpen();
    note("message box closed: " + text);
}

std::optional<std::string> RecordingPlatform::showInputBox(const std::string& prompt,
                                                           const std::string& title,
                                                           const std::string&) {
    // The answer is taken before the box waits. An empty queue answers nothing, so the box reads
    // as cancelled.
    std::optional<std::string> answer;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    note("input box \"" + title + "\" " + prompt);
    keepOpen();
    note("input box closed: " + (answer ? "\"" + *answer + "\"" : std::string("cancelled")));
    return answer;
}

bool RecordingPlatform::launch(const std::string& program, const std::string& commandLine) {
    // Kept even when the start fails, so an expect-launch line sees every attempt.
    lastLaunch_ = program + " " + commandLine;
    const bool ok = launchJudge_ ? launchJudge_->canLaunch(program, commandLine)
                                 : canLaunch(program, commandLine);
    note("program start " + *lastLaunch_ + (ok ? "" : " (failed)"));
    return ok;
}

void RecordingPlatform::setQueued(std::int64_t dwell, std::deque<std::int64_t> holds,
                                  std::deque<std::optional<std::string>> answers) {
    dwell_ = dwell;
    holds_ = std::move(holds);
    answers_ = std::move(answers);
}

void RecordingPlatform::exitProgram() {
    exited_ = true;
    note("the program ends");
}

void RecordingPlatform::reportError(const std::string& form, const std::string& what,
                                    bool programFault) {
    note(std::string(programFault ? "program fault" : "error") + " in " + form + ": " + what);
    // Only the program's own faults are kept, for a run to count; other errors are only traced.
    if (programFault) faults_.push_back(form + ": " + what);
}

void RecordingPlatform::makeTopmost(forms::Form& form) {
    // The message window is the one window made topmost; tracing it here
    // notes every text it is given.
    if (form.name() == "frmMsg")
        if (forms::Control* text = form.find("lblText")) note("message window: " + text->text());
}

}  // namespace script
