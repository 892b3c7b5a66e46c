/*
 * Raises the schedule controller's job event and collects the icons of the game messages that
 * follow, to show that a job lacking a module is reported at most once per thirty seconds of real
 * time, and no more once the module is owned. The registrations passed to the base fixture add the
 * schedule and a message channel to the scene's container, and the test listens on that same
 * channel.
 */
#include <gtest/gtest.h>

#include "core/messages/BroadcastMessenger.h"
#include "core/messages/IMessageReceiver.h"
#include "data/messages/GameMessage.h"
#include "data/schedule/JobId.h"
#include "data/schedule/JobIds.h"
#include "data/schedule/JobInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "ui/clinic/RoomScreensFixture.h"

using namespace bw;

namespace {

// The first clinic's scene with the location's schedule and messages: the fryer, a part of the kitchen that
// is not bought at the start, carries the message of the lunch that needs it.
class JobRequireModuleMessageTest : public test::RoomScreensFixture {
protected:
    JobRequireModuleMessageTest()
        : RoomScreensFixture(nullptr, [this](engine::ContainerBuilder& builder) {
              // The fixture's own members: this class's are not made yet while the scene loads.
              builder
                  .Register<ScheduleInfo>([this](engine::Container&) {
                      return assets.Load<ScheduleInfo>("Game/Data/Schedule/ScheduleInfo");
                  })
                  .AsSelf();
              builder.RegisterInstance(timeInfo);
              builder.RegisterInstance(frames.loop);
              // One broadcaster stands behind both interfaces, so what the schedule controller
              // sends arrives at the receiver listened to below.
              builder.Register<BroadcastMessenger<GameMessage>>()
                  .As<IMessageSender<GameMessage>, IMessageReceiver<GameMessage>>();
              builder
                  .Register<ScheduleController>([](engine::Container& c) {
                      auto& location = c.Resolve<LocationController>();
                      return std::make_shared<ScheduleController>(
                          c.Resolve<ScheduleInfo>(), location.Slot().TimeSlot(), location.Id(),
                          c.Resolve<TimeInfo>(), location.RootModule(),
                          c.Resolve<IMessageSender<GameMessage>>(), 0.02f);
                  })
                  .AsSelf();
          }) {
        // The base constructor has loaded the scene by now, so `shown` has its container, and
        // `icons` is already built for the callback to fill.
        shown->Scope().GetContainer()->Resolve<IMessageReceiver<GameMessage>>().Listen(
            MessageReceive<GameMessage>(
                [this](const GameMessage& message) { icons.push_back(message.Icon()); }));
    }
    ScheduleController& Schedule() { return shown->Scope().GetContainer()->Resolve<ScheduleController>(); }
    void StartJob(const char* name) {
        const JobId* id = nullptr;
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(JobIds::TryGet(name, id)) << name;
        const ScheduleInfo::Jobs* jobs = nullptr;
        ASSERT_TRUE(
            shown->Scope().GetContainer()->Resolve<ScheduleInfo>().TryGet(shown->Location().Id(), jobs));
        for (const auto& info : *jobs) {
            // Ids are compared by address, not by name.
            if (info->Id() != id) continue;
            // The controller lives only as long as the Raise, so listeners have to do their work
            // within the call.
            JobController job(*info);
            Schedule().OnJobStarted.Raise(job);
            return;
        }
        FAIL() << "no job " << name;
    }

    std::vector<std::string> icons;
};

TEST_F(JobRequireModuleMessageTest,
       TheLunchWithoutTheFryerSendsOneToastPerHalfMinuteOfRealTimeUntilTheFryerIsBought) {
    ModuleController& fryer = *Module("KitchenFryer").Module();
    ASSERT_FALSE(fryer.IsOwned());
    // With the kitchen owned, what the lunch lacks is the part and not the room around it.
    ASSERT_TRUE(fryer.Parent()->IsOwned()) << "the kitchen";

    StartJob("Breakfast");
    EXPECT_TRUE(icons.empty()) << "another job";
    StartJob("Lunch");
    ASSERT_EQ(icons.size(), 1u) << "the first is never held back";
    EXPECT_EQ(icons[0], fryer.Info().Icon());

    frames.loop.GetTime().SetTimeScale(3);  // game speed does not shorten the wait
    // 29 s at triple speed are 87 s of game time, so a wait counted in game time would be over by
    // now.
    frames.RunFor(29, 0.5);
    StartJob("Lunch");
    EXPECT_EQ(icons.size(), 1u) << "29 s after the last";
    // 30.1 s since the toast: the attempt held back at 29 s did not restart the wait.
    frames.RunFor(1.1, 0.1);
    StartJob("Lunch");
    EXPECT_EQ(icons.size(), 2u) << "30 s after the last";

    fryer.Owned().SetValue(true);
    // Longer than the wait, so the silence that follows comes from the ownership alone.
    frames.RunFor(31, 0.5);
    StartJob("Lunch");
    EXPECT_EQ(icons.size(), 2u) << "bought: no toast any more";
}

}  // namespace
