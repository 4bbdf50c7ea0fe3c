// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform of a scenario run: nothing is shown, everything is recorded.
// Message boxes are answered with OK and input boxes from a queue of answers,
// each after it has stayed open for its hold or the dwell time, timers firing
// meanwhile; a program start succeeds only when the program file exists.
// Errors no handler caught are kept, so a run can count the program's faults.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/Platform.h"
#include "forms/Scheduler.h"

namespace script {

struct BoxRecord {
    std::string text;
    std::string title;
};

class RecordingPlatform : public forms::Platform {
  public:
    RecordingPlatform(forms::Scheduler& scheduler, std::filesystem::path programDir,
                      std::string commandLine);

    void beep() override;
    bool launch(const std::string& program, const std::string& commandLine) override;
    void exitProgram() override;
    void makeTopmost(forms::Form& form) override;
    void reportError(const std::string& form, const std::string& what, bool programFault) override;
    std::filesystem::path programDir() const override { return programDir_; }
    std::string commandLine() const override { return commandLine_; }

    // Where --trace writes the events; nullptr for silence.
    void setTrace(std::ostream* out) { trace_ = out; }
    void note(const std::string& event);

    // How long every box stays open from now on.
    void setDwell(std::int64_t ms) { dwell_ = ms; }
    // How long only the next box stays open; holds queue in order.
    void queueHold(std::int64_t ms) { holds_.push_back(ms); }
    // The next input box returns `answer`; nothing: it is cancelled.
    void queueAnswer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
    // Called while a message box waits (before its dwell), e.g. to take a
    // screenshot of it in the app.
    void setOnBox(std::function<void(const BoxRecord&)> hook) { onBox_ = std::move(hook); }
    // Whether a program starts is what `judge` says (the machine a journal
    // is replayed on); by default, whether its file is there.
    void setLaunchJudge(const forms::Platform* judge) { launchJudge_ = judge; }

    // What a run has queued for the boxes to come.
    std::int64_t dwell() const { return dwell_; }
    const std::deque<std::int64_t>& holds() const { return holds_; }
    const std::deque<std::optional<std::string>>& answers() const { return answers_; }
    // Those queued replaced (a run continued where it was).
    void setQueued(std::int64_t dwell, std::deque<std::int64_t> holds,
                   std::deque<std::optional<std::string>> answers);

    int beeps() const { return beeps_; }
    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    const std::optional<std::string>& lastLaunch() const { return lastLaunch_; }
    bool exited() const { return exited_; }
    // A box's hold or dwell would have taken the clock past its end.
    bool clockPassed() const { return clockPassed_; }
    // The program's own faults so far, "FORM: what".
    const std::vector<std::string>& faults() const { return faults_; }

  protected:
    void showMessageBox(const std::string& text, const std::string& title) override;
    std::optional<std::string> showInputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) override;

  private:
    // Keeps a box open for its time, the clock going on.
    void keepOpen();

    forms::Scheduler& scheduler_;
    std::filesystem::path programDir_;
    std::string commandLine_;
    std::ostream* trace_ = nullptr;
    std::int64_t dwell_ = 0;
    std::deque<std::int64_t> holds_;
    std::deque<std::optional<std::string>> answers_;
    std::function<void(const BoxRecord&)> onBox_;
    const forms::Platform* launchJudge_ = nullptr;
    int beeps_ = 0;
    std::vector<BoxRecord> boxes_;
    std::optional<std::string> lastLaunch_;
    bool exited_ = false;
    bool clockPassed_ = false;
    std::vector<std::string> faults_;
};

}  // namespace script
