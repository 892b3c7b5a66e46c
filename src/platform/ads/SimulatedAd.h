#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AdBanner.h"
#include "platform/ads/AdNetworkBehaviour.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/IAdListener.h"

namespace bw::engine {
class UiRoot;
}

namespace bw::platform {

class AdCallbackThread;

enum class AdFormat { Interstitial, Rewarded, Banner };

// One ad of a simulated network, from its load to its close: a full-screen ad (interstitial or rewarded)
// shown once over the screen, or a banner shown and hidden at the top or bottom edge. It reports through its
// listener on the callback thread. Everything but the reports belongs to the main thread.
class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
public:
    enum class State { Loading, Loaded, Failed, Showing, Closed };

    struct Request {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        // The request's "npa" extra: the player did not allow personalised ads.
        bool nonPersonalized = false;
        bool atBottom = true;
    };

    SimulatedAd(std::string network, Request request, AdNetworkBehaviour behaviour, AdCallbackThread& thread,
                engine::UiRoot* ui);

    // Replaces the listener; returns once no report is running, so a listener may go away after it is
    // taken off with nullptr.
    void SetListener(IAdListener* value);

    const Request& GetRequest() const { return request; }
    State GetState() const { return state; }
    // The class name of the mediation adapter that served the ad ("" for the network's own).
    const std::string& MediationAdapterClassName() const { return behaviour.adapter; }
    bool CanShow() const { return state == State::Loaded; }
    void Show();
    // A banner: off the screen until shown again.
    void Hide();
    // Ends the ad at once, without reports; a destroyed ad says nothing more.
    void Destroy();
    float HeightInPixels() const;

    // Called every frame by the network with the real time since start-up.
    void Update(double now);
    // Called by the network once the load's latency has passed.
    void Answer(bool filled, const std::string& failure);
    double AnswerAt() const { return answerAt; }
    void SetAnswerAt(double value) { answerAt = value; }

private:
    template <class Report>
    void Post(Report report);
    void Close();
    void DrawBanner();
    void Impression();

    std::string network;
    Request request;
    AdNetworkBehaviour behaviour;
    AdCallbackThread& thread;
    engine::UiRoot* ui;
    State state = State::Loading;
    double answerAt = 0;
    std::optional<double> shownAt;
    // The countdown ran to its end while the ad showed: the reward is earned.
    bool watched = false;
    bool rewarded = false;
    bool closeRequested = false;
    bool bannerShown = false;
    bool bannerPaid = false;
    std::unique_ptr<AdOverlay> overlay;
    std::unique_ptr<AdBanner> banner;

    std::mutex listenerLock;
    IAdListener* listener = nullptr;
};

}  // namespace bw::platform
