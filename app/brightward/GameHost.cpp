#include "GameHost.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "Product.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "framework/localization/LocalizationTableLoader.h"

namespace bw::app {
namespace {

engine::DataFolder PrepareDataFolder(const Options& options) {
    auto folder = engine::DataFolder::Resolve(options.dataDir, DataFolderName);
    engine::DataFolder::Use(folder);
    const auto status = engine::FileSystem::CreateFolder(folder);
    if (!status.Ok()) engine::Log::Error(status.message, "GameHost");
    return engine::DataFolder(folder);
}

// A headless run plays the same every time: its clock is the manual one and its chance a fixed seed, so
// that its units spawn, walk and choose alike from run to run. A windowed run draws a seed of its own,
// which the log names, so that what a tester saw can be told apart from run to run.
uint64_t SeedOf(const Options& options) {
    if (options.headless) return GameHost::HeadlessSeed;
    return (static_cast<uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
}

// The first line of a run in the log, where runs follow one another in one file.
bool LogRunHeader(const Options& options, const engine::DataFolder& folder, uint64_t seed) {
    engine::Log::Info(std::string(WindowTitle) + " " + BW_APPLICATION_VERSION + " starts: data folder '" +
                          folder.Path().string() + "', " + (options.headless ? "headless" : "window") +
                          ", random seed " + std::to_string(seed),
                      "GameHost");
    return true;
}

}  // namespace

GameHost::GameHost(const Options& options)
    : options(options),
      seed(SeedOf(options)),
      dataFolder(PrepareDataFolder(options)),
      logFile(dataFolder.Path() / "brightward.log"),
      headerWritten(LogRunHeader(options, dataFolder, seed)),
      clock(options.headless ? static_cast<engine::IClock&>(manualClock) : realClock),
      loop(clock),
      scheduler(loop),
      preferences(engine::Preferences::FileIn(dataFolder.Path())),
      http(scheduler.MainThread()) {
    engine::Random::Seed(seed);
    if (options.servicesUrl) {
        servicesUrl = *options.servicesUrl;
    } else {
        services = engine::LocalServicesProcess::Start(
            {engine::LocalServicesProcess::ExecutableBesideSelf(ServicesExecutableName),
             engine::Resources::DefaultRoot(), dataFolder.Path()});
        if (services) servicesUrl = services->BaseUrl();
    }
    // The SDK's Firebase service starts the first fetch once its dependencies resolve.
    remoteConfig =
        std::make_unique<platform::RemoteConfigService>(http, loop.GetTime(), servicesUrl + "/remote-config");
    localization.emplace(Localizator::Start(
        preferences,
        LocalizationTableLoader::LoadAll(engine::Resources(engine::Resources::DefaultRoot()), &http)));
    // Preferences are committed at the end of the frame that changed them, and committed and flushed to the
    // device when the game goes to the background, where it may be killed without warning, and at quit.
    savePreferencesEachFrame = loop.Add(
        engine::Phase::EndOfFrame, [this] { SavePreferences(); }, engine::PhaseOrder::Destruction + 100);
    savePreferencesOnPause = loop.Application().OnPause.Connect([this](bool paused) {
        if (paused) FlushPreferences();
    });
    savePreferencesOnFocus = loop.Application().OnFocusChanged.Connect([this](bool focused) {
        if (!focused) FlushPreferences();
    });
}

GameHost::~GameHost() {
    FlushPreferences();
    // A fetch still under way ends as cancelled: its routine resumes from the queue and frees itself.
    remoteConfig.reset();
    scheduler.MainThread().Drain();
}

void GameHost::SavePreferences() {
    if (preferences.HasUnsavedChanges()) preferences.Save();
}

void GameHost::FlushPreferences() {
    SavePreferences();
    preferences.Checkpoint();
}

void GameHost::RunFrame() {
    const double frameTime = 1.0 / loop.GetTime().TargetFrameRate();
    const double frameStart = clock.Now();
    if (options.headless) manualClock.Advance(frameTime);
    loop.RunFrame();
    // The manual clock must not run ahead of the network: a headless frame lasts, in real time, until
    // the requests under way are answered or time out, as a windowed run's frames would.
    while (options.headless && http.AwaitsAnswer()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!options.headless) {
        const double left = frameStart + frameTime - clock.Now();
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

void GameHost::Run() {
    while (!loop.Application().IsQuitRequested()) {
        RunFrame();
        if (options.frames && loop.GetTime().FrameCount() >= *options.frames) break;
        if (options.gameSeconds && loop.GetTime().Now() >= *options.gameSeconds) break;
    }
    loop.Application().OnQuit.Raise();
    FlushPreferences();
}

}  // namespace bw::app
