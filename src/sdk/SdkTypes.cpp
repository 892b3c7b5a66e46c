#include "sdk/SdkTypes.h"

#include "sdk/KorvenitAds.h"
#include "sdk/KorvenitIDSettings.h"
#include "sdk/KorvenitPlugin.h"
#include "sdk/WWWLoader.h"

namespace bw {

void SdkTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<KorvenitPlugin>("Korvenit.KorvenitPlugin").Base<engine::Component>();
    registry.Register<KorvenitAds>("Korvenit.KorvenitAds").Base<engine::Component>();
    registry.Register<WWWLoader>("Korvenit.WWWLoader").Base<engine::Component>();
    registry.Register<KorvenitIDSettings>("Korvenit.KorvenitIDSettings").Base<engine::Asset>();
}

}  // namespace bw
