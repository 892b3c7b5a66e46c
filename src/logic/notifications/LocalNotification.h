#pragma once

#include <cstdint>
#include <string>

#include "platform/LocalNotificationPlugin.h"

namespace bw {

// The game's bridge to the device's local-notification plug-in: every id reaches the device modulo 32
// (ids 0 to 31), delays in milliseconds, the big icon as Base64 text of its PNG bytes.
class LocalNotification {
public:
    enum class AndroidSmallIcon : int32_t {
        Cat = 0,
        Done = 1,
        Chest = 2,
        Crystal = 3,
        Flash = 4,
        Info = 5,
        Lamp = 6,
        Plane = 7,
        Tank = 8,
        Target = 9,
        Train = 10,
        Pill = 11,
    };
    static constexpr int32_t DeviceIds = 32;
    static constexpr const char* ManagerClassName = "com.brightward.notifications.NotificationManager";
    static constexpr const char* MainActivityClassName = "com.brightward.game.MainActivity";

    explicit LocalNotification(platform::LocalNotificationPlugin& plugin) : plugin(plugin) {}

    // The id as it reaches the device, also for negative ids.
    static int32_t DeviceId(int32_t id);

    // Returns the id the device received.
    int32_t SendNotification(int32_t id, int64_t delayInSec, const std::string& title,
                             const std::string& message, AndroidSmallIcon smallIcon,
                             const std::string& bigIconPng, const std::string& key, bool sound, bool vibrate);
    void CancelNotification(int32_t id);
    // Cancels every id the device can hold.
    void CancelAllNotifications();
    void ClearAllNotifications();
    bool IsDeviceNotificationEnabled() const { return plugin.IsDeviceNotificationEnabled(); }

    bool IsLaunchedFromNotification() const { return plugin.Launch().fromNotification; }
    const std::string& GetNotificationKey() const { return plugin.Launch().key; }
    // 0 when absent or not a 64-bit integer.
    int64_t GetLaunchNotificationTime() const;

private:
    platform::LocalNotificationPlugin& plugin;
};

}  // namespace bw
