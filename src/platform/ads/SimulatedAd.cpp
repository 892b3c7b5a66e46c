/*
 * Runs one ad as a small state machine that the network drives from the main thread: Answer
 * settles the load, Show starts a full-screen ad or draws a banner, and Update advances the
 * countdown, the reward and the close. State changes happen at once, while the listener hears of
 * them later through Post on the callback thread. The listener pointer is the one field both
 * threads touch, so listenerLock guards it.
 */
#include "platform/ads/SimulatedAd.h"

#include <cstdio>

#include "platform/ads/AdCallbackThread.h"

namespace bw::platform {

SimulatedAd::SimulatedAd(std::string network, Request request, AdNetworkBehaviour behaviour,
                         AdCallbackThread& thread, engine::UiRoot* ui)
    : network(std::move(network)),
      request(std::move(request)),
      behaviour(std::move(behaviour)),
      thread(thread),
      ui(ui) {}

void SimulatedAd::SetListener(IAdListener* value) {
    std::lock_guard lock(listenerLock);
    listener = value;
}

// A report runs on the callback thread under the listener's lock, so taking the listener off waits for it.
template <class Report>
void SimulatedAd::Post(Report report) {
    // The captured shared pointer keeps the ad alive until the report has run, so an ad must be
    // owned by a shared_ptr before it reports anything. The listener is looked up at delivery: one
    // set after the post still gets the report, and a removed one gets nothing.
    thread.Post([self = shared_from_this(), report = std::move(report)] {
        std::lock_guard lock(self->listenerLock);
        if (self->listener) report(*self->listener);
    });
}

void SimulatedAd::Answer(bool filled, const std::string& failure) {
    // An ad destroyed while loading is already Closed, and a late answer must not revive it.
    if (state != State::Loading) return;
    state = filled ? State::Loaded : State::Failed;
    if (filled) {
        Post([](IAdListener& l) { l.OnAdLoaded(); });
        if (request.format == AdFormat::Banner && bannerShown) DrawBanner();
    } else {
        Post([failure](IAdListener& l) { l.OnAdFailedToLoad(failure); });
    }
}

void SimulatedAd::Show() {
    if (request.format == AdFormat::Banner) {
        // Remembered even before the load is answered; Answer then draws the banner as soon as it
        // is filled.
        bannerShown = true;
        if (state == State::Loaded) DrawBanner();
        return;
    }
    if (state != State::Loaded) return;
    if (!behaviour.showFailure.empty()) {
        state = State::Closed;
        Post([message = behaviour.showFailure](IAdListener& l) { l.OnAdFailedToShow(message); });
        return;
    }
    state = State::Showing;
    shownAt.reset();
    if (ui) {
        // The tap only sets a flag that the next Update acts on, because closing here would
        // destroy the button inside its own click.
        overlay = std::make_unique<AdOverlay>(*ui, network, request.format == AdFormat::Rewarded,
                                              [this] { closeRequested = true; });
    }
    Impression();
}

void SimulatedAd::Impression() {
    // Micros are millionths of a currency unit: 2500 becomes the text 0.002500.
    const AdValue value{behaviour.revenueMicros, behaviour.currency, behaviour.precision};
    char revenue[32];
    std::snprintf(revenue, sizeof revenue, "%.6f", static_cast<double>(value.micros) / 1e6);
    const std::string json =
        std::string("{\"network\":\"") + network + "\",\"revenueUSD\":\"" + revenue + "\"}";
    Post([value](IAdListener& l) { l.OnAdPaid(value); });
    Post([json](IAdListener& l) { l.OnAdImpression(json); });
}

void SimulatedAd::DrawBanner() {
    if (ui && !banner)
        banner = std::make_unique<AdBanner>(*ui, network, request.atBottom, behaviour.bannerHeight);
    // A banner pays once, at its first drawing; hiding and showing it again adds no impression,
    // and without a screen it still pays.
    if (!bannerPaid) {
        bannerPaid = true;
        Impression();
    }
}

void SimulatedAd::Hide() {
    bannerShown = false;
    banner.reset();
}

void SimulatedAd::Destroy() {
    // Taking the listener off first waits out a running report and silences those still queued.
    SetListener(nullptr);
    overlay.reset();
    banner.reset();
    bannerShown = false;
    state = State::Closed;
}

float SimulatedAd::HeightInPixels() const {
    return state == State::Loaded ? behaviour.bannerHeight : 0;
}

void SimulatedAd::Update(double now) {
    if (state == State::Showing) {
        // The ad starts counting in the frame after its show, as a device's ad takes the screen.
        if (!shownAt) shownAt = now;
        const double shown = now - *shownAt;
        if (overlay) overlay->SetRemaining(behaviour.duration - shown);
        // Set only while the ad shows, so a close before the end earns nothing. Once set it
        // survives the close: with a duration of 5 and a reward delay of 2, an ad closed after 6
        // seconds still reports its reward at 7, provided it is alive and updated.
        if (shown >= behaviour.duration) watched = true;
    }
    // A reward due in the frame of the close is reported first.
    if (request.format == AdFormat::Rewarded && watched && !rewarded &&
        now - *shownAt >= behaviour.duration + behaviour.rewardDelay) {
        rewarded = true;
        Post([](IAdListener& l) { l.OnAdRewarded(); });
    }
    if (state != State::Showing) return;
    const double shown = now - *shownAt;
    // With closeAfter at 3 and a duration of 5 the ad closes at 3, unrewarded. Without closeAfter,
    // an ad on a screen stays until its button is tapped.
    const bool closesItself =
        behaviour.closeAfter ? shown >= *behaviour.closeAfter : !ui && shown >= behaviour.duration;
    if (closeRequested || closesItself) Close();
}

void SimulatedAd::Close() {
    state = State::Closed;
    overlay.reset();
    if (behaviour.reportsClose) Post([](IAdListener& l) { l.OnAdClosed(); });
}

}  // namespace bw::platform
