/*
 * Turns a payment into one rewarded video and the video's outcome into the handler's answer.
 * Injection supplies the ads service and the lifetime that guards it, and each call asks for the
 * service afresh, refusing payment when it is gone. Success is answered at once, while failure
 * goes through a delayed task.
 */
#include "monetisation/ads/TraderAds.h"

#include <algorithm>
#include <cctype>

#include "core/trade/MoneyAds.h"
#include "engine/di/Container.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Task.h"
#include "monetisation/ads/AdsController.h"

namespace bw {
namespace {

// An empty string counts as blank, since all_of holds on an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Holds only the handler, so the wait outlives the trader and the ads service safely.
engine::Task<> ReportFailureLater(std::shared_ptr<ITradeResultHandler> handler) {
    co_await engine::Delay(TraderAds::FailureDelaySeconds, engine::TimeKind::Realtime);
    handler->SetResult(false);
}

}  // namespace

const std::string& TraderAds::Currency() const {
    return MoneyAds::CurrencyName;
}

EventBase& TraderAds::OnChanged() {
    if (AdsController* service = Ads()) return service->OnRewardedVideoAvailabled();
    return unavailable;
}

// A bypass makes payment possible even when no video is loaded.
bool TraderAds::CanPay(const IMoney&) {
    AdsController* service = Ads();
    if (!service) return false;
    return service->RewardedVideoBypass().Value() || service->IsRewardedVideoAvailable();
}

void TraderAds::Pay(const IMoney& price, std::shared_ptr<ITradeResultHandler> handler) {
    AdsController* service = Ads();
    if (!service) {
        ReportFailureLater(std::move(handler)).Forget();
        return;
    }
    std::shared_ptr<AdsController::Context> context;
    // A price of another type, or with a blank context, adds no placement, so the show runs under
    // the one already on top.
    if (const auto* video = dynamic_cast<const MoneyAds*>(&price); video && !IsBlank(video->context)) {
        context = service->RetainContext(video->context);
    }
    service->ShowRewardedVideo(
        [context, handler] {
            // Released before the answer, so that code run by the handler no longer finds this
            // placement on the stack.
            if (context) context->Dispose();
            handler->SetResult(true);
        },
        [context, handler] {
            if (context) context->Dispose();
            ReportFailureLater(handler).Forget();
        });
}

void TraderAds::Inject(engine::Container& container) {
    ads = container.TryResolve<AdsController>();
    adsLife = ads ? container.Life() : engine::LifetimeRef();
}

}  // namespace bw
