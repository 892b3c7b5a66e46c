/*
 * Checks which local notifications are pending while the app is out of focus. A focus loss
 * schedules the money box, the reminder and the longer constructions of the active location, and a
 * focus gain clears them. The fixture runs a PushNotificationController over a plugin whose
 * pending notifications and calls can be read back, with a bank whose amount a test can change
 * between absences. Rooms are set up with Building, then Start creates the controller before the
 * focus changes. The last test uses the device layer alone.
 */
#include "logic/notifications/PushNotificationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTypes.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "engine/log/ScopedCapture.h"
#include "logic/locations/LocationsRunFixture.h"

namespace bw {
namespace {

using Notification = platform::LocalNotificationPlugin::Notification;

// A bank whose estimate of its 3600 s is the test's amount.
class TestBank final : public IOfflineBank {
public:
    bool TryGetBankDuration(double& seconds) const override {
        // The fraction shows that the duration is cut to whole seconds: the bank is then asked
        // about 3600, and the delay is 3600000 ms.
        seconds = 3600.7;
        return true;
    }
    std::vector<std::unique_ptr<IMoney>> GetRewardMoney(double seconds, bool) const override {
        asked = seconds;
        std::vector<std::unique_ptr<IMoney>> money;
        if (soft) money.push_back(std::make_unique<MoneyParam>(ParamIds::MoneySoft(), *soft));
        return money;
    }
    // Three cases hang on this: an amount above zero gives the positive text, 0 gives the negative
    // one, and an empty optional leaves soft money out of the reward, so no money box is
    // scheduled.
    std::optional<double> soft = 250;
    // Mutable because the const GetRewardMoney records its argument here.
    mutable double asked = 0;
};

// The town of the module fixture, current, with rooms under construction: each room has a bed, needs 600 s
// in all and has `remain` seconds left.
class PushNotificationControllerTest : public test::LocationsRunFixture {
protected:
    PushNotificationControllerTest() {
        DataTypes::Register(engine::TypeRegistry::Shared());
        info = assets.Load<PushNotificationsInfo>("Game/Data/Notifications/PushNotificationsInfo");
    }

    PushNotificationController& Start() {
        LocationController& town = *locationsController.CurrentLocation().Value();
        // An inactive location schedules nothing on a focus loss, so it is activated here.
        town.SetActive(true);
        push = std::make_unique<PushNotificationController>(*info, town, notifications, &bank,
                                                            frames.loop.Application());
        push->Start();
        return *push;
    }
    // No upgrade is started: the duration and the remaining time are written straight into the
    // room, which lets a test set up pairs that a running countdown would not give, such as 700 s
    // left of 600.
    void Building(int32_t index, float remain, double duration = 600) {
        LocationController& town = *locationsController.CurrentLocation().Value();
        const std::vector<const ParamId*> roomParams{Param("UpgradeDuration")};
        const std::vector<const ParamId*> none;
        ModuleController& room =
            *town.ModuleTree().Register(ModuleDescriptor(Module("Room"), index), nullptr, roomParams);
        town.ModuleTree().Register(ModuleDescriptor(Module("Bed"), index), &room, none);
        IParam* upgrade = nullptr;
        ASSERT_TRUE(room.TryGetUpgradeDuration(upgrade));
        upgrade->SetValue(duration);
        room.UpgradeDurationRemain().SetValue(remain);
    }
    void LoseFocus() { frames.loop.Application().SetFocus(false); }
    void GainFocus() { frames.loop.Application().SetFocus(true); }
    const std::map<int32_t, Notification>& Device() const { return plugin.Pending(); }

    engine::ScopedCapture log;
    std::shared_ptr<PushNotificationsInfo> info;
    platform::LocalNotificationPlugin plugin;
    NotificationController notifications{preferences, &plugin};
    TestBank bank;
    std::unique_ptr<PushNotificationController> push;
};

TEST_F(PushNotificationControllerTest,
       FocusLossSchedulesTheReminderBuildingsAndMoneyBoxAndFocusGainClearsThem) {
    ASSERT_NE(locationsController.CurrentLocation().Value(), nullptr);
    // Building ids start at 3: room 0 takes 3, room 1 uses up 4, room 2 takes none and room 3 gets
    // 5. The 0.9 s is dropped from the delay, so the device gets 400000 ms.
    Building(0, 400.9f);
    Building(1, 120);  // too short: no notification, but it takes its id
    Building(2, 700);  // more left than the whole duration: skipped
    Building(3, 300);
    Start();
    EXPECT_TRUE(notifications.IsInited());
    EXPECT_EQ(plugin.Calls().size(), 33u) << "the first initialization cancels ids 0 to 31 and clears";

    LoseFocus();
    // Joining title and key lets one comparison check the ids, the texts and the kinds, and also
    // that nothing else is pending.
    std::map<int32_t, std::string> titles;
    for (const auto& [id, notification] : Device()) titles[id] = notification.title + "|" + notification.key;
    EXPECT_EQ(titles, (std::map<int32_t, std::string>{{1, "test_money_title_positive|money_box"},
                                                      {2, "test_reminder_title|reminder"},
                                                      {3, "test_building_title|building"},
                                                      {5, "test_building_title|building"}}));
    // One day in milliseconds.
    EXPECT_EQ(Device().at(2).delayMilliseconds, 86400000);
    EXPECT_EQ(Device().at(3).delayMilliseconds, 400000);
    EXPECT_EQ(Device().at(1).delayMilliseconds, 3600000);
    EXPECT_EQ(bank.asked, 3600);
    EXPECT_EQ(Device().at(1).smallIcon, static_cast<int32_t>(LocalNotification::AndroidSmallIcon::Pill));
    EXPECT_TRUE(Device().at(1).sound);
    EXPECT_FALSE(Device().at(1).vibrate);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "  skip"));

    GainFocus();
    EXPECT_TRUE(Device().empty());
    EXPECT_EQ(plugin.Calls().back()["method"], "ClearAll");
}

TEST_F(PushNotificationControllerTest, ManyBuildingsNeverTakeTheIdsOfTheMoneyBoxOrTheReminder) {
    // Ids 3 to 31 are enough for 29 of the 31 rooms, so rooms 28 and below are scheduled and the
    // last two only cause the warning. The duration of 2000 stays above every remaining time, so
    // no room is skipped for that reason.
    for (int32_t index = 0; index < 31; ++index) Building(index, 1000 - index, 2000);
    Start();
    LoseFocus();
    EXPECT_EQ(Device().size(), 31u) << "the money box, the reminder and the buildings of ids 3 to 31";
    EXPECT_EQ(Device().at(1).key, "money_box");
    EXPECT_EQ(Device().at(2).key, "reminder");
    // Room 28 takes the last id, with 1000 - 28 = 972 s left.
    EXPECT_EQ(Device().at(31).delayMilliseconds, 1000 * (1000 - 28));
    // Ids reach the device modulo 32, so counting on to 32 and 33 would give 0 and 1, and 1
    // belongs to the money box.
    EXPECT_FALSE(Device().contains(0));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "No notification id is left"));
}

TEST_F(PushNotificationControllerTest, WhatIsScheduledFollowsTheSwitchTheBankAndTheTest) {
    Building(0, 400);
    Start();
    notifications.SetPushEnabled(false);
    LoseFocus();
    EXPECT_TRUE(Device().empty()) << "switched off";
    // Each loss is followed by a gain, so that the next loss is a real change of focus and begins
    // with nothing pending.
    GainFocus();

    notifications.SetPushEnabled(true);
    // The mark covers one absence: the focus loss after the next one schedules again without any
    // reset.
    push->SetTestNotification();
    LoseFocus();
    EXPECT_TRUE(Device().empty()) << "a test focus loss";
    GainFocus();

    // An empty box still notifies, only with the other text.
    bank.soft = 0;
    LoseFocus();
    EXPECT_EQ(Device().at(1).title, "test_money_title_negative");
    EXPECT_EQ(Device().at(1).message, "test_money_body_negative");
    GainFocus();

    locationsController.CurrentLocation().Value()->SetActive(false);
    LoseFocus();
    EXPECT_TRUE(Device().empty()) << "only the shown location schedules";
    GainFocus();
    locationsController.CurrentLocation().Value()->SetActive(true);

    // Without a soft money entry the money box is dropped and an error logged, but the reminder is
    // still scheduled.
    bank.soft.reset();
    LoseFocus();
    EXPECT_FALSE(Device().contains(1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Soft currency not found"));
    EXPECT_TRUE(Device().contains(2));
}

TEST(LocalNotificationTest, IdsReachTheDeviceModulo32AndTheLaunchExtrasAreRead) {
    platform::LocalNotificationPlugin plugin;
    LocalNotification device(plugin);
    // 33 modulo 32 is 1, and that device id is returned. The delay is given in seconds and stored
    // in milliseconds, the icon bytes are stored as Base64, and the message doubles as the ticker.
    EXPECT_EQ(device.SendNotification(33, 5, "t", "m", LocalNotification::AndroidSmallIcon::Pill, "PNG", "k",
                                      true, false),
              1);
    // The C++ remainder of -1 by 32 is -1, so a negative id has to be brought into the range 0 to
    // 31.
    EXPECT_EQ(LocalNotification::DeviceId(-1), 31);
    EXPECT_EQ(plugin.Pending().at(1).bigIconBase64, "UE5H");
    EXPECT_EQ(plugin.Pending().at(1).delayMilliseconds, 5000);
    EXPECT_EQ(plugin.Pending().at(1).ticker, "m");

    EXPECT_FALSE(device.IsLaunchedFromNotification());
    EXPECT_EQ(device.GetLaunchNotificationTime(), 0);
    plugin.SetLaunch({true, "reminder", "1700000000123"});
    EXPECT_TRUE(device.IsLaunchedFromNotification());
    EXPECT_EQ(device.GetNotificationKey(), "reminder");
    EXPECT_EQ(device.GetLaunchNotificationTime(), 1700000000123);
    // The launch time arrives as text and must be a number as a whole: "12x" gives 0, not 12, the
    // same as when there was no launch from a notification.
    plugin.SetLaunch({true, "reminder", "12x"});
    EXPECT_EQ(device.GetLaunchNotificationTime(), 0);
}

}  // namespace
}  // namespace bw
