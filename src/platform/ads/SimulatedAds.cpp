/*
 * Creates the two networks once, on one shared callback thread, and hands them out by name.
 */
#include "platform/ads/SimulatedAds.h"

#include <stdexcept>

namespace bw::platform {

SimulatedAds::SimulatedAds(engine::FrameLoop& loop,
                           const std::map<std::string, AdNetworkBehaviour>& behaviours) {
    for (const char* name : {Admob, Yandex}) {
        const auto found = behaviours.find(name);
        networks.emplace(
            name, std::make_unique<SimulatedAdNetwork>(
                      name, loop, thread, found != behaviours.end() ? found->second : AdNetworkBehaviour{}));
    }
}

// Ads take the screen when they are loaded, so this has to come before the loads that should be
// visible.
void SimulatedAds::SetUi(engine::UiRoot* ui) {
    for (auto& [name, network] : networks) network->SetUi(ui);
}

// The set of names is fixed by the constructor; any other name throws instead of creating a
// network.
SimulatedAdNetwork& SimulatedAds::Network(const std::string& name) {
    const auto found = networks.find(name);
    if (found == networks.end()) throw std::out_of_range("no simulated ad network is named " + name);
    return *found->second;
}

}  // namespace bw::platform
