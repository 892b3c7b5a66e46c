/*
 * Plays the part of an ad SDK on the frame loop: Load creates an ad with a due time, and the
 * per-frame Update answers the ads that are due and advances the live ones. The network holds its
 * ads weakly, so the caller's pointer decides how long an ad lives. Partner settings and failures
 * are kept apart from the loads.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loop/FrameLoop.h"
#include "platform/ads/AdCallbackThread.h"

namespace bw::platform {

// The generator and the failure count read the member through this->behaviour, since the parameter
// of the same name has already been moved from. Both need behaviour to be declared before them.
SimulatedAdNetwork::SimulatedAdNetwork(std::string name, engine::FrameLoop& loop, AdCallbackThread& thread,
                                       AdNetworkBehaviour behaviour)
    : name(std::move(name)),
      loop(loop),
      thread(thread),
      behaviour(std::move(behaviour)),
      fills(this->behaviour.seed),
      failuresLeft(this->behaviour.failures),
      frame(loop.Add(engine::Phase::Update, [this] { Update(); })) {}

// Ads already created keep their own copy of the behaviour, but fill rate, failure count and
// messages are read when a load is answered, so a pending load gets the new ones. Reseeding
// restarts the sequence of draws.
void SimulatedAdNetwork::SetBehaviour(AdNetworkBehaviour value) {
    behaviour = std::move(value);
    fills.seed(behaviour.seed);
    failuresLeft = behaviour.failures;
}

void SimulatedAdNetwork::Initialize(Initialized done) {
    std::vector<AdapterStatus> adapters{{name, "Ready", "simulated network"}};
    if (!behaviour.adapter.empty()) adapters.push_back({behaviour.adapter, "Ready", "simulated adapter"});
    thread.Post([done = std::move(done), adapters = std::move(adapters)] { done(adapters); });
}

std::shared_ptr<SimulatedAd> SimulatedAdNetwork::Load(SimulatedAd::Request request) {
    ++loads;
    // The ad takes the behaviour and the screen as they are now; a later SetUi does not reach it.
    auto ad = std::make_shared<SimulatedAd>(name, std::move(request), behaviour, thread, ui);
    // A load at 12.0 seconds with a latency of 1 is answered in the first frame at or after 13.0.
    ad->SetAnswerAt(loop.GetTime().RealtimeSinceStartup() + behaviour.latency);
    ads.push_back(ad);
    return ad;
}

void SimulatedAdNetwork::SetPartnerSetting(const std::string& partner, const std::string& key,
                                           const std::string& value) {
    partnerSettings[partner + "." + key] = value;
}

void SimulatedAdNetwork::InitPartner(const std::string& partner) {
    if (!behaviour.partnerFailure.empty()) throw std::runtime_error(behaviour.partnerFailure);
    partnerSettings[partner + ".started"] = "true";
}

void SimulatedAdNetwork::WaitForReports() {
    thread.WaitIdle();
}

void SimulatedAdNetwork::SetPartnerConsent(const std::string& partner, const std::string& key,
                                           const std::string& value) {
    // Throws before anything is stored, so a failed call leaves the earlier setting in place.
    if (!behaviour.partnerFailure.empty()) throw std::runtime_error(behaviour.partnerFailure);
    SetPartnerSetting(partner, key, value);
}

std::vector<std::shared_ptr<SimulatedAd>> SimulatedAdNetwork::LiveAds() const {
    std::vector<std::shared_ptr<SimulatedAd>> live;
    for (const auto& weak : ads) {
        if (auto ad = weak.lock()) live.push_back(std::move(ad));
    }
    return live;
}

void SimulatedAdNetwork::Update() {
    const double now = loop.GetTime().RealtimeSinceStartup();
    std::erase_if(ads, [](const std::weak_ptr<SimulatedAd>& weak) { return weak.expired(); });
    // LiveAds returns owning pointers, so an ad cannot vanish during its turn, and loads started
    // meanwhile do not disturb the loop.
    for (const auto& ad : LiveAds()) {
        if (ad->GetState() == SimulatedAd::State::Loading && now >= ad->AnswerAt()) {
            // Scripted failures come first and use up no random draw: with failures at 2, the
            // third answer takes the first draw of the seed.
            if (failuresLeft > 0) {
                --failuresLeft;
                ad->Answer(false, behaviour.failure);
            } else {
                // The draw lies from 0 up to but not including 1, so a fill rate of 1 fills every
                // load and 0 fills none.
                const bool filled = std::uniform_real_distribution<double>(0, 1)(fills) < behaviour.fillRate;
                ad->Answer(filled, filled ? "" : behaviour.noFill);
            }
        }
        ad->Update(now);
    }
}

}  // namespace bw::platform
