/*
 * Registers two content types under text names, the trader with the interface it serves and the
 * placement component with its base class.
 */
#include "monetisation/ads/AdsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "monetisation/ads/AdsContext.h"
#include "monetisation/ads/TraderAds.h"

namespace bw {

void AdsTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<TraderAds>("Game.Monetisation.Ads.TraderAds").Interface<ITrader>();
    registry.Register<AdsContext>("Game.Monetisation.Ads.AdsContext").Base<engine::Component>();
}

}  // namespace bw
