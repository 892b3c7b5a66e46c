/*
 * Moves the location's camera by focusing, following and freeing it, and checks where it ends up.
 * Each test starts with a room that declares its bounds; the camera fits these bounds at a point
 * of the screen. A focus saves the view it left, and freeing takes saved views back one at a time.
 * Movement happens only as frames run, so the tests run frames until the camera stands still
 * before they compare.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "scene/CameraFixture.h"
#include "scene/IBounded.h"

namespace bw::test {
namespace {

// A target that declares a box of the given half size around its object.
class Box final : public engine::Component, public IBounded {
public:
    // Half sizes around the object's own origin, so the box moves along with the object.
    glm::vec3 extents{1.0f};
    engine::Bounds LocalBounds() const override { return {glm::vec3(0.0f), extents}; }
};

// A room of half size (2, 0.5, 1.5) at (6, 0, 4) to look at.
class CameraControllerTest : public CameraFixture {
protected:
    // The base has already built the world and the camera. The closing frame gives both objects
    // one update before a test begins.
    CameraControllerTest() {
        engine::SceneObject& target = world.CreateObject("Room");
        target.GetTransform().SetPosition({6, 0, 4});
        room = &target;
        target.AddComponent<Box>().extents = {2, 0.5f, 1.5f};
        frames.Frame();
    }
    // The base's members are still alive here, and its destructor then runs one more frame, by
    // which the room's destruction is already asked for.
    ~CameraControllerTest() override { world.Destroy(*room); }

    // How far the room's centre is from the ground under a viewport point.
    float RoomOffFrom(glm::vec2 viewportPoint) const {
        // Zero when the room's centre appears exactly at that viewport point.
        return glm::distance(camera->GroundAt(viewportPoint), RoomCentre);
    }
    // Frames until the camera stands still (or `limit` frames).
    void Settle(int limit = 600) {
        // One frame without change in both position and size counts as standing still, so a camera
        // that has not begun to move ends the wait too. Reaching the limit is no failure here; the
        // checks that follow have to notice it.
        for (int i = 0; i < limit; ++i) {
            const glm::vec3 before = camera->Position();
            const float size = camera->Size();
            frames.Frame();
            if (glm::distance(before, camera->Position()) < 1e-5f && std::abs(size - camera->Size()) < 1e-5f)
                return;
        }
    }

    static constexpr glm::vec3 RoomCentre{6, 0, 4};
    static constexpr glm::vec3 Start{0, 0, 0};

    engine::SceneObject* room = nullptr;
};

TEST_F(CameraControllerTest, TheControllerDrivesTheWorldCameraWithinItsRange) {
    EXPECT_EQ(&camera->Camera(), &drawn.Camera()) << "the drawn world's camera";
    EXPECT_FLOAT_EQ(camera->Size(), 8) << "the scene's size";
    EXPECT_FLOAT_EQ(camera->SizeDefault(), 8);
    struct Case {
        float asked;
        float size;
    };
    // The range is 2 to 10: 5 passes unchanged, 0.5 and -3 become 2, and 40 becomes 10.
    for (const Case c : {Case{5, 5}, Case{0.5f, 2}, Case{40, 10}, Case{-3, 2}}) {
        // Gives every case a saved state, so that the list being empty afterwards means the zoom
        // cleared it.
        camera->AddState(Start);
        camera->SetSize(c.asked);
        EXPECT_FLOAT_EQ(camera->Size(), c.size) << c.asked;
        EXPECT_TRUE(camera->PreviousStates().empty()) << "a zoom forgets the saved states";
    }
    camera->SetPosition({3, 0, -2});
    EXPECT_EQ(drawn.Camera().Center(), glm::vec2(3, -2)) << "the plane through the camera's position";
    // The camera itself stands at size 2 after the last case, so the 8 found below cannot be its
    // current size.
    camera->ResetState({1, 0, 1});
    ASSERT_EQ(camera->PreviousStates().size(), 1u);
    EXPECT_FLOAT_EQ(camera->PreviousStates()[0].size, 8) << "the default size";
    camera->AddState({2, 0, 2}, 4);
    // Replaces the whole list, which held two states by now, with this one.
    camera->SetState({5, 0, 5}, 3);
    ASSERT_EQ(camera->PreviousStates().size(), 1u);
    EXPECT_FLOAT_EQ(camera->PreviousStates()[0].size, 3);
}

TEST_F(CameraControllerTest, AFocusFitsTheTargetAtTheScreenPointAndEndsOnce) {
    struct Case {
        const char* name;
        // Left empty, the target goes to the middle of the screen.
        std::optional<glm::vec2> screenCenter;
        float scaleRatio;
        glm::vec2 onScreen;
        // Twice the length of the extents times the ratio, held to the range: 0.6 gives 3.06,
        // while 100 would give about 510 and ends at 10.
        float size;
    };
    // The room's box has extents of length sqrt(4 + 0.25 + 2.25) = 2.55.
    const std::vector<Case> cases = {
        {"centred", std::nullopt, 1, {0.5f, 0.5f}, 2 * 2.5495098f},
        {"below the middle, a little closer", glm::vec2(0.5f, 0.3f), 0.6f, {0.5f, 0.3f}, 1.2f * 2.5495098f},
        {"above the middle", glm::vec2(0.5f, 0.7f), 1, {0.5f, 0.7f}, 2 * 2.5495098f},
        {"a ratio of 0 goes to the closest size", glm::vec2(0.5f, 0.5f), 0, {0.5f, 0.5f}, 2},
        {"a large ratio goes to the farthest", glm::vec2(0.3f, 0.5f), 100, {0.3f, 0.5f}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets go of the previous case's target, so each case starts from the same place and size
        // with nothing held.
        camera->SetFree(false, false);
        camera->SetPosition(Start);
        camera->SetSize(8);
        int ended = 0;
        camera->SetTarget(*room, c.screenCenter, c.scaleRatio, [&] { ++ended; });
        EXPECT_TRUE(camera->HasTarget(*room));
        Settle();
        // Extra frames after arrival, in which a second call of the callback would show.
        frames.Frames(30);
        EXPECT_EQ(ended, 1) << "once, on arrival";
        // A focus ends within sqrt(0.1) of its goal, the size as far along.
        EXPECT_NEAR(camera->Size(), c.size, 0.3f);
        EXPECT_LT(RoomOffFrom(c.onScreen), 0.4f);
    }
}

TEST_F(CameraControllerTest, SavedStatesComeBackWhenTheCameraIsFreed) {
    camera->SetPosition(Start);
    camera->SetTarget(*room, std::nullopt, 1);
    // Few enough to leave the camera on its way, so the next focus takes over in the middle of a
    // move.
    frames.Frames(5);
    camera->SetTarget(*room, glm::vec2(0.5f, 0.7f), 1);
    ASSERT_EQ(camera->PreviousStates().size(), 1u) << "a second focus saves nothing more";
    Settle();
    camera->SetFree(true);
    EXPECT_FALSE(camera->HasTarget(*room));
    Settle();
    // Compared exactly, unlike a focus: the way back must finish on the saved values themselves.
    EXPECT_EQ(camera->Position(), Start) << "back where it was before the first focus, exactly";
    EXPECT_FLOAT_EQ(camera->Size(), 8);

    // Two saved states: freeing without moving takes one, and the targets stay until none is left.
    camera->AddState({9, 0, 9}, 3);
    // No target is held at this point, so this focus saves the current view on top of the state
    // just added.
    camera->SetTarget(*room, std::nullopt, 1);
    ASSERT_EQ(camera->PreviousStates().size(), 2u);
    Settle();
    const glm::vec3 focused = camera->Position();
    camera->SetFree(false);
    EXPECT_TRUE(camera->HasTarget(*room)) << "one saved state is left";
    frames.Frames(10);
    EXPECT_LT(glm::distance(camera->Position(), focused), 1e-4f) << "popped without moving";
    // Takes the last saved state, and with it the target goes.
    camera->SetFree(false);
    EXPECT_FALSE(camera->HasTarget(*room));
    EXPECT_TRUE(camera->PreviousStates().empty());

    // The player's zoom during a focus forgets the saved state: freeing cannot go back.
    camera->SetTarget(*room, std::nullopt, 1);
    frames.Frames(3);
    // Clears the state that the focus saved three frames ago, which leaves the freeing below
    // nothing to return to.
    camera->SetSize(6);
    camera->SetFree(true);
    const glm::vec3 left = camera->Position();
    frames.Frames(30);
    EXPECT_LT(glm::distance(camera->Position(), left), 1e-4f);
    EXPECT_FALSE(camera->HasTarget(*room));

    // A state whose size the range no longer allows is still reached, and its size set exactly.
    camera->SetPosition(Start);
    // A saved state keeps its size of 14, whereas SetSize would have cut it to 10.
    camera->AddState({1, 0, 1}, 14);
    camera->SetFree(true);
    Settle();
    EXPECT_EQ(camera->Position(), glm::vec3(1, 0, 1));
    EXPECT_FLOAT_EQ(camera->Size(), 14);
}

TEST_F(CameraControllerTest, FollowingKeepsAMovingTargetInViewUntilFreed) {
    int ended = 0;
    camera->SetFollow(true);
    camera->SetTarget(*room, std::nullopt, 1, [&] { ++ended; });
    Settle();
    // The room jumps almost 11 units, and no new target is set: only the follow can bring the
    // camera there.
    room->GetTransform().SetPosition({-4, 0, 8});
    Settle();
    const glm::vec2 centre = drawn.Camera().Center();
    EXPECT_NEAR(centre.x, -4, 0.05f);
    // The camera's centre is a point on the ground, so its y is the world's z.
    EXPECT_NEAR(centre.y, 8, 0.05f);
    EXPECT_EQ(ended, 0) << "a follow never ends by itself";
    // Freeing also ends the follow mode, and without the move flag the camera stays where it is.
    camera->SetFree(false);
    EXPECT_FALSE(camera->IsFollow());
    room->GetTransform().SetPosition({6, 0, 4});
    frames.Frames(30);
    EXPECT_NEAR(drawn.Camera().Center().x, -4, 0.05f) << "freed: it stays";
}

TEST_F(CameraControllerTest, MovesRunOnRealTimeAndWaitForATargetWithoutBounds) {
    // With a scale of 0 the game's time stands still, so movement can come only from unscaled
    // time.
    frames.loop.GetTime().SetTimeScale(0);
    camera->SetPosition(Start);
    camera->SetTarget(*room, std::nullopt, 1);
    Settle();
    EXPECT_LT(RoomOffFrom({0.5f, 0.5f}), 0.4f) << "the game's pause does not stop the camera";
    // Brings the camera back to the start, which the wait for the empty object is measured
    // against.
    camera->SetFree(true);
    Settle();
    frames.loop.GetTime().SetTimeScale(1);

    // Has no component that declares bounds, so there is no size to work out for it.
    engine::SceneObject& empty = world.CreateObject("Empty");
    empty.GetTransform().SetPosition({-6, 0, -6});
    camera->SetTarget(empty, std::nullopt, 1);
    frames.Frames(30);
    EXPECT_EQ(camera->Position(), Start) << "nothing to fit: it waits";
    // Lets go of the object before it is destroyed.
    camera->SetFree(false);
    world.Destroy(empty);
}

}  // namespace
}  // namespace bw::test
