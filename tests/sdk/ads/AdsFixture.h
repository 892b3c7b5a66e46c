#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/ui/UiRoot.h"
#include "platform/GConsentManager.h"
#include "platform/KorvApplication.h"
#include "platform/ads/SimulatedAds.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/ads/AdmobNetwork.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/YandexNetwork.h"
#include "sdk/analytics/AnalyticsFixture.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw::test {

// The ad unit ids of the test's SDK id settings.
inline nlohmann::json AdTokens() {
    return {{"admob_interstitial", "test-admob-interstitial"},
            {"admob_rewarded", "test-admob-rewarded"},
            {"admob_banner_main", "test-admob-banner"},
            {"yandex_interstitial", "test-yandex-interstitial"},
            {"yandex_rewarded", "test-yandex-rewarded"}};
}

// A network that answers a load in a tenth of a second, always fills, and whose ads the player closes
// when their countdown of 5 s ends.
inline platform::AdNetworkBehaviour QuickNetwork() {
    platform::AdNetworkBehaviour behaviour;
    behaviour.latency = 0.1;
    behaviour.duration = 5;
    behaviour.closeAfter = 5;
    return behaviour;
}

// The device the run plays on: the SIM card's country, the stored consent and how the two networks answer.
struct AdsOptions {
    std::string country = "DE";
    bool personalized = false;
    platform::AdNetworkBehaviour admob = QuickNetwork();
    platform::AdNetworkBehaviour yandex = QuickNetwork();
};

// One run whose SDK object starts the SDK's own ads manager over the simulated networks: consent settled
// from the stored answer, the country from the SIM card, the ads started a tenth of a second after consent.
class AdsFixture : protected AnalyticsContent, public SdkFixture {
protected:
    using Options = AdsOptions;
    // Frames of a binary fraction of a second add up exactly, so times can be compared at their edges.
    static constexpr double Tick = 1.0 / 64;

    AdsFixture() : AnalyticsContent(AdTokens()), SdkFixture(content.Path().string()) {}
    ~AdsFixture() override {
        // The SDK object ends while the networks it holds are still there.
        if (plugin) world.Destroy(plugin->Object());
        Frame();
        KorvenitPlugin::SetAdsManagerFactory(nullptr);
    }

    // Starts the run; false when the ads did not start.
    bool Start(const Options& options = Options()) {
        std::filesystem::create_directories(data.Path() / "korvenit");
        std::ofstream(data.Path() / "korvenit" / "telephony.json")
            << "{\"sim_country\":\"" << options.country << "\"}";
        native.emplace(data.Path());
        consent.emplace(data.Path(), platform::GConsentAnswer{true, options.personalized, true});
        device.emplace(frames.loop, std::map<std::string, platform::AdNetworkBehaviour>{
                                        {platform::SimulatedAds::Admob, options.admob},
                                        {platform::SimulatedAds::Yandex, options.yandex}});
        device->SetUi(&ui);
        provided.push_back(world.Services().Provide(*native));
        provided.push_back(world.Services().Provide(*consent));
        provided.push_back(world.Services().Provide(*device));
        KorvenitPlugin::SetAdsManagerFactory([this](KorvenitPlugin& sdk, const AdsManagerSettings& settings) {
            auto made = std::make_unique<AdsManager>(sdk, &*device, frames.loop.GetTime(), settings);
            manager = made.get();
            return made;
        });
        engine::SceneObject& object = world.BeginConstruction("Korvenit", nullptr);
        router = &object.AddComponent<RecordingRouter>();
        plugin = &object.AddComponent<KorvenitPlugin>();
        plugin->AdsInitDelay = 0.1f;
        world.FinishConstruction(object);
        return RunUntil([&] { return plugin->IsAdsInited(); }, 10);
    }

    // A frame of the game and of its screen, after the networks' reports of the last one have arrived.
    void Step(double seconds = Tick) {
        device->Thread().WaitIdle();
        Frame(seconds);
        ui.Update(seconds);
    }
    // Runs frames until the condition holds or `seconds` of real time have passed.
    bool RunUntil(const std::function<bool()>& done, double seconds, double step = Tick) {
        const double end = Now() + seconds;
        while (!done()) {
            if (Now() >= end) return false;
            Step(step);
        }
        return true;
    }
    void Run(double seconds, double step = Tick) {
        const double end = Now() + seconds - 1e-9;
        while (Now() < end) Step(step);
    }
    double GameNow() const { return frames.loop.GetTime().Now(); }
    AdmobNetwork& Admob() { return manager->Networks().GetAdmob(); }
    YandexNetwork& Yandex() { return manager->Networks().GetYandex(); }
    platform::SimulatedAdNetwork& Device(const char* name) { return device->Network(name); }

    engine::NullRenderer renderer{{450, 800}};
    engine::UiRoot ui{renderer.Fonts()};
    std::optional<platform::KorvApplication> native;
    std::optional<platform::GConsentManager> consent;
    std::optional<platform::SimulatedAds> device;
    std::vector<engine::Subscription> provided;
    RecordingRouter* router = nullptr;
    KorvenitPlugin* plugin = nullptr;
    AdsManager* manager = nullptr;
};

}  // namespace bw::test
