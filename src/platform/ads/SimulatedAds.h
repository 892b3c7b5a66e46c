#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ads/AdCallbackThread.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace bw::platform {

// The device's ad SDKs as a world service: the two simulated networks and the thread they report on.
class SimulatedAds {
public:
    static constexpr const char* Admob = "admob";
    static constexpr const char* Yandex = "yandex";
    // The content asset of the networks' behaviours.
    static constexpr const char* SettingsAsset = "Resources/AdNetworks.json";

    // A network missing from `behaviours` behaves by the defaults.
    SimulatedAds(engine::FrameLoop& loop, const std::map<std::string, AdNetworkBehaviour>& behaviours);

    void SetUi(engine::UiRoot* ui);
    SimulatedAdNetwork& Network(const std::string& name);
    AdCallbackThread& Thread() { return thread; }

private:
    // Declared first: it outlives the networks and the reports it still holds.
    AdCallbackThread thread;
    std::map<std::string, std::unique_ptr<SimulatedAdNetwork>> networks;
};

}  // namespace bw::platform
