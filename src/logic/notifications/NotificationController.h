#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Preferences.h"
#include "foundation/ReactivePreferenceBool.h"
#include "logic/analytics/IAnalyticsNotifications.h"
#include "logic/notifications/LocalNotification.h"
#include "platform/LocalNotificationPlugin.h"

namespace bw {

// The game's local notifications: the player's switch (kept as the preference "IsPushEnabled"), clearing
// and scheduling on the device. Without a plug-in nothing can be sent: initializing logs that once. The
// analytics hear the switch as "ui_notifications" at construction and at each change, and the key of the
// notification that opened the app.
class NotificationController {
public:
    static constexpr const char* PushEnabledKey = "IsPushEnabled";

    static constexpr const char* PropertyName = "ui_notifications";

    // `plugin` and `analytics` may be none.
    NotificationController(engine::Preferences& preferences, platform::LocalNotificationPlugin* plugin,
                           IAnalyticsNotifications* analytics = nullptr);

    bool IsPushEnabled() const { return isPushEnabled.Value(); }
    void SetPushEnabled(bool value);
    bool IsInited() const { return isInited; }

    void Init();
    // Cancels every id and clears what the device shows.
    void ClearAll();
    void Schedule(const std::string& channelId, int32_t notificationId, int64_t delay,
                  const std::string& title, const std::string& body, const std::string& largeIconPng);

private:
    // "enabled" while the player's switch is on and the device lets the game notify.
    void ReportSetting();

    ReactivePreferenceBool isPushEnabled;
    IAnalyticsNotifications* analytics;
    std::optional<LocalNotification> device;
    bool isInited = false;
};

}  // namespace bw
