#pragma once

#include <cstdint>
#include <string>

#include "data/messages/PushNotificationsInfo.h"
#include "engine/core/Subscription.h"
#include "engine/di/IStartable.h"
#include "engine/loop/ApplicationEvents.h"
#include "logic/economy/IOfflineBank.h"
#include "logic/locations/LocationController.h"
#include "logic/notifications/NotificationController.h"

namespace bw {

// A location's local notifications, while the location is the shown one (every owned location has a
// scope, and only the shown one's scene would schedule): on focus loss it schedules the daily reminder, one
// notification per building of the location whose construction runs, and the money box for the moment the
// offline bank is full; on focus gain it cancels and clears them all. Ids: the money box 1, the reminder 2,
// the buildings 3 to 31 in the order of the walk; a building beyond the ids the device holds gets none, so
// that no notification replaces another. A missing bank is logged and skips the money box only.
class PushNotificationController final : public engine::IStartable {
public:
    static constexpr int32_t MoneyBoxId = 1;
    static constexpr int32_t ReminderId = 2;
    static constexpr int32_t FirstBuildingId = 3;
    static constexpr int64_t ReminderDelay = 86400;

    // `bank` may be none.
    PushNotificationController(const PushNotificationsInfo& info, LocationController& location,
                               NotificationController& notifications, const IOfflineBank* bank,
                               engine::ApplicationEvents& application);

    void Start() override;

    bool GetEnableNotification() const { return notifications.IsPushEnabled(); }
    void SetEnableNotification(bool value) { notifications.SetPushEnabled(value); }
    // The next focus loss schedules nothing.
    void SetTestNotification() { isTestNotification = true; }

    void Schedule(const std::string& channelId, int32_t notificationId, int64_t delay,
                  const std::string& title, const std::string& body, bool isForced);
    void ScheduleReminder();
    void ScheduleBuildings();
    void ScheduleMoneyBox();

private:
    void OnFocusChanged(bool focused);
    const std::string& LargeIcon();

    const PushNotificationsInfo& info;
    LocationController& location;
    NotificationController& notifications;
    const IOfflineBank* bank;
    engine::ApplicationEvents& application;
    bool isTestNotification;
    bool largeIconRead = false;
    std::string largeIcon;
    engine::Subscription focusChanged;
};

}  // namespace bw
