#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameHost.h"
#include "GameWindow.h"
#include "Options.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/io/Resources.h"
#include "engine/log/ConsoleSink.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/SingletonUtility.h"
#include "foundation/persistence/StorageSettingsError.h"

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
    // A write beyond the file-size limit fails with EFBIG, like a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);

    std::optional<app::GameHost> started;
    try {
        started.emplace(options);
    } catch (const StorageSettingsError& error) {
        std::fprintf(stderr, "brightward: the game cannot save, so it does not start: %s\n", error.what());
        return 1;
    }
    app::GameHost& host = *started;
    auto window = app::GameWindow::Create(options, host.Loop());
    if (!window) {
        std::fprintf(stderr, "brightward: no window could be opened (try --headless)\n");
        return 1;
    }
    // The scenes of the game, whose components reach the window's UI, tweens and sprites.
    engine::World world(host.Loop());
    auto providedUi = world.Services().Provide(window->Ui());
    auto providedTweens = world.Services().Provide(window->Tweens());
    auto providedSprites = world.Services().Provide(window->Sprites());
    engine::AssetDatabase assets(engine::Resources::DefaultRoot(), engine::TypeRegistry::Shared());
    SingletonUtility::Run singletons(world, assets);

    host.Run();
    const auto& time = host.Loop().GetTime();
    std::printf("brightward: ran %lld frames, %.2f s of game time\n",
                static_cast<long long>(time.FrameCount()), time.Now());
    return window->ScreenshotSaved() ? 0 : 1;
}
