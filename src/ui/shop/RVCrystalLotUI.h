#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"

namespace bw {

namespace engine {
class Container;
class FieldVisitor;
class SceneObject;
class UiText;
}  // namespace engine

class IMoney;
class RemoteBalanceKeysInfo;
class TimeController;
class TradeController;
class UiTradeButton;

// The shop's tile of crystals for a rewarded video: each watched video earns the remotely set number of
// crystals ("crystals_rv"; the tile removes itself without one) and, with a remote interval
// ("crystals_rv_min_interval"), starts a cooldown on the server clock, shown instead of the button until it
// ends, also across restarts.
class RVCrystalLotUI final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* TimerId = "RVCrystalLotUI";
    static constexpr const char* CountKey = "crystals_rv";
    static constexpr const char* IntervalKey = "crystals_rv_min_interval";

    engine::Handle<engine::UiText> crystalCountText;
    engine::Handle<UiTradeButton> tradeButton;
    engine::Handle<engine::UiText> timerText;
    engine::Handle<engine::SceneObject> timerBlock;
    std::string format = "{0}";
    std::string rewardSource = "Store";
    std::string timerKey = "will_available_via";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    int CrystalCount() const { return crystalCount; }
    int Interval() const { return interval; }
    void Trade(const IMoney* price, bool success);
    void UpdateTimer(engine::TimeSpan remaining);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // False when the tile has no crystal count and is removed.
    bool Init();

    TradeController* trade = nullptr;
    const RemoteBalanceKeysInfo* keysInfo = nullptr;
    TimeController* time = nullptr;
    engine::LifetimeRef scopeLife;
    int crystalCount = 0;
    int interval = 0;
    std::string localisedTimer;
    bool listening = false;
    engine::Subscription traded;
    engine::Lifetime life;
};

}  // namespace bw
