/*
 * Holds the player's switch and passes clearing and scheduling on to the device; without a plug-in
 * the device stays empty and both do nothing. Analytics hear the switch combined with the device's
 * own permission. Schedule does not look at the switch, so a caller has to check it first.
 */
#include "logic/notifications/NotificationController.h"

#include "engine/log/Log.h"

namespace bw {

NotificationController::NotificationController(engine::Preferences& preferences,
                                               platform::LocalNotificationPlugin* plugin,
                                               IAnalyticsNotifications* analytics)
    : isPushEnabled(preferences, PushEnabledKey, true), analytics(analytics) {
    // Comes before the report, which would call the setting disabled while the device is still
    // empty.
    if (plugin) device.emplace(*plugin);
    ReportSetting();
    if (analytics && device && device->IsLaunchedFromNotification()) {
        analytics->SetPushNotificationData(device->GetNotificationKey());
    }
}

void NotificationController::SetPushEnabled(bool value) {
    // Stored first, since the report reads the value back from the preference.
    isPushEnabled.SetValue(value);
    ReportSetting();
}

void NotificationController::ReportSetting() {
    if (!analytics) return;
    const bool enabled = isPushEnabled.Value() && device && device->IsDeviceNotificationEnabled();
    analytics->SetUntracked(PropertyName, enabled ? "enabled" : "disabled");
}

void NotificationController::Init() {
    if (!device) {
        if (!isInited) engine::Log::Error("NotificationController not init");
        isInited = true;
        return;
    }
    // Runs at each call, not just the first, so initializing after scheduling would drop what was
    // scheduled.
    ClearAll();
    isInited = true;
}

void NotificationController::ClearAll() {
    if (!device) return;
    device->CancelAllNotifications();
    device->ClearAllNotifications();
}

void NotificationController::Schedule(const std::string& channelId, int32_t notificationId, int64_t delay,
                                      const std::string& title, const std::string& body,
                                      const std::string& largeIconPng) {
    if (!device) return;
    device->SendNotification(notificationId, delay, title, body, LocalNotification::AndroidSmallIcon::Pill,
                             largeIconPng, channelId, true, false);
}

}  // namespace bw
