#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Preferences.h"
#include "foundation/ReactivePreferenceBool.h"
#include "logic/notifications/LocalNotification.h"
#include "platform/LocalNotificationPlugin.h"

namespace bw {

// The game's local notifications: the player's switch (kept as the preference "IsPushEnabled"), clearing
// and scheduling on the device. Without a plug-in nothing can be sent: initializing logs that once.
class NotificationController {
public:
    static constexpr const char* PushEnabledKey = "IsPushEnabled";

    // `plugin` may be none.
    NotificationController(engine::Preferences& preferences, platform::LocalNotificationPlugin* plugin);

    bool IsPushEnabled() const { return isPushEnabled.Value(); }
    void SetPushEnabled(bool value) { isPushEnabled.SetValue(value); }
    bool IsInited() const { return isInited; }

    void Init();
    // Cancels every id and clears what the device shows.
    void ClearAll();
    void Schedule(const std::string& channelId, int32_t notificationId, int64_t delay,
                  const std::string& title, const std::string& body, const std::string& largeIconPng);

private:
    ReactivePreferenceBool isPushEnabled;
    std::optional<LocalNotification> device;
    bool isInited = false;
};

}  // namespace bw
