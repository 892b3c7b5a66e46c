/*
 * Schedules a location's notifications when the app loses focus and withdraws them when focus
 * returns. Each kind takes its channel and text keys from its record in the info and is skipped
 * without one. All three kinds pass through Schedule, which applies the minimum delay and the
 * player's switch and adds the shared icon. The ids are fixed or counted from a fixed start, and
 * must stay below the number of ids the device tells apart.
 */
#include "logic/notifications/PushNotificationController.h"

#include <algorithm>

#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"
#include "logic/notifications/LocalNotification.h"

namespace bw {
namespace {

// A notification's large icon is small; a larger file is not sent.
constexpr std::size_t MaxLargeIconBytes = 1u << 20;

// Whole seconds, held at the bounds of a 64-bit integer.
int64_t WholeSeconds(double seconds) {
    // Just under 2^63 (about 9.22e18), so the cast stays in range; converting a larger double
    // would be undefined. The cast drops the fraction: 59.9 becomes 59.
    constexpr double Limit = 9.2e18;
    return static_cast<int64_t>(std::clamp(seconds, -Limit, Limit));
}

}  // namespace

PushNotificationController::PushNotificationController(const PushNotificationsInfo& info,
                                                       LocationController& location,
                                                       NotificationController& notifications,
                                                       const IOfflineBank* bank,
                                                       engine::ApplicationEvents& application)
    : info(info),
      location(location),
      notifications(notifications),
      bank(bank),
      application(application),
      isTestNotification(info.IsTestNotification()) {}

void PushNotificationController::Start() {
    focusChanged = application.OnFocusChanged.Connect([this](bool focused) { OnFocusChanged(focused); });
    // The notifications controller is shared and Init clears the device, hence the check: a second
    // location's start must not wipe what is already scheduled.
    if (!notifications.IsInited()) notifications.Init();
}

void PushNotificationController::OnFocusChanged(bool focused) {
    if (focused) {
        // Done whether or not this location is the active one, unlike the scheduling below.
        notifications.ClearAll();
        return;
    }
    // Only the shown location's scene would schedule: the others would repeat its notifications.
    if (!location.IsActive()) return;
    // Used up by one focus loss, and only by that of an active location: an inactive one has
    // returned above and keeps its flag.
    if (isTestNotification) {
        isTestNotification = false;
        return;
    }
    ScheduleReminder();
    ScheduleBuildings();
    ScheduleMoneyBox();
}

const std::string& PushNotificationController::LargeIcon() {
    if (largeIconRead) return largeIcon;
    // Set before the attempt, so an unreadable file is tried and logged once; afterwards the
    // notifications go out with an empty icon.
    largeIconRead = true;
    if (info.LargeIcon().empty()) return largeIcon;
    const auto file = engine::Resources::DefaultRoot() / info.LargeIcon();
    if (!engine::FileSystem::ReadAll(file, largeIcon, MaxLargeIconBytes).Ok()) {
        largeIcon.clear();
        engine::Log::Error("The notifications' large icon cannot be read", file.string());
    }
    return largeIcon;
}

void PushNotificationController::Schedule(const std::string& channelId, int32_t notificationId, int64_t delay,
                                          const std::string& title, const std::string& body, bool isForced) {
    // Forcing lifts the minimum delay only; the player's switch still holds.
    if ((delay < info.MinimumConstructionTime() && !isForced) || !notifications.IsPushEnabled()) return;
    // Has to precede the scheduling, as Init cancels everything on the device.
    if (!notifications.IsInited()) notifications.Init();
    notifications.Schedule(channelId, notificationId, delay, title, body, LargeIcon());
}

void PushNotificationController::ScheduleReminder() {
    const PushData* data = info.Find(PushNotificationType::RemindersInDay);
    if (!data) return;
    Schedule(data->ChannelId(), ReminderId, ReminderDelay, Localizator::Get(data->LocalizeTitleKey()), {},
             false);
}

void PushNotificationController::ScheduleBuildings() {
    const PushData* data = info.Find(PushNotificationType::Building);
    if (!data) return;
    int32_t counter = 0;
    for (ModuleController* module : location.RootModule().EnumerateDescending(false)) {
        IParam* duration = nullptr;
        const float remain = module->UpgradeDurationRemain().Value();
        // Only a module that is not owned yet, has submodules and has upgrade time left counts as
        // a building under construction.
        if (module->IsOwned() || module->Submodules().empty() || remain <= 0 || !module->IsUpgrading() ||
            !module->TryGetUpgradeDuration(duration)) {
            continue;
        }
        if (duration->Value() <= remain) {
            engine::Log::Error(module->Info().LocalizationNameId() + "  skip");
            continue;
        }
        // The first building gets 3 and the 29th gets 31. The next would get 32, and later ones
        // would fold back onto ids in use: 33 reaches the device as 1, the money box. The counter
        // also advances for a building that Schedule then drops for its short delay.
        const int32_t id = FirstBuildingId + counter++;
        if (id >= LocalNotification::DeviceIds) {
            engine::Log::Warning("No notification id is left for " + module->Info().LocalizationNameId());
            continue;
        }
        const std::string body = engine::CompositeFormat::Format(
            Localizator::Get(data->LocalizeBodyKey()), Localizator::Get(module->Info().LocalizationNameId()));
        // The remaining time is the delay, so the notification falls due when the construction
        // ends.
        Schedule(data->ChannelId(), id, WholeSeconds(remain), Localizator::Get(data->LocalizeTitleKey()),
                 body, false);
    }
}

void PushNotificationController::ScheduleMoneyBox() {
    if (!bank) {
        engine::Log::Error("BankController not found");
        return;
    }
    const PushData* data = info.Find(PushNotificationType::MoneyBox);
    double seconds = 0;
    // The duration is filled in only when the bank can tell one; otherwise there is no moment to
    // schedule for.
    if (!data || !bank->TryGetBankDuration(seconds)) return;
    const int64_t delay = WholeSeconds(seconds);
    // Asked for the same whole seconds as the delay, so the amount matches the moment the
    // notification appears.
    const auto money = bank->GetRewardMoney(static_cast<double>(delay), false);
    // The bank's money is held in the location's soft-money param.
    const auto soft = std::find_if(money.begin(), money.end(), [](const std::unique_ptr<IMoney>& amount) {
        const auto* held = dynamic_cast<const MoneyParam*>(amount.get());
        // Ids are compared by address; the null check keeps a param without id from matching.
        return held && held->Id() && held->Id() == ParamIds::MoneySoft();
    });
    if (soft == money.end()) {
        engine::Log::Error("Soft currency not found");
        return;
    }
    // Zero counts as negative: an amount of 0 picks the "_negative" texts. The suffix joins the
    // keys before they are looked up, so title and body each need both variants.
    const std::string suffix = (*soft)->Amount() <= 0 ? "_negative" : "_positive";
    Schedule(data->ChannelId(), MoneyBoxId, delay, Localizator::Get(data->LocalizeTitleKey() + suffix),
             Localizator::Get(data->LocalizeBodyKey() + suffix), false);
}

}  // namespace bw
