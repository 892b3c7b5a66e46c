/*
 * Turns the command line into a port, a content folder and a data folder, then runs one
 * ServicesServer until it is told to stop. The main thread binds, prints the address and blocks in
 * Listen, while a second thread waits for a stop signal and calls Stop. That thread uses main's
 * locals by reference, so main joins it before returning. The exit code is 0 for help or a normal
 * stop, 1 when the folder, the bind or serving fails, and 2 for bad arguments.
 */
#include <pthread.h>
#include <signal.h>

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Product.h"
#include "ServicesServer.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"

namespace {

const char* Usage =
    "usage: brightward-services [--port N] [--content-dir DIR] [--data-dir DIR]\n"
    "  --port N         listen on 127.0.0.1:N; 0 (the default) picks a free port\n"
    "  --content-dir D  the game's content folder, whose services/ holds the served data\n"
    "  --data-dir D     where posted analytics events are stored (default: the game's data folder)\n"
    "Prints \"brightward-services listening on http://127.0.0.1:PORT\" once it accepts connections;\n"
    "stops on SIGTERM or SIGINT.\n";

struct Arguments {
    int port = 0;
    std::filesystem::path content = bw::engine::Resources::DefaultRoot();
    // Stays empty unless --data-dir is given, which leaves the choice of folder to
    // DataFolder::Resolve.
    std::optional<std::filesystem::path> dataDir;
};

// Reads the arguments as flag and value pairs, so a repeated flag keeps its last value. On false,
// error is set and out may already hold the values of earlier pairs.
bool Parse(const std::vector<std::string>& args, Arguments& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A last word without a partner fails here, known flag or not: "--port" alone gives this
        // error.
        if (i + 1 >= args.size()) {
            error = "unknown argument or missing value: '" + arg + "'";
            return false;
        }
        const std::string& value = args[++i];
        if (arg == "--port") {
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), out.port);
            // from_chars stops at the first character that is no digit and still reports success,
            // so "80x" is caught by the end pointer; "70000" parses and is caught by the range.
            if (ec != std::errc() || ptr != value.data() + value.size() || out.port < 0 || out.port > 65535) {
                error = "--port takes a port number, not '" + value + "'";
                return false;
            }
        } else if (arg == "--content-dir") {
            out.content = value;
        } else if (arg == "--data-dir") {
            out.dataDir = value;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    Arguments arguments;
    std::string error;
    if (!Parse(args, arguments, error)) {
        std::fprintf(stderr, "brightward-services: %s\n%s", error.c_str(), Usage);
        return 2;
    }
    const std::filesystem::path dataFolder =
        bw::engine::DataFolder::Resolve(arguments.dataDir, bw::app::DataFolderName) / "services";
    if (auto status = bw::engine::FileSystem::CreateFolder(dataFolder); !status) {
        std::fprintf(stderr, "brightward-services: %s\n", status.message.c_str());
        return 1;
    }

    // The stop signals are taken by one thread that waits for them, so that stopping the server never
    // runs inside a signal handler. They are blocked before any other thread exists.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    bw::services::ServicesServer server(arguments.content, dataFolder);
    const int port = server.Bind(arguments.port);
    if (port < 0) {
        std::fprintf(stderr, "brightward-services: cannot listen on 127.0.0.1:%d\n", arguments.port);
        return 1;
    }
    std::atomic<bool> signalled = false;
    std::thread stopper([&] {
        int signalNumber = 0;
        sigwait(&stopSignals, &signalNumber);
        // Set before Stop, so that when Listen returns because of it, main sees the flag and sends
        // no second signal.
        signalled = true;
        server.Stop();
    });
    std::printf("brightward-services listening on http://127.0.0.1:%d\n", port);
    // Output to a pipe is buffered in full, so without the flush a parent process waiting for this
    // line would not see it while the server runs.
    std::fflush(stdout);

    const bool served = server.Listen();
    // Serving ended without a signal (it failed): wake the waiting thread so it can be joined. A signal
    // sent to the process while it is blocked everywhere stays pending, so this cannot be lost.
    if (!signalled) kill(getpid(), SIGTERM);
    stopper.join();
    if (!served) {
        std::fprintf(stderr, "brightward-services: serving failed\n");
        return 1;
    }
    return 0;
}
