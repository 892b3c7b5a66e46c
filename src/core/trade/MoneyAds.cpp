/*
 * Presents a rewarded video as a price whose text depends on the ads service's bypass flag. Inject
 * fetches that flag from the scope; Formatted reads it at each call, so a label must be redrawn
 * when it changes.
 */
#include "core/trade/MoneyAds.h"

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"

namespace bw {

const std::string MoneyAds::CurrencyName = "Ads";

void MoneyAds::SetAmount(double value) {
    engine::Log::Warning(engine::CompositeFormat::FormatInvariant("Trying to set value {0} to {1}", value,
                                                                  std::string("MoneyAds")));
}

std::string MoneyAds::Formatted() const {
    // Read once so that the style and the text agree.
    const bool bypassed = IsBypassed();
    const std::string style = bypassed ? "AdsBypass" : "Ads";
    return "<style=" + style + ">" + Localizator::Get(bypassed ? "MoneyAds_AdsBypass" : "MoneyAds") +
           "</style>";
}

void MoneyAds::Inject(engine::Container& container) {
    auto* ads = container.TryResolve<IRewardedVideoBypass>();
    // Flag and life are replaced together, as Bypass() trusts the pointer only while the life
    // lasts.
    bypass = ads ? &ads->IsRewardedVideoBypass() : nullptr;
    bypassLife = ads ? container.Life() : engine::LifetimeRef();
}

}  // namespace bw
