#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Lifetime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"

namespace bw {

class CanvasModal;
class IModal;
template <class TModal>
class ModalsController;
class OffersModalInfo;
class RemoteBalanceKeysInfo;

// The global delay between automatic offers: when an offer screen that has joined the stack is hidden,
// "global_offers_min_interval" seconds of real time must pass, the end noticed at the next fixed step (so
// none ends while the game's time scale is 0). One offer screen is watched at a time. Without the key the
// delay never ends until the pipeline is switched on and an offer screen closes. The waits run under the
// observer's cancellation, since nothing of the UI scope outlives it; within one scope two waits that run
// at once both end the delay.
class ModalsDelayObserver {
public:
    static constexpr std::string_view KeyName = "global_offers_min_interval";

    ModalsDelayObserver(ModalsController<CanvasModal>& modals, const OffersModalInfo& info,
                        const RemoteBalanceKeysInfo& keys);
    ~ModalsDelayObserver();
    ModalsDelayObserver(const ModalsDelayObserver&) = delete;
    ModalsDelayObserver& operator=(const ModalsDelayObserver&) = delete;

    bool TimerEnd() const { return timerEnd; }
    double TimerDuration() const { return timerDuration; }
    Event<>& OnTimerEnd() { return onTimerEnd; }

    void Subscribe();
    void Unsubscribe();
    void SetSubscribe(bool value);
    void OnStackChangeHandler(const std::vector<CanvasModal*>& stack);
    void OnHideModalHandler();
    // The uppermost offer screen of the stack.
    bool TryGetModal(const std::vector<CanvasModal*>& stack, CanvasModal*& modal) const;

private:
    engine::Task<> StartTimer(engine::CancellationToken token);
    IModal* LiveCurrentModal() const;

    ModalsController<CanvasModal>& modals;
    std::vector<std::string> targetOfferNames;
    IModal* currentModal = nullptr;
    engine::LifetimeRef currentModalLife;
    double timerDuration = 0;
    bool timerEnd = false;
    engine::Subscription stackChanged;
    engine::CancellationSource waits;
    engine::Lifetime lifetime;
    Event<> onTimerEnd;
};

}  // namespace bw
