// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `exec:COMMAND`: a program that speaks the protocol, started for each game
// by the shell with COMMAND, its standard input and output on pipes to the
// arena, its standard error the arena's. A program that does not answer in
// time, ends, or writes a line without end loses the game; the arena goes
// on. At the end of a game it is told the result, its input is closed, and
// it is given a moment to end before it is stopped, with its process group
// and whatever it started that is still there (arena/Programs.h).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "arena/Player.h"
#include "arena/Programs.h"

namespace arena {

namespace {

using Clock = std::chrono::steady_clock;

// The longest line a player may write.
constexpr std::size_t kLongestLine = 1 << 20;

class ExecPlayer : public Player {
  public:
    ExecPlayer(std::string command, int timeoutMs)
        : command_(std::move(command)), timeoutMs_(timeoutMs) {}
    ~ExecPlayer() override { stop(); }
    ExecPlayer(const ExecPlayer&) = delete;
    ExecPlayer& operator=(const ExecPlayer&) = delete;

    void begin(const Header& header) override {
        stop();
        start();
        send(headerText(header), timeoutMs_);
    }

    std::string decide(const Prompt& prompt) override {
        send(promptText(prompt), timeoutMs_);
        return readLine();
    }

    void finish(const Result& result) override {
        if (pid_ > 0 && toChild_ >= 0) {
            try {
                // A program that no longer reads is not waited for.
                send(resultText(result), 100);
            } catch (const PlayerFailed&) {
                // It is stopped below all the same.
            }
        }
        stop();
    }

  private:
    void start() {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) throw PlayerFailed("no pipe for the program");
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            throw PlayerFailed("no pipe for the program");
        }
        const pid_t pid = fork();
        if (pid == 0) {
            // The program and whatever it starts form a group of their
            // own, which the arena stops as one.
            setpgid(0, 0);
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            signal(SIGPIPE, SIG_DFL);
            execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        if (pid < 0) {
            close(in[1]);
            close(out[0]);
            throw PlayerFailed("the program could not be started");
        }
        setpgid(pid, pid);
        if (!enlist(pid)) {
            kill(-pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            dismiss(pid);
            close(in[1]);
            close(out[0]);
            throw PlayerFailed("the arena was interrupted");
        }
        pid_ = pid;
        toChild_ = in[1];
        fromChild_ = out[0];
        fcntl(toChild_, F_SETFL, fcntl(toChild_, F_GETFL) | O_NONBLOCK);
        fcntl(fromChild_, F_SETFL, fcntl(fromChild_, F_GETFL) | O_NONBLOCK);
        buffer_.clear();
    }

    // Milliseconds left of `limit` since `since`.
    static int left(Clock::time_point since, int limit) {
        const auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
        return spent >= limit ? 0 : limit - static_cast<int>(spent);
    }

    // Waits, until `limit` milliseconds after `since`, for the pipe to be
    // ready, as poll() does: in short steps, for an interrupted arena does
    // not wait for its players (their programs' children may hold the
    // pipes open).
    static int pollFor(int pipe, short events, Clock::time_point since, int limit) {
        while (true) {
            if (interruption()) throw PlayerFailed("the arena was interrupted");
            pollfd p{pipe, events, 0};
            const int rest = left(since, limit);
            const int ready = poll(&p, 1, std::min(rest, 100));
            if (ready != 0 || rest <= 100) return ready;
        }
    }

    std::string timeUp() const {
        return "the program did not answer within " + std::to_string(timeoutMs_) + " ms";
    }

    // Whether the program has ended within `ms` milliseconds, and how; it
    // stays a zombie, so that its group cannot be taken by another program
    // before the arena has stopped it.
    std::optional<siginfo_t> ended(int ms) const {
        const auto since = Clock::now();
        while (true) {
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid_)
                return info;
            if (Clock::now() - since >= std::chrono::milliseconds(ms)) return std::nullopt;
            usleep(1000);
        }
    }

    // Why the program stopped listening or answering.
    std::string gone() const {
        const auto info = ended(1000);
        if (!info) return "the program closed its output";
        if (info->si_code == CLD_EXITED)
            return "the program ended with exit status " + std::to_string(info->si_status);
        return "the program was ended by signal " + std::to_string(info->si_status);
    }

    // Writes the text within `limit` milliseconds.
    void send(const std::string& text, int limit) {
        const auto since = Clock::now();
        for (std::size_t done = 0; done < text.size();) {
            const int ready = pollFor(toChild_, POLLOUT, since, limit);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) throw PlayerFailed(timeUp());
            const ssize_t n = write(toChild_, text.data() + done, text.size() - done);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) throw PlayerFailed(gone());
            done += static_cast<std::size_t>(n);
        }
    }

    std::string readLine() {
        const auto since = Clock::now();
        while (true) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                return line;
            }
            if (buffer_.size() > kLongestLine)
                throw PlayerFailed("the program wrote a line longer than " +
                                   std::to_string(kLongestLine) + " bytes");
            const int ready = pollFor(fromChild_, POLLIN, since, timeoutMs_);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) throw PlayerFailed(timeUp());
            char chunk[65536];
            const ssize_t n = read(fromChild_, chunk, sizeof chunk);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) throw PlayerFailed(gone());
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Closes its input, gives it a moment to end, and stops it, its group
    // and what it left behind outside its group.
    void stop() {
        if (toChild_ >= 0) close(toChild_);
        toChild_ = -1;
        if (pid_ > 0) {
            ended(500);
            kill(-pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            dismiss(pid_);
            pid_ = -1;
            endStrays();
        }
        if (fromChild_ >= 0) close(fromChild_);
        fromChild_ = -1;
    }

    std::string command_;
    int timeoutMs_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
};

}  // namespace

std::unique_ptr<Player> makeExecPlayer(std::string command, int timeoutMs) {
    return std::make_unique<ExecPlayer>(std::move(command), timeoutMs);
}

}  // namespace arena
