// The location event's message over the first clinic's scene: its button flies the camera to the struck
// room and leaves it there; every way of closing runs the event's deferred actions once.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "data/location_events/LocationEventsModalUIInfo.h"
#include "engine/ui/Text.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/clinic/location_events/LocationEventMessageModal.h"
#include "ui/clinic/location_events/LocationEventModalInfo.h"
#include "ui/layout/ElementNode.h"
#include "ui/modals/ModalArgument.h"

using namespace bw;

namespace {

// Adds the table of message looks to the clinic's scope and counts the runs of the deferred
// action, so a test can tell a close that ran it from one that skipped or repeated it.
class LocationEventCameraTest : public test::RoomScreensFixture {
protected:
    LocationEventCameraTest()
        // The looks are loaded when the location's scope is built, before this fixture's members.
        : RoomScreensFixture(nullptr, [this](engine::ContainerBuilder& builder) {
              builder
                  .Register<LocationEventsModalUIInfo>([this](engine::Container&) {
                      return assets.Load<LocationEventsModalUIInfo>(
                          "Game/Data/LocationEvents/LocationEventsModalUIInfo");
                  })
                  .AsSelf();
          }) {}

    // The fire's message about the module given, whose one deferred action counts its runs.
    LocationEventMessageModal* ShowMessage(const ModuleDescriptor& module) {
        const ModalInfo* info = nullptr;
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing modal is
        // reported here and null is returned for the caller to assert on.
        EXPECT_TRUE(modalsInfo->TryGet(std::string_view("LocationEventMessageModal"), info));
        if (!info) return nullptr;
        ConsequenceResult result;
        result.AddActionAfterCloseMessage([this] { ++deferredRuns; });
        // An empty action is queued beside the counting one: closing has to get past it, and the
        // count must still rise by exactly one.
        result.AddActionAfterCloseMessage({});
        IModalsController::Arguments arguments;
        arguments.push_back(ModalArgument::Hold(LocationEventModalInfo("KitchenFire", module, result)));
        Modals().Show(*info, arguments);
        frames.Frame();
        return Top<LocationEventMessageModal>();
    }
    // Gives false when the part is missing, inactive or has no UI node. The UI is updated before
    // the tap so that the centre comes from the current layout, and a frame follows to let the tap
    // take effect.
    bool TapPart(const engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object && object->ActiveInHierarchy() ? ElementNode(*object) : nullptr;
        if (!node) return false;
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(*node));
        frames.Frame();
        return true;
    }

    int deferredRuns = 0;
};

// One way of closing the message: the part to tap, the index of the kitchen the message names, and
// whether the camera should move.
struct Closing {
    const char* name;
    const char* part;
    int moduleIndex;
    bool moves;
};

TEST_F(LocationEventCameraTest, OnlyTheButtonOnAKnownModuleMovesTheCameraAndEveryCloseRunsTheDeferredOnce) {
    const ModuleId* kitchen = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Kitchen", kitchen));
    const Closing closings[] = {
        {"the close button", "Panel/CloseButton", 0, false},
        {"the button on a module the scene lacks", "Panel/Show", 7, false},
        {"the button", "Panel/Show", 0, true},
    };
    // Grows by one per round beside deferredRuns, which is never reset, so the rounds expect 1, 2
    // and 3 runs in total.
    int expectedRuns = 0;
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        // Away from the kitchen, so that a move shows.
        const glm::vec3 away = Module("Kitchen").Object().GetTransform().Position() + glm::vec3(12, 0, 12);
        // The camera starts about 17 units from the kitchen (12 along both x and z), well above
        // the 1 unit that counts as a move below.
        Camera().SetPosition(away);
        LocationEventMessageModal* message = ShowMessage(ModuleDescriptor(kitchen, closing.moduleIndex));
        ASSERT_NE(message, nullptr) << Errors();
        EXPECT_EQ(deferredRuns, expectedRuns) << "nothing runs while the message shows";
        engine::UiNode* title = ElementNode(*message->Object().Find("Panel/Content/Title"));
        EXPECT_EQ(title->GetComponent<engine::Text>()->PlainText(), "Kitchen fire") << "in the fire's look";
        ASSERT_TRUE(TapPart(*message, closing.part));
        // Read right after the tap, while a flight would still be under way; once it has ended the
        // target is released and this could no longer tell the cases apart.
        EXPECT_EQ(Camera().HasTarget(Module("Kitchen").Object()), closing.moves);
        EXPECT_EQ(Camera().PreviousStates().empty(), !closing.moves) << "the state before a move is kept";
        // Four seconds cover both the hiding of the message and the whole flight.
        frames.RunFor(4, 0.05);
        EXPECT_EQ(Top<LocationEventMessageModal>(), nullptr);
        EXPECT_EQ(deferredRuns, ++expectedRuns);
        EXPECT_TRUE(Camera().PreviousStates().empty()) << "released without going back";
        EXPECT_FALSE(Camera().HasTarget(Module("Kitchen").Object()));
        // Taken after the release and compared again two seconds later, so a delayed flight back
        // to the old position would show.
        const glm::vec3 arrived = Camera().Position();
        EXPECT_EQ(glm::distance(arrived, away) > 1.0f, closing.moves);
        frames.RunFor(2, 0.05);
        EXPECT_LT(glm::distance(Camera().Position(), arrived), 0.01f) << "the camera stays where it is";
    }
    EXPECT_EQ(Errors(), "");
}

}  // namespace
