#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bw::test {

// A game executable in a child process, its console (stdout and stderr) coming back through a pipe, so that
// a test can let it run, kill it at any moment and read what it logged.
struct GameProcess {
    pid_t pid = -1;
    int log = -1;

    GameProcess(const std::string& executable, std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDERR_FILENO);
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            args.insert(args.begin(), executable);
            std::vector<char*> argv;
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        log = fds[0];
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the end; returns the wait status and everything it logged.
    std::pair<int, std::string> Finish() {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(log, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        close(log);
        int status = 0;
        waitpid(pid, &status, 0);
        return {status, text};
    }
};

// A run of the game to its end: its wait status (0 for a clean exit) and everything it logged.
struct GameRun {
    int status = -1;
    std::string log;
};

inline GameRun RunGame(const std::string& executable, std::vector<std::string> args) {
    GameProcess game(executable, std::move(args));
    auto [status, log] = game.Finish();
    return {status, std::move(log)};
}

}  // namespace bw::test
