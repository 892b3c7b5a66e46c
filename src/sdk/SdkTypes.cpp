/*
 * Ties each SDK class to the text name the type registry knows it by and to its engine base class.
 * The entries are components except the last, the id settings, which is an asset.
 */
#include "sdk/SdkTypes.h"

#include "sdk/KorvenitAds.h"
#include "sdk/KorvenitIDSettings.h"
#include "sdk/KorvenitPlugin.h"
#include "sdk/KorvenitTestSuite.h"
#include "sdk/WWWLoader.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/consent/DelayShow.h"
#include "sdk/consent/KorvenitConsentDialog.h"
#include "sdk/consent/KorvenitConsentSimpleLocalizer.h"
#include "sdk/consent/KorvenitDialog.h"

namespace bw {

// The names start with "Korvenit." although the classes live in namespace bw, so they can't be
// derived from the C++ names. When a class is renamed, its string has to stay, or content that
// uses the name no longer finds the type.
void SdkTypes::Register(engine::TypeRegistry& registry) {
    registry.Register<KorvenitPlugin>("Korvenit.KorvenitPlugin").Base<engine::Component>();
    registry.Register<KorvenitAds>("Korvenit.KorvenitAds").Base<engine::Component>();
    registry.Register<KorvenitTestSuite>("Korvenit.KorvenitTestSuite").Base<engine::Component>();
    registry.Register<AnalyticsManager>("Korvenit.AnalyticsManager").Base<engine::Component>();
    registry.Register<WWWLoader>("Korvenit.WWWLoader").Base<engine::Component>();
    registry.Register<KorvenitConsentDialog>("Korvenit.KorvenitConsentDialog").Base<engine::Component>();
    registry.Register<KorvenitDialog>("Korvenit.KorvenitDialog").Base<engine::Component>();
    registry.Register<DelayShow>("Korvenit.DelayShow").Base<engine::Component>();
    registry.Register<KorvenitConsentSimpleLocalizer>("Korvenit.KorvenitConsentSimpleLocalizer")
        .Base<engine::Component>();
    registry.Register<KorvenitIDSettings>("Korvenit.KorvenitIDSettings").Base<engine::Asset>();
}

}  // namespace bw
