#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace bw::engine {

// Runs the local services server as a child process on a free loopback port, and
// stops it when destroyed. The child also ends when the thread that started it ends, so a crashed game
// leaves no server behind.
class LocalServicesProcess {
public:
    struct Options {
        std::filesystem::path executable;  // the server program
        std::filesystem::path contentDir;  // the content folder whose services/ the server serves
        std::filesystem::path dataDir;     // where the server stores what it is sent
        double startTimeoutSeconds = 10;
    };

    // The program of that name beside the running executable.
    static std::filesystem::path ExecutableBesideSelf(std::string_view name);

    // Starts the server and waits until it tells its port; nothing (with a logged error) when it cannot.
    static std::unique_ptr<LocalServicesProcess> Start(const Options& options);

    ~LocalServicesProcess();
    LocalServicesProcess(const LocalServicesProcess&) = delete;
    LocalServicesProcess& operator=(const LocalServicesProcess&) = delete;

    uint16_t Port() const { return port; }
    // "http://127.0.0.1:PORT", without a trailing slash.
    std::string BaseUrl() const;
    // Asks the server to stop (SIGTERM), and kills it when it has not stopped within a few seconds.
    void Stop();

private:
    LocalServicesProcess(pid_t pid, int output, uint16_t port) : pid(pid), output(output), port(port) {}

    pid_t pid;
    int output;  // the read end of the child's standard output, kept open so its writes never fail
    uint16_t port;
};

}  // namespace bw::engine
