#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameWindow.h"
#include "Options.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/loop/RealClock.h"

using namespace bw;

int main(int argc, char** argv) {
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

    engine::ManualClock manualClock;
    engine::RealClock realClock;
    engine::IClock& clock = options.headless ? static_cast<engine::IClock&>(manualClock) : realClock;
    engine::FrameLoop loop(clock);
    auto window = app::GameWindow::Create(options, loop);
    if (!window) {
        std::fprintf(stderr, "brightward: no window could be opened (try --headless)\n");
        return 1;
    }

    while (!loop.Application().IsQuitRequested()) {
        const double frameTime = 1.0 / loop.GetTime().TargetFrameRate();
        const double frameStart = clock.Now();
        if (options.headless) manualClock.Advance(frameTime);
        loop.RunFrame();
        if (!options.headless) {
            const double left = frameStart + frameTime - clock.Now();
            if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
        if (options.frames && loop.GetTime().FrameCount() >= *options.frames) break;
        if (options.gameSeconds && loop.GetTime().Now() >= *options.gameSeconds) break;
    }
    loop.Application().OnQuit.Raise();
    if (!window->ScreenshotSaved()) return 1;
    std::printf("brightward: ran %lld frames, %.2f s of game time\n",
                static_cast<long long>(loop.GetTime().FrameCount()), loop.GetTime().Now());
    return 0;
}
