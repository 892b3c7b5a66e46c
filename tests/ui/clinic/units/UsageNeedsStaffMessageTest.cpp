/*
 * Runs the first clinic's scene without a window and records what the therapy room's toast
 * broadcasts. The base fixture builds the scene from a container that also holds a messenger, and
 * a listener on that messenger copies the icon and title of a message into two parallel lists. The
 * test then calls the toast's check by hand and moves simulated time between calls to measure the
 * quiet period.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages/BroadcastMessenger.h"
#include "core/messages/IMessageReceiver.h"
#include "data/messages/GameMessage.h"
#include "data/modules/ModuleInfo.h"
#include "logic/modules/ModuleController.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/clinic/UsageRequireUnit.h"
#include "ui/clinic/units/UsageRequireUnitMessage.h"

using namespace bw;

namespace {

// The first clinic's scene with the location's messages: its therapy room, whose treatment the doctors
// run, carries the toast of a treatment started with no doctor at it.
class UsageNeedsStaffMessageTest : public test::RoomScreensFixture {
protected:
    UsageNeedsStaffMessageTest()
        : RoomScreensFixture(nullptr, [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(frames.loop);
              builder.Register<BroadcastMessenger<GameMessage>>()
                  .As<IMessageSender<GameMessage>, IMessageReceiver<GameMessage>>();
          }) {
        // Listening starts in the constructor body, when the scene is built and both lists exist,
        // so a message sent during construction would not be recorded.
        shown->Scope().GetContainer()->Resolve<IMessageReceiver<GameMessage>>().Listen(
            MessageReceive<GameMessage>([this](const GameMessage& message) {
                icons.push_back(message.Icon());
                texts.push_back(message.TitleText());
            }));
    }

    std::vector<std::string> icons;
    std::vector<std::string> texts;
};

TEST_F(UsageNeedsStaffMessageTest, TheTherapyRoomTellsOfATreatmentStartedWithoutADoctorTwiceAMinuteAtMost) {
    ModuleView& therapy = Module("Psychotherapy");
    auto* toast = therapy.Object().GetComponent<UsageRequireUnitMessage>();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->requiredUsage.Get(), nullptr) << "bound to the room's own staff check";
    EXPECT_EQ(toast->requiredUsage.Get(), therapy.Object().GetComponent<UsageRequireUnit>());
    frames.Frame();

    toast->Check(true);
    ASSERT_EQ(icons.size(), 1u) << Errors();
    EXPECT_EQ(icons[0], therapy.Module()->Info().Icon());
    EXPECT_EQ(texts[0], "This treatment needs a doctor");
    // The limit of two a minute means 30 s between toasts: 29 s after the first a check stays
    // silent, and 1.5 s more makes 30.5 s, so the next check sends again.
    frames.RunFor(29, 0.5);
    toast->Check(true);
    EXPECT_EQ(icons.size(), 1u);
    frames.RunFor(1.5, 0.5);
    toast->Check(true);
    EXPECT_EQ(icons.size(), 2u);
}

}  // namespace
