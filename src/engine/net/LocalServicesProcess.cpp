/*
 * Starts the local services as a child process, learns their port and stops them again. Start
 * forks with the child's standard output on a pipe, asks for port 0 and waits for the first line,
 * which must name the port in use. The object then owns the process id and the read end of the
 * pipe, both of which Stop gives up. A start that fails after the fork goes through the same Stop,
 * by way of the destructor.
 */
#include "engine/net/LocalServicesProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace bw::engine {
namespace {

constexpr std::string_view Context = "LocalServicesProcess";
constexpr std::string_view Listening = "listening on http://127.0.0.1:";

using Clock = std::chrono::steady_clock;

// Reads the child's first line of output, or gives up at the deadline or when the child closes it.
bool ReadLine(int fd, Clock::time_point deadline, std::string& line) {
    for (;;) {
        // Worked out anew each round, so that interrupted calls and slow output cannot stretch the
        // deadline. Less than a millisecond left counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char c = 0;
        // One byte at a time, so nothing after the newline is taken from the pipe. On failure the
        // characters read so far stay in line, and Start puts them in its error message.
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (c == '\n') return true;
        line += c;
    }
}

bool WaitForExit(pid_t pid, std::chrono::milliseconds within) {
    const auto deadline = Clock::now() + within;
    for (;;) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        // ECHILD means there is no such child left to wait for, so it counts as exited.
        if (done == pid || (done < 0 && errno == ECHILD)) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

std::filesystem::path LocalServicesProcess::ExecutableBesideSelf(std::string_view name) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / name;
}

std::unique_ptr<LocalServicesProcess> LocalServicesProcess::Start(const Options& options) {
    // Everything the child needs is prepared before fork: between fork and exec only async-signal-safe
    // calls are allowed.
    std::vector<std::string> args = {options.executable.string(),
                                     "--port",
                                     "0",
                                     "--content-dir",
                                     options.contentDir.string(),
                                     "--data-dir",
                                     options.dataDir.string()};
    // These pointers lead into the strings of args, which must not change or go away before exec.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    // With O_CLOEXEC both pipe ends close at exec, while the copy that dup2 makes on standard
    // output stays open. The parent therefore sees the end of the pipe if the child exits without
    // a word.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        Log::Error(std::string("cannot create a pipe: ") + std::strerror(errno), Context);
        return nullptr;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        Log::Error(std::string("cannot start the services: ") + std::strerror(errno), Context);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return nullptr;
    }
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that ends after prctl. If it ended before that,
        // the child already has another parent and leaves here.
        if (::getppid() != parent) ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);

    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(options.startTimeoutSeconds));
    std::string line;
    uint16_t port = 0;
    const bool told = ReadLine(pipeEnds[0], deadline, line);
    const auto at = line.find(Listening);
    if (told && at != std::string::npos) {
        const char* first = line.data() + at + Listening.size();
        const char* last = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(first, last, port);
        // The digits must run to the end of the line: "43121" gives 43121, but "43121 ready" gives
        // 0, and so does 70000, which does not fit 16 bits.
        if (ec != std::errc() || ptr != last) port = 0;
    }
    // The read end stays open with the object, as a child that prints after it was closed would
    // meet a broken pipe.
    auto process = std::unique_ptr<LocalServicesProcess>(new LocalServicesProcess(pid, pipeEnds[0], port));
    if (port == 0) {
        Log::Error(std::string("'") + options.executable.string() + "' did not start" +
                       (line.empty() ? std::string() : std::string(": ") + line),
                   Context);
        return nullptr;  // the destructor stops what was started
    }
    return process;
}

LocalServicesProcess::~LocalServicesProcess() {
    Stop();
}

std::string LocalServicesProcess::BaseUrl() const {
    return std::string("http://127.0.0.1:") + std::to_string(port);
}

void LocalServicesProcess::Stop() {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        if (!WaitForExit(pid, std::chrono::seconds(5))) {
            Log::Warning("the services did not stop within 5 s; killed", Context);
            ::kill(pid, SIGKILL);
            // SIGKILL cannot be caught; this second wait collects the child so that it does not
            // remain as a zombie.
            WaitForExit(pid, std::chrono::seconds(5));
        }
        // Makes a later Stop, such as the destructor's, do nothing. The check for pid > 0 matters,
        // as kill with -1 would signal every process it is allowed to reach.
        pid = -1;
    }
    if (output >= 0) {
        ::close(output);
        output = -1;
    }
}

}  // namespace bw::engine
