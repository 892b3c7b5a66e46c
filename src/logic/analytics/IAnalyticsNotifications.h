#pragma once

#include <string>

namespace bw {

// What the notification controllers tell the analytics: the player's notification setting as an untracked
// user property, and the key of the local notification that opened the app.
class IAnalyticsNotifications {
public:
    virtual ~IAnalyticsNotifications() = default;
    virtual void SetUntracked(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetPushNotificationData(const std::string& key) = 0;
};

}  // namespace bw
