#pragma once

#include <string>

#include "platform/Product.h"
#include "sdk/JsonValue.h"
#include "sdk/Networks.h"

namespace bw {

// One analytics service as the router sees it. Each wrapper keeps its own started state and drops the
// calls it cannot serve yet; the router never asks for it.
class AbstractAnalytics {
public:
    virtual ~AbstractAnalytics() = default;

    // The service this wrapper serves.
    virtual AnalyticsNetwork GetType() const = 0;
    virtual void Init(bool allowPersonalized, bool isNewUser) = 0;
    virtual void SetCollectDataAvailable(bool isAvailable) = 0;
    virtual void SetUserProperties(const JsonObject& properties) = 0;
    virtual void SetUserProperty(const std::string& title, const JsonValue& value) = 0;
    virtual void SetCustomerUserID(const std::string& id) = 0;
    virtual void IncreaseSessionId() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const JsonObject& properties) = 0;
    virtual void OnPause() = 0;
};

// A service that also takes ad revenue and in-app purchases.
class AbstractAnalyticsWithImpressionLevel : public AbstractAnalytics {
public:
    // One paid ad impression.
    virtual void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                              const std::string& title, const std::string& category) = 0;
    // One in-app purchase.
    virtual void TrackPurchase(const std::string& productId, const std::string& currencyCode,
                               double unitPrice, const std::string& receipt,
                               const std::string& signature) = 0;
    virtual void TrackPurchase(const platform::Product& product) = 0;
};

}  // namespace bw
