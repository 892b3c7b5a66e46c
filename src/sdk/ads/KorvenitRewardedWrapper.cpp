/*
 * Shows a rewarded ad from the first ready network of the queue and carries its reports back to
 * the caller. Show stores the callbacks under the network, Reported moves the due one to a list
 * from whatever thread it is on, and OnUpdate runs that list on the main thread. One lock guards
 * both the stored shows and the list.
 */
#include "sdk/ads/KorvenitRewardedWrapper.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "sdk/ads/NetworksFactory.h"

namespace bw {

KorvenitRewardedWrapper::KorvenitRewardedWrapper(NetworksFactory& factory,
                                                 const std::vector<AdNetwork>& queue,
                                                 const engine::Time& time, std::function<void()> onLoaded)
    : networksQueue(queue), time(time) {
    for (AdNetwork network : queue) {
        if (networkWrappers.contains(network)) continue;
        INetworkRewarded& side = factory.GetWrapperFor(network).GetRewarded();
        // The network keeps these calls, which hold this wrapper's address, so it must stop
        // reporting before the wrapper goes.
        side.OnInitRewarded([this, network] { Reported(network, Report::Reward); },
                            [this, network] { Reported(network, Report::Close); }, onLoaded);
        networkWrappers.emplace(network, &side);
    }
}

bool KorvenitRewardedWrapper::IsLoaded() const {
    for (const auto& [network, side] : networkWrappers) {
        if (side->IsRewardedReady()) return true;
    }
    return false;
}

void KorvenitRewardedWrapper::Load() {
    for (const auto& [network, side] : networkWrappers) side->OnBeginLoadRewarded();
}

void KorvenitRewardedWrapper::Show(std::function<void()> onComplete, std::function<void()> onClose) {
    if (isShowing) {
        engine::Log::Info("Already showing!");
        return;
    }
    for (AdNetwork network : networksQueue) {
        INetworkRewarded* side = networkWrappers.at(network);
        if (!side->IsRewardedReady()) continue;
        {
            // The network's reports from now on belong to this show.
            std::lock_guard lock(callbacksLock);
            // Replaces the network's previous entry, which also clears its rewarded and closed
            // marks.
            lastShows[network] = ShowCallbacks{std::move(onComplete), std::move(onClose)};
        }
        side->ShowRewarded();
        isShowing = true;
        lastTimeVideoStarted = time.RealtimeSinceStartup();
        return;
    }
}

void KorvenitRewardedWrapper::Reported(AdNetwork network, Report report) {
    std::lock_guard lock(callbacksLock);
    isShowing = false;
    const auto found = lastShows.find(network);
    // A report from a network that has shown nothing has no caller to reach.
    if (found == lastShows.end()) return;
    ShowCallbacks& show = found->second;
    // Reward and close are marked separately, so they may come in either order and a repeat of one
    // does not block the other.
    bool& done = report == Report::Reward ? show.rewarded : show.closed;
    if (done) return;
    done = true;
    const auto& callback = report == Report::Reward ? show.onComplete : show.onClose;
    if (callback) callbacks.push_back(callback);
}

void KorvenitRewardedWrapper::OnUpdate() {
    // For a show started at 50 the flag still holds at 60 and falls just after. The stored
    // callbacks stay, so a later report is still delivered.
    if (isShowing && time.RealtimeSinceStartup() - lastTimeVideoStarted > ShowingResetSeconds)
        isShowing = false;
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(callbacksLock);
        // The swap empties the shared list, so each call runs once, and one queued meanwhile waits
        // for the next update.
        due.swap(callbacks);
    }
    // Called outside the lock: a callback may show the next ad, whose reports take the lock.
    for (auto& callback : due) {
        // Caught one by one, so a callback that throws does not keep the rest from running.
        try {
            callback();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), "KorvenitRewardedWrapper");
        }
    }
}

}  // namespace bw
