/*
 * Packs the state, type and name of an offer into one analytics event, keeping the order of the
 * arguments fixed, and does nothing without a controller.
 */
#include "ui/shop/PopUpOfferEvent.h"

#include "logic/analytics/IAnalyticsController.h"

namespace bw {

void SendPopUpOffer(IAnalyticsController* analytics, const char* state, const char* typeName,
                    const char* offerName) {
    if (!analytics) return;
    AnalyticsArgs arguments;
    arguments.emplace_back("State", JsonValue(state));
    arguments.emplace_back("TypeName", JsonValue(typeName));
    arguments.emplace_back("OfferName", JsonValue(offerName));
    analytics->LogEventFirebase("Pop_Up_Offer", arguments);
}

}  // namespace bw
