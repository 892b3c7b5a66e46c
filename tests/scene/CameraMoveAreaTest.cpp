#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/world/WorldProjection.h"
#include "scene/CameraFixture.h"
#include "scene/CameraMoveArea.h"

namespace bw::test {
namespace {

// An area that keeps the view centre within x and z of -5 to 5.
class CameraMoveAreaTest : public CameraFixture {
protected:
    CameraMoveAreaTest() {
        area = &world.CreateObject("Area").AddComponent<CameraMoveArea>();
        area->camera = engine::Handle<CameraController>(camera);
        // Frames of 1/60 s, so that the smoothed frame time is one.
        frames.Frames(60);
    }
    ~CameraMoveAreaTest() override { world.Destroy(area->Object()); }

    glm::vec2 ScreenOf(glm::vec3 world) {
        return drawn.Camera().WorldToScreen(engine::WorldProjection::ToPlane(world));
    }
    glm::vec3 GroundUnder(glm::vec2 screen) {
        const glm::vec2 plane = drawn.Camera().ScreenToWorld(screen);
        return {plane.x, 0, plane.y};
    }

    CameraMoveArea* area = nullptr;
};

TEST_F(CameraMoveAreaTest, TheWheelZoomsAboutThePointerWithinItsSteps) {
    struct Case {
        float scroll;
        float size;
    };
    // One notch: 0.875; far notches are held to the factors 0.618034 and 1.618034, then to the range.
    for (const Case c :
         {Case{1, 7}, Case{-1, 9}, Case{10, 8 * 0.618034f}, Case{-10, 10}, Case{40, 8 * 0.618034f}}) {
        camera->SetSize(8);
        camera->SetPosition({0, 0, 0});
        camera->AddState({0, 0, 0});
        const glm::vec2 pointer{300, 300};
        const glm::vec3 under = GroundUnder(pointer);
        area->Scroll(pointer, c.scroll);
        EXPECT_NEAR(camera->Size(), c.size, 1e-4f) << c.scroll;
        EXPECT_LT(glm::distance(GroundUnder(pointer), under), 1e-3f) << "the point under the pointer stays";
        EXPECT_TRUE(camera->PreviousStates().empty()) << "the player's zoom forgets the saved states";
    }
}

TEST_F(CameraMoveAreaTest, ADragPansAndLeavesTheCameraCoastingWithinTheBounds) {
    const glm::vec2 start = ScreenOf({0, 0, 0});
    area->PointerDown(0, start);
    ASSERT_EQ(area->Fingers().size(), 1u);
    area->PointerMove(0, start + glm::vec2(-50, 0), {-50, 0});
    frames.Frame();
    EXPECT_NEAR(camera->Position().x, 1, 1e-3f) << "50 pixels left: the world follows the finger";
    EXPECT_GT(area->Velocity().x, 50) << "one unit in a frame of 1/60 s";
    area->PointerUp(0);
    frames.Frame();
    const float coasted = camera->Position().x;
    EXPECT_GT(coasted, 1.5f) << "the pan goes on after the release";
    for (int i = 0; i < 120; ++i) frames.Frame();
    EXPECT_LT(glm::dot(area->Velocity(), area->Velocity()), 0.01f) << "and dies down";
    EXPECT_LE(camera->Position().x, 5.0f) << "kept in the bounds";

    // A finger held still for a frame before it lifts leaves no inertia.
    camera->SetPosition({0, 0, 0});
    area->PointerDown(0, start);
    area->PointerMove(0, start + glm::vec2(0, 50), {0, 50});
    frames.Frame();
    frames.Frame();
    area->PointerUp(0);
    const glm::vec3 held = camera->Position();
    frames.Frame();
    EXPECT_EQ(camera->Position(), held);

    // Far beyond the bounds the camera is put back at their edge, at its height.
    camera->SetPosition({40, 0.5f, -40});
    area->ClampCamera();
    EXPECT_EQ(camera->Position(), glm::vec3(5, 0.5f, -5));
    area->PointerDown(0, ScreenOf({300, 0, 0}));
    EXPECT_TRUE(area->Fingers().empty()) << "a press far off the area";
}

TEST_F(CameraMoveAreaTest, FingersMovingApartZoomInAboutTheirMiddle) {
    const glm::vec2 left = ScreenOf({-1, 0, 1});
    const glm::vec2 right = ScreenOf({1, 0, 1});
    const glm::vec3 middle{0, 0, 1};
    area->PointerDown(1, left);
    area->PointerDown(2, right);
    area->PointerMove(1, left + glm::vec2(-10, 0), {-10, 0});
    area->PointerMove(2, right + glm::vec2(10, 0), {10, 0});
    const glm::vec2 before = ScreenOf(middle);
    frames.Frame();
    EXPECT_NEAR(camera->Size(), 8 * (1 - 0.2f / 1.2f), 1e-3f) << "zoomed in";
    EXPECT_LT(glm::distance(ScreenOf(middle), before), 0.05f) << "the middle stays under the fingers' middle";
    area->PointerUp(1);
    area->PointerUp(2);
    const glm::vec3 pinched = camera->Position();
    frames.Frame();
    EXPECT_EQ(camera->Position(), pinched) << "the fingers' movements cancel: no pan is left";
    area->PointerDown(1, left);
    area->PointerUp(7);
    EXPECT_TRUE(area->Fingers().empty()) << "a release of no known finger lifts them all";
}

TEST_F(CameraMoveAreaTest, FingersAtTheirOwnCentreTellNothingOfThePinch) {
    // Both fingers on one point: each is at the centre, so the pinch adds nothing and the size stays finite.
    const glm::vec2 at = ScreenOf({1, 0, 1});
    area->PointerDown(1, at);
    area->PointerDown(2, at);
    area->PointerMove(1, at + glm::vec2(10, 0), {10, 0});
    area->PointerMove(2, at + glm::vec2(10, 0), {10, 0});
    frames.Frame();
    EXPECT_TRUE(std::isfinite(camera->Size()));
    EXPECT_FLOAT_EQ(camera->Size(), 8);
    EXPECT_TRUE(std::isfinite(camera->Position().x) && std::isfinite(camera->Position().z));
}

TEST_F(CameraMoveAreaTest, ALiftedDragCoastsByItsLastMoveAndSlowsByTheFrameTime) {
    struct Case {
        const char* name;
        double frame;  // the frame time the drag and the coasting run at
        float pixels;  // the last move before the lift
    };
    // 50 pixels a unit: a move of one unit in a frame of 1/60 s is a speed of 60; a frame longer than
    // 0.0625 s counts as 0.0625; a move of 1/128 of a pixel is too slow to coast.
    for (const Case& c : {Case{"one frame of 1/60 s", 1.0 / 60, -50}, Case{"long frames", 0.1, -50},
                          Case{"still", 1.0 / 60, -0.0078125f}}) {
        for (int i = 0; i < 120; ++i) frames.Frame(c.frame);  // the smoothed frame time settles
        camera->SetPosition({0, 0, 0});
        const glm::vec2 start = ScreenOf({0, 0, 0});
        area->PointerDown(0, start);
        area->PointerMove(0, start + glm::vec2(c.pixels, 0), {c.pixels, 0});
        frames.Frame(c.frame);
        const float move = -c.pixels / 50;
        const float speed = move / static_cast<float>(std::min(c.frame, 0.0625));
        EXPECT_NEAR(area->Velocity().x, speed, std::abs(speed) * 1e-3f) << c.name;
        area->PointerUp(0);
        const float before = camera->Position().x;
        frames.Frame(c.frame);
        const auto dt = static_cast<float>(c.frame);
        if (speed * speed <= CameraMoveArea::StillSpeed) {
            EXPECT_EQ(camera->Position().x, before) << c.name << ": no coasting";
        } else {
            EXPECT_NEAR(camera->Position().x - before, speed * dt, 1e-3f) << c.name;
            EXPECT_NEAR(area->Velocity().x, speed * (1 - CameraMoveArea::Damping * dt),
                        std::abs(speed) * 1e-3f)
                << c.name;
        }
        for (int i = 0; i < 240; ++i) frames.Frame(c.frame);
    }
}

}  // namespace
}  // namespace bw::test
