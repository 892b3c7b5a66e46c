/*
 * Exercises the overlays shown above clinic rooms inside a loaded scene: one that times a
 * construction and one that answers taps on a room locked by research. Both kinds are children of
 * a single layer, and the helpers search it anew on each call, so their results hold for that
 * moment only. The tests act through room views and controllers, run frames, then read texts,
 * alpha and counts.
 */
#include <gtest/gtest.h>

#include "core/trade/TradeButton.h"
#include "data/params/ParamIds.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvasGroup.h"
#include "scene/CameraController.h"
#include "scene/modules/ResearchableModule.h"
#include "ui/clinic/ConstructionOverlay.h"
#include "ui/clinic/InteractLockedResearchOverlay.h"
#include "ui/clinic/ModuleOverlays.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/layout/ElementNode.h"

using namespace bw;

namespace {

class ModuleOverlaysTest : public test::RoomScreensFixture {
protected:
    // The overlays' animations stop before their tweens go.
    void TearDown() override {
        for (InteractLockedResearchOverlay* overlay : Locked()) overlay->Hide();
    }
    // A missing part, node or text gives an empty string, so a wrong layout fails the comparison
    // instead of crashing the test.
    static std::string Read(engine::Component& owner, const char* part) {
        engine::SceneObject* object = owner.Object().Find(part);
        engine::UiNode* node = object ? ElementNode(*object) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->PlainText() : std::string();
    }
    ModuleOverlays& Layer() {
        ModuleOverlays* layer = nullptr;
        // The first layer found in root order is used; the scene has to contain one, as the result
        // is dereferenced.
        for (engine::SceneObject* root : scene->Roots())
            if (!layer) layer = root->GetComponentInChildren<ModuleOverlays>();
        return *layer;
    }
    std::vector<ConstructionOverlay*> Constructions() {
        std::vector<ConstructionOverlay*> found;
        for (engine::SceneObject* child : Layer().Object().Children()) {
            // An overlay on its way out can still be among the children, so those being destroyed
            // are not counted.
            if (auto* overlay = child->GetComponent<ConstructionOverlay>(); overlay && !child->IsDestroying())
                found.push_back(overlay);
        }
        return found;
    }
    std::vector<InteractLockedResearchOverlay*> Locked() {
        std::vector<InteractLockedResearchOverlay*> found;
        for (engine::SceneObject* child : Layer().Object().Children()) {
            if (auto* overlay = child->GetComponent<InteractLockedResearchOverlay>();
                overlay && !child->IsDestroying())
                found.push_back(overlay);
        }
        return found;
    }
    static engine::CanvasGroup& Group(InteractLockedResearchOverlay& overlay) {
        // The first Get resolves the handle to the component, the second yields the canvas group
        // it wraps.
        return *overlay.group.Get()->Get();
    }
    // A tap on a room that a research still locks, as its research sign reports it.
    void TapLocked(ModuleView& room) {
        auto* lock = room.Object().GetComponent<ResearchableModule>();
        // Added on the first tap and reused afterwards, so repeated taps on a room report the same
        // lock.
        if (!lock) lock = &room.Object().AddComponent<ResearchableModule>();
        Layer().ShowResearchAreaOverlay(room, *lock);
        frames.Frame();
    }

    // The game's world runs the UI's tweens; the locked overlay fades with them.
    engine::TweenManager tweens{frames.loop};
    // Both members are gone before the base fixture's scene is, which is why TearDown has to stop
    // the fades first.
    engine::Subscription providedTweens = world.Services().Provide(tweens);
};

TEST_F(ModuleOverlaysTest, ABuildStartedGetsAConstructionOverlayThatTimesItAndGoesWhenItIsDone) {
    EXPECT_TRUE(Constructions().empty()) << "nothing is being built";
    ModuleView& laundry = Module("Laundry");
    ModuleController& room = *laundry.Module();
    // Money comes first, so that the price does not keep the build from starting.
    Money().SetValue(100000);
    laundry.OnTap();
    frames.Frame();
    ASSERT_TRUE(Tap("BuildButton")) << Errors();
    ASSERT_TRUE(room.IsUpgrading());
    frames.Frame();
    ASSERT_EQ(Constructions().size(), 1u);
    ConstructionOverlay& overlay = *Constructions().front();
    // 3723 s = 3600 + 2 * 60 + 3, hence "01:02:03". Setting the remainder directly spares the test
    // the real duration.
    room.UpgradeDurationRemain().SetValue(3723);
    frames.Frame();
    EXPECT_EQ(ElementNode(*overlay.Object().Find("Time"))->GetComponent<engine::Text>()->PlainText(),
              "01:02:03");
    EXPECT_EQ(ElementNode(*overlay.Object().Find("Title"))->GetComponent<engine::Text>()->PlainText(),
              "Laundry");
    // 26 h 3 min 4 s: from a full day on, a day field leads and the hours start over, 26 becoming
    // 1 day and 02.
    EXPECT_EQ(ConstructionOverlay::FormatRemaining(((24 + 2) * 60 + 3) * 60 + 4), "1:02:03:04");

    room.UpgradeDurationRemain().SetValue(0);
    frames.Frame();
    frames.Frame();
    EXPECT_TRUE(Constructions().empty()) << "done: the overlay removed itself";
    EXPECT_EQ(Errors(), "");
}

TEST_F(ModuleOverlaysTest, ALockedRoomsTapsShowOneOverlayPerKindForItsFiveSecondsWhichAreNotRestarted) {
    frames.Frame();
    // Counted before the first tap, to be compared at the end.
    const size_t screens = Modals().TypedStack().size();
    ModuleView& visiting = Module("VisitingRoom");
    TapLocked(visiting);
    ASSERT_EQ(Locked().size(), 1u) << Errors();
    InteractLockedResearchOverlay& overlay = *Locked().front();
    EXPECT_EQ(Read(overlay, "Title"), "Visiting room") << "the room's name";
    EXPECT_TRUE(Camera().HasTarget(visiting.Object())) << "the camera goes to the room";
    // 2 s lies between the end of the fade-in at 0.38 s and the start of the fade-out at 5.38 s,
    // so alpha is full.
    frames.RunFor(2, 0.1);
    EXPECT_FLOAT_EQ(Group(overlay).alpha, 1);
    EXPECT_TRUE(Group(overlay).interactable);

    TapLocked(visiting);
    EXPECT_EQ(Locked().size(), 1u) << "one overlay per kind";
    // The show runs 0.38 + 5 + 0.05 s from the first tap; a restarted one would still show.
    frames.RunFor(3.6, 0.1);
    // At least 5.6 s have passed since the first tap, more than the 5.43 s of a show; counted from
    // the second tap it would be about 3.6 s, with alpha still at 1.
    EXPECT_FLOAT_EQ(Group(overlay).alpha, 0) << "the second tap did not restart the show";
    EXPECT_FALSE(Group(overlay).interactable);
    EXPECT_FALSE(Group(overlay).blocksRaycasts);

    TapLocked(visiting);
    frames.RunFor(1, 0.1);
    EXPECT_FLOAT_EQ(Group(overlay).alpha, 1) << "a tap once it is gone shows it again";
    // Still one, and the same object: a faded overlay is kept and shown again rather than
    // replaced.
    EXPECT_EQ(Locked().size(), 1u);
    TapLocked(Module("Laundry"));
    EXPECT_EQ(Locked().size(), 2u) << "another kind, another overlay";

    // The first clinic has no bureau to lead to: its button only takes it down.
    overlay.OverlayClick();
    // No frame has run since the click, so the overlay goes down at once, without a fade.
    EXPECT_FLOAT_EQ(Group(overlay).alpha, 0);
    EXPECT_FALSE(Group(overlay).interactable);
    EXPECT_EQ(Modals().TypedStack().size(), screens) << "no screen opens";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
