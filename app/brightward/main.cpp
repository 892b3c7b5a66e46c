/*
 * Runs the program from command line to exit code. main parses the options, answers errors and the
 * help flag itself, and otherwise sets up logging and hands over to Play, which builds host,
 * window and world, then runs the loop. The exit code is 2 for a bad command line, 1 for a failed
 * start or run, and 0 otherwise.
 */
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameHost.h"
#include "GameWindow.h"
#include "GameWorld.h"
#include "Options.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
#include "foundation/persistence/StorageSettingsError.h"

using namespace bw;

namespace {

int Play(const app::Options& options) {
    app::GameHost host(options);
    auto window = app::GameWindow::Create(options, host.Loop());
    if (!window) {
        std::fprintf(stderr, "brightward: no window could be opened (try --headless)\n");
        return 1;
    }
    // The world keeps a reference to the window, so it is declared last and destroyed first.
    app::GameWorld game(host, *window);
    if (!game.Load()) {
        std::fprintf(stderr, "brightward: the game could not start (see the log above)\n");
        return 1;
    }
    host.Run();
    const auto& time = host.Loop().GetTime();
    std::printf("brightward: ran %lld frames, %.2f s of game time\n",
                static_cast<long long>(time.FrameCount()), time.Now());
    // A run that played to its end still returns 1 if the window reports its screenshot as not
    // saved.
    return window->ScreenshotSaved() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program's name.
    const auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brightward: %s\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    engine::Log::AddSink(std::make_shared<engine::ConsoleSink>());
    // A write beyond the file-size limit fails with EFBIG, like a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    try {
        // Exceptions from start-up and from the frames both end up in the handlers below, after
        // Play's objects have been destroyed.
        return Play(options);
    } catch (const StorageSettingsError& error) {
        std::fprintf(stderr, "brightward: the game cannot save, so it does not start: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brightward: %s\n", error.what());
        return 1;
    }
}
