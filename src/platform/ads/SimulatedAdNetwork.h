#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "platform/ads/AdNetworkBehaviour.h"
#include "platform/ads/SimulatedAd.h"

namespace bw::engine {
class FrameLoop;
class UiRoot;
}  // namespace bw::engine

namespace bw::platform {

class AdCallbackThread;

// One simulated ad network, our stand-in for a device's ad SDK: it starts, loads ads after its latency
// with its fill rate and scripted failures, and shows them over the window. Its ads report on the callback
// thread. Main thread only, but for the reports.
class SimulatedAdNetwork {
public:
    struct AdapterStatus {
        std::string name;
        std::string state;
        std::string description;
    };
    using Initialized = std::function<void(const std::vector<AdapterStatus>& adapters)>;

    SimulatedAdNetwork(std::string name, engine::FrameLoop& loop, AdCallbackThread& thread,
                       AdNetworkBehaviour behaviour);

    const std::string& Name() const { return name; }
    // Takes effect for the loads that start afterwards.
    void SetBehaviour(AdNetworkBehaviour value);
    // Where full-screen ads and banners are drawn; without a screen they run unseen.
    void SetUi(engine::UiRoot* value) { ui = value; }

    // Starts the network; the adapters' states come on the callback thread.
    void Initialize(Initialized done);
    // Starts a load; its answer comes through the ad's listener, set before the latency has passed.
    std::shared_ptr<SimulatedAd> Load(SimulatedAd::Request request);

    // The consent that the network and its mediation partners were given, by "partner.key".
    void SetPartnerSetting(const std::string& partner, const std::string& key, const std::string& value);
    const std::map<std::string, std::string>& PartnerSettings() const { return partnerSettings; }
    // A partner SDK of the network: its start and its consent; both throw std::runtime_error when the
    // behaviour says the partner fails.
    void InitPartner(const std::string& partner);
    void SetPartnerConsent(const std::string& partner, const std::string& key, const std::string& value);

    // Returns once every report posted so far has been delivered (or dropped by a listener that left).
    void WaitForReports();

    int LoadsStarted() const { return loads; }
    // The ads alive now (loading, loaded, showing or shown), oldest first.
    std::vector<std::shared_ptr<SimulatedAd>> LiveAds() const;

private:
    void Update();

    std::string name;
    engine::FrameLoop& loop;
    AdCallbackThread& thread;
    AdNetworkBehaviour behaviour;
    engine::UiRoot* ui = nullptr;
    std::mt19937_64 fills;
    int failuresLeft;
    int loads = 0;
    std::map<std::string, std::string> partnerSettings;
    std::vector<std::weak_ptr<SimulatedAd>> ads;
    engine::Subscription frame;
};

}  // namespace bw::platform
