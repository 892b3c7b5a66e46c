#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "sdk/Networks.h"
#include "sdk/ads/NetworkInterfaces.h"

namespace bw::engine {
class Time;
}

namespace bw {

class NetworksFactory;

// The rewarded ads over the networks of a queue. The networks report the reward and the close on their
// own threads; the wrapper queues the caller's callbacks and calls them on the main thread, in the order
// the network reported them. Each show keeps its own callbacks, so a report that comes late reaches the
// caller of the show it belongs to, and each of the two at most once. The "showing" flag ends with the
// first report, or 10 s of real time after the show, so that a lost close does not block the rewarded ads.
class KorvenitRewardedWrapper {
public:
    static constexpr double ShowingResetSeconds = 10;

    KorvenitRewardedWrapper(NetworksFactory& factory, const std::vector<AdNetwork>& queue,
                            const engine::Time& time, std::function<void()> onLoaded);

    bool IsLoaded() const;
    bool IsShowing() const { return isShowing; }
    void Load();
    void Show(std::function<void()> onComplete, std::function<void()> onClose);
    // Main thread, every frame: ends a "showing" that lasted too long and calls the queued callbacks.
    void OnUpdate();

private:
    struct ShowCallbacks {
        std::function<void()> onComplete;
        std::function<void()> onClose;
        bool rewarded = false;
        bool closed = false;
    };
    enum class Report { Reward, Close };

    // Any thread.
    void Reported(AdNetwork network, Report report);

    std::map<AdNetwork, INetworkRewarded*> networkWrappers;
    std::vector<AdNetwork> networksQueue;
    const engine::Time& time;
    std::atomic<bool> isShowing{false};
    double lastTimeVideoStarted = 0;

    // Guards the callbacks waiting for the main thread and the last show of each network.
    std::mutex callbacksLock;
    std::vector<std::function<void()>> callbacks;
    std::map<AdNetwork, ShowCallbacks> lastShows;
};

}  // namespace bw
