#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "core/time/TimeController.h"
#include "core/time/TimeInfo.h"
#include "core/time/TimeSlot.h"
#include "data/locations/LocationIds.h"
#include "data/locations/LocationsInfo.h"
#include "data/messages/PushNotificationsInfo.h"
#include "data/modules/BuildInfo.h"
#include "data/modules/ModulesInfo.h"
#include "data/params/ParamsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/log/ScopedCapture.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiElement.h"
#include "foundation/SingletonUtility.h"
#include "logic/notifications/NotificationController.h"
#include "logic/notifications/PushNotificationController.h"
#include "platform/LocalNotificationPlugin.h"
#include "platform/SystemBrowser.h"
#include "support/LocalizationFixture.h"
#include "support/LoopFixture.h"
#include "support/ShownLocation.h"
#include "support/TestScreen.h"
#include "ui/GameTypes.h"
#include "ui/audio/AudioController.h"
#include "ui/modals/CanvasModal.h"
#include "ui/modals/InputController.h"
#include "ui/modals/ModalsController.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/modals/UIScope.h"

namespace bw::test {

// Every language the game's screens can name, each under its own name, in the tables' column order.
inline constexpr std::string_view ElevenLanguages =
    "key\tEnglish\tRussian\tUkrainian\tPortuguese\tSpanish\tItalian\tGerman\tFrench\tIndonesian\tVietnamese\t"
    "Turkish\n"
    "language_name\tEnglish\tРусский\tУкраїнська\tPortuguês\tEspañol\tItaliano\tDeutsch\tFrançais\t"
    "Bahasa Indonesia\tTiếng Việt\tTürkçe\n";

// A browser that keeps the addresses it was asked to open.
struct KeptAddresses final : platform::SystemBrowser {
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// The first clinic's scope as the game builds it for a shown scene, with the sound service, the build's
// record and the reminders of the controllers above it, and the scene's UI scope under it on a screen:
// the HUD opens first and the screens are tapped through the headless driver.
// The game's kinds, registered before anything is loaded: registering again replaces them.
struct GameKinds {
    GameKinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
};

class SettingsFixture : public testing::Test, public GameKinds, public LocalizationFixture {
protected:
    static constexpr glm::ivec2 Size{450, 800};

    explicit SettingsFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr);
    ~SettingsFixture() override;

    // The sound service as the controller scope carries it, then the scope and its UI; one frame opens the
    // HUD.
    void StartUi();

    ModalsController<CanvasModal>& Modals();
    std::vector<std::string> Names();
    // Taps a node of the screens and lets a frame run.
    bool Tap(const std::string& node);
    std::string Errors() const;

    LoopFixture frames;
    std::unique_ptr<engine::SdlRenderer> window;
    engine::NullRenderer fallback{Size};
    engine::IRenderer& renderer = window ? static_cast<engine::IRenderer&>(*window) : fallback;
    TestScreen screen{renderer, Size};
    engine::ScopedCapture log;
    engine::AudioSystem audio{std::make_unique<engine::SilentAudioDevice>()};
    engine::World world{frames.loop};
    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    SingletonUtility::Run run{world, assets};
    std::shared_ptr<ParamsInfo> params = assets.Load<ParamsInfo>("Game/Data/Params/ParamsInfo");
    std::shared_ptr<ModulesInfo> modules = assets.Load<ModulesInfo>("Game/Data/Modules/ModulesInfo");
    std::shared_ptr<LocationsInfo> locations =
        assets.Load<LocationsInfo>("Game/Data/Locations/LocationsInfo");
    std::shared_ptr<ModalsInfo> modalsInfo = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
    std::shared_ptr<BuildInfo> buildInfo = assets.Load<BuildInfo>("Game/Data/BuildInfo");
    std::shared_ptr<PushNotificationsInfo> pushInfo =
        assets.Load<PushNotificationsInfo>("Game/Data/Notifications/PushNotificationsInfo");
    engine::HttpClient http{frames.scheduler.MainThread()};
    TimeInfo timeInfo;
    TimeSlot timeSlot;
    TimeController time{timeInfo, timeSlot, http, frames.loop};
    platform::LocalNotificationPlugin plugin;
    NotificationController notifications{preferences, &plugin};
    KeptAddresses browser;
    std::vector<engine::Subscription> provided;
    engine::SceneObject* audioObject = nullptr;
    AudioController* audioController = nullptr;
    std::unique_ptr<ShownLocation> shown;
    // Rows of the game's location scope a test adds before StartUi.
    std::function<void(engine::ContainerBuilder&, LocationController&)> locationRows;
};

}  // namespace bw::test
