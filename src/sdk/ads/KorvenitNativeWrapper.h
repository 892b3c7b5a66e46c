#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "sdk/Networks.h"
#include "sdk/ads/NetworkInterfaces.h"

namespace bw::engine {
class SceneObject;
class Time;
}  // namespace bw::engine

namespace bw {

class NetworkSingleton;

// Native ads over the networks of a queue: loads on every network that supports them and shows the ad
// of the first one in queue order that has one, into the game's icon and label objects. A shown ad stays
// at least the minimal show rate (seconds of game time) before the next one may replace it. The ads
// manager does not make one: no network of this build serves native ads. Main thread only.
class KorvenitNativeWrapper {
public:
    // The network object of an ad network (the factory's GetWrapperFor).
    using NetworkSource = std::function<NetworkSingleton&(AdNetwork)>;

    KorvenitNativeWrapper(const NetworkSource& networks, const std::vector<AdNetwork>& queue,
                          int minimalShowRate, const engine::Time& time);

    bool IsLoaded() const;
    void Load();
    // Every frame: lets the networks advance their native ads.
    void OnUpdate();
    // False, showing nothing, while the last ad has been up for less than the minimal show rate or no
    // network of the queue has an ad.
    bool Show(engine::SceneObject& icon, engine::SceneObject& label);

private:
    std::map<AdNetwork, INetworkNative*> networkWrappers;
    std::vector<AdNetwork> networksQueue;
    int minimalShowRate;
    const engine::Time& time;
    // Game time of the last show; none before the first.
    std::optional<double> lastTimeShown;
};

}  // namespace bw
