#pragma once

#include <string>

#include "sdk/IKorvenit.h"

namespace bw {

// The analytics as game code and screens reach it: events to the services, impression data for the next
// ad-revenue and purchase reports, untracked user properties, and the numeric user properties kept in the
// save (each change of one is pushed to the services). A send never throws into the caller.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
    virtual void LogEvent(const std::string& eventName, const AnalyticsArgs& arguments = {}) = 0;
    // An event for Firebase only (the capitalized events of screens and controllers).
    virtual void LogEventFirebase(const std::string& eventName, const AnalyticsArgs& arguments = {}) = 0;
    virtual void SetImpressionEventData(const AnalyticsArgs& arguments) = 0;
    virtual void SetUntracked(const std::string& propertyName, int value) = 0;
    // 0 for a property that is not stored.
    virtual double Get(const std::string& propertyName) = 0;
    // Stores the value only when the property is not stored yet.
    virtual void SetDefault(const std::string& propertyName, double value) = 0;
    virtual void Set(const std::string& propertyName, double value) = 0;
    // The new value; a missing property starts at 0.
    virtual double Add(const std::string& propertyName, double delta) = 0;
};

inline double Inc(IAnalyticsController& analytics, const std::string& propertyName) {
    return analytics.Add(propertyName, 1);
}

inline double Dec(IAnalyticsController& analytics, const std::string& propertyName) {
    return analytics.Add(propertyName, -1);
}

}  // namespace bw
