#pragma once

namespace bw {

class IAnalyticsController;

// The Firebase event "Pop_Up_Offer" of a bonus screen: its state ("Shown", "Accepted", "Closed",
// "Declined"), the offer's type and name, in that order. Nothing without analytics.
void SendPopUpOffer(IAnalyticsController* analytics, const char* state, const char* typeName,
                    const char* offerName);

}  // namespace bw
