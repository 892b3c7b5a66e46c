#pragma once

#include <vector>

#include "GameHost.h"
#include "GameWindow.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Subscription.h"
#include "engine/graph/GraphAssets.h"
#include "engine/graph/GraphEventBus.h"
#include "engine/graph/NativeValues.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/objects/World.h"
#include "engine/world/DrawnWorld.h"
#include "engine/world/WorldTaps.h"
#include "foundation/SingletonUtility.h"
#include "logic/startup/ConsentTextTable.h"
#include "logic/startup/ControllerInstallers.h"
#include "platform/AdsConsentService.h"
#include "platform/FacebookSdk.h"
#include "platform/GConsentManager.h"
#include "platform/KorvApplication.h"
#include "platform/LocalNotificationPlugin.h"
#include "platform/SystemBrowser.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/analytics/AdjustSdk.h"
#include "platform/analytics/AmplitudeClient.h"
#include "platform/analytics/AnalyticsSink.h"
#include "platform/analytics/FirebaseApp.h"
#include "platform/bank/BankPayments.h"
#include "platform/store/SimulatedStore.h"
#include "ui/tutorial/LessonsSwitch.h"

namespace bw::app {

// The game itself: the world of scenes, given what the host and the window provide, with the root scene
// loaded from content/, whose scopes compose the game logic.
class GameWorld {
public:
    static constexpr const char* RootScene = "Game/Scenes/Root";

    GameWorld(GameHost& host, GameWindow& window);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // False (logged) when the root scene cannot be loaded or leaves the game without a save storage.
    bool Load();
    // The scenes, for hosts that watch the game (the benchmarks).
    engine::World& World() { return world; }

private:
#ifdef BW_DEBUG_PANEL
    void AddDebugPanel(GameWindow& window);
#endif

    engine::AssetDatabase assets;
    // The device's side of the maker's SDK, which the SDK object finds among the world's services.
    platform::KorvApplication nativeSdk;
    // The analytics services, which keep what they are sent in "analytics/" of the data folder.
    platform::AnalyticsFiles analyticsFiles;
    platform::FacebookSdk socialSdk;
    platform::AmplitudeClient amplitude;
    platform::FirebaseApp firebaseApp;
    platform::AdjustSdk adjust;
    // The consent side of the device: the native consent manager, the ads SDK's consent service and the
    // browser the dialogs open their links in, and the consent dialog's texts in the device's language.
    platform::GConsentManager consentManager;
    platform::AdsConsentService adsConsent;
    platform::SystemBrowser browser;
    // The desktop shows no notifications; what the game asks is recorded in the data folder.
    platform::LocalNotificationPlugin notifications;
    ConsentTextTable consentTexts;
    // The ad networks: simulated, their behaviour from the content asset, their ads over the window.
    platform::SimulatedAds ads;
    // The store: simulated, its catalogue from the content, its transactions in the data folder.
    platform::SimulatedStore store;
    // The bank's payment library of the rouble path: its form over the window, paid orders reported to
    // the run's payment server.
    platform::BankPayments bank;
    // The rows that higher layers add to the controller scope (in development builds, the cheats of the
    // debug panel).
    ControllerInstallers installers;
    // Whether the scenes' UI launches the tutorial's lessons.
    LessonsSwitch lessons;
    // The behaviour graphs of the units and the scenes: the node kinds and values they may name, the
    // graph files of content/ (read when a graph first runs, so an edited file needs no rebuild) and the
    // bus their events travel on.
    engine::NativeValues graphValues;
    engine::NodeRegistry graphNodes;
    engine::GraphAssets graphs;
    engine::GraphEventBus graphBus;
    engine::World world;
    engine::DrawnWorld drawn;
    engine::WorldTaps taps;
    GameWindow& window;
    std::vector<engine::Subscription> provided;
    SingletonUtility::Run singletons;
};

}  // namespace bw::app
