#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Options.h"
#include "engine/core/Subscription.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/log/ScopedFileLog.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ManualClock.h"
#include "engine/loop/RealClock.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LocalServicesProcess.h"
#include "engine/tasks/TaskScheduler.h"
#include "framework/localization/Localizator.h"
#include "platform/FirebaseAnalytics.h"
#include "platform/RemoteConfigService.h"

namespace bw::app {

// Everything a platform gives one run of the game: the data folder and its log file, the clock, the frame
// loop and its scheduler, the preferences, HTTP, the local services when no other address is given, the
// remote configuration service and the texts.
class GameHost {
public:
    // The seed of the shared random numbers in a headless run.
    static constexpr uint64_t HeadlessSeed = 20261229;

    explicit GameHost(const Options& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Runs frames until the game quits or a bound of the options is reached.
    void Run();
    // One frame of the run, for a host that plays the game step by step (its tests).
    void RunFrame();

    engine::FrameLoop& Loop() { return loop; }
    bool IsHeadless() const { return options.headless; }
    // Whether the tutorial's lessons run in this game.
    bool LessonsOn() const { return options.lessons.value_or(!options.headless); }
    // The seed of the run's shared random numbers, named in the log's first line of the run.
    uint64_t Seed() const { return seed; }
    engine::DataFolder& DataFolder() { return dataFolder; }
    const engine::DataFolder& DataFolder() const { return dataFolder; }
    engine::HttpClient& Http() { return http; }
    engine::Preferences& GetPreferences() { return preferences; }
    // The base address of the web services ("http://127.0.0.1:PORT"), empty when none could be started.
    const std::string& ServicesUrl() const { return servicesUrl; }
    // The remote configuration of the run, and the SDK's flags of its first fetch.
    platform::RemoteConfigService& RemoteConfig() { return *remoteConfig; }
    platform::FirebaseAnalytics& Firebase() { return firebase; }

private:
    void SavePreferences();
    void FlushPreferences();

    Options options;
    uint64_t seed = HeadlessSeed;
    engine::DataFolder dataFolder;
    // First after the folder: every later member may log while it ends, and those lines reach the file.
    engine::ScopedFileLog logFile;
    // The run's first line in the file, written before any later member can log.
    bool headerWritten;
    engine::ManualClock manualClock;
    engine::RealClock realClock;
    engine::IClock& clock;
    engine::FrameLoop loop;
    engine::TaskScheduler scheduler;
    engine::Preferences preferences;
    std::unique_ptr<engine::LocalServicesProcess> services;
    std::string servicesUrl;
    engine::HttpClient http;
    platform::FirebaseAnalytics firebase;
    std::unique_ptr<platform::RemoteConfigService> remoteConfig;
    // The game's texts, from content/Localization, in the player's language.
    std::optional<Localizator::Session> localization;
    engine::Subscription savePreferencesEachFrame;
    engine::Subscription savePreferencesOnPause;
    engine::Subscription savePreferencesOnFocus;
};

}  // namespace bw::app
