/*
 * Declares, as pure virtual calls, what a router offers for user data, sessions, events, purchases
 * and revenue. Events can be sent with or without properties and to one network or a list, and
 * SendEventForced mirrors those four forms of SendEvent. The two purchase forms and the revenue
 * call name no target.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Product.h"
#include "sdk/JsonValue.h"
#include "sdk/Networks.h"

namespace bw {

// The analytics router as the SDK facade reaches it: a component on the SDK's scene object that hands
// each call to the started services of the named target.
class IAnalyticsRouter {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IAnalyticsRouter() = default;

    virtual void SetValues(bool allowPersonalized) = 0;
    virtual void SetUserProperties(const JsonObject& properties, AnalyticsNetwork target) = 0;
    virtual void SetUserProperty(const std::string& title, const JsonValue& value,
                                 AnalyticsNetwork target) = 0;
    virtual void SetCustomerUserID(const std::string& id, AnalyticsNetwork target) = 0;
    virtual void IncreaseSessionId() = 0;
    virtual void SendEvent(const std::string& name, const JsonObject& properties,
                           AnalyticsNetwork target) = 0;
    virtual void SendEvent(const std::string& name, const JsonObject& properties,
                           const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void SendEvent(const std::string& name, AnalyticsNetwork target) = 0;
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void SendEventForced(const std::string& name, const JsonObject& properties,
                                 AnalyticsNetwork target) = 0;
    virtual void SendEventForced(const std::string& name, const JsonObject& properties,
                                 const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void SendEventForced(const std::string& name, AnalyticsNetwork target) = 0;
    virtual void SendEventForced(const std::string& name, const std::vector<AnalyticsNetwork>& targets) = 0;
    virtual void ImpressionLevelTrackPurchase(const platform::Product& product) = 0;
    // Same argument list as a service's TrackPurchase, where unitPrice is an amount in
    // currencyCode that the service itself converts to dollars.
    virtual void ImpressionLevelTrackPurchase(const std::string& productId, const std::string& currencyCode,
                                              double unitPrice, const std::string& receipt,
                                              const std::string& signature) = 0;
    // Same argument order as a service's TrackRevenue. The title matters there: MorvalithAnalitycs
    // uses it as the event name, and FirebaseAnalytics counts rewarded views when it is
    // "af_rewarded".
    virtual void ImpressionLevelTrackRevenue(const std::string& item, double revenue,
                                             const std::string& currency, const std::string& title,
                                             const std::string& category) = 0;
};

}  // namespace bw
