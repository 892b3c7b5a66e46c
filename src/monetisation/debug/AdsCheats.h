#pragma once

#include "engine/di/IStartable.h"
#include "engine/objects/Lifetime.h"

namespace bw::engine {
class Container;
}

namespace bw {

class AdsController;
class TradeController;

// The "Ads" tab of development builds: shows an interstitial (its cooldown restarted first, so that it
// shows whenever a network has one), pays a price in rewarded videos through the trade and logs the
// outcome, and switches the rewarded bypass. A button pressed after the scope has ended does nothing.
class AdsCheats final : public engine::IStartable {
public:
    static constexpr int Row = 1002;
    static constexpr const char* Tab = "Ads";

    explicit AdsCheats(engine::Container& container);

    void Start() override;

private:
    template <class F>
    auto WhileAlive(F action) {
        return [alive = life.Ref(), action] {
            if (alive.IsAlive()) action();
        };
    }
    void ShowInterstitial();
    void PayVideo();

    engine::Container& container;
    AdsController& ads;
    TradeController& trade;
    engine::Lifetime life;
};

}  // namespace bw
