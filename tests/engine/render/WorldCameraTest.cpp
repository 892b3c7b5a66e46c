/*
 * Checks the arithmetic of a camera that maps world units, with y up, to screen pixels, with y
 * down. Most tests start from MakeCamera and work out pixels by hand from its centre and zoom.
 * Panning and zooming are checked by remembering the world point under a pixel and asking where it
 * lies afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/WorldCamera.h"

using namespace bw::engine;

namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// At 20 pixels per unit the 400 by 800 viewport shows 20 by 40 units, from x 0 to 20 and y -15 to
// 25.
WorldCamera MakeCamera() {
    WorldCamera camera;
    camera.SetViewport({400, 800});
    camera.SetCenter({10, 5});
    camera.SetZoom(20);
    return camera;
}

}  // namespace

TEST(WorldCamera, ConvertsBetweenWorldAndScreen) {
    const WorldCamera camera = MakeCamera();
    struct Case {
        glm::vec2 world, screen;
    };
    const Case cases[] = {
        {{10, 5}, {200, 400}},  // centre of the view
        {{11, 5}, {220, 400}},  // world x right
        {{10, 6}, {200, 380}},  // world y up the screen
        {{0, 25}, {0, 0}},      // top left corner
    };
    for (const auto& c : cases) {
        ExpectNear(camera.WorldToScreen(c.world), c.screen);
        ExpectNear(camera.ScreenToWorld(c.screen), c.world);
    }
    // The orthographic size is half the visible height: 800 / 2 / 20 = 20.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 20);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    const RectF visible = camera.VisibleWorld();
    EXPECT_FLOAT_EQ(visible.XMin(), 0);
    EXPECT_FLOAT_EQ(visible.YMax(), 25);
}

TEST(WorldCamera, PanFollowsTheFingerAndZoomKeepsThePointUnderIt) {
    WorldCamera camera = MakeCamera();
    const glm::vec2 grabbed = camera.ScreenToWorld({100, 100});
    camera.Pan({30, -40});
    // The grabbed point moves with the finger, from (100, 100) by (30, -40).
    ExpectNear(camera.WorldToScreen(grabbed), {130, 60});

    const glm::vec2 pinch{300, 650};
    const glm::vec2 under = camera.ScreenToWorld(pinch);
    camera.ZoomAt(pinch, 2);
    EXPECT_FLOAT_EQ(camera.Zoom(), 40);
    ExpectNear(camera.WorldToScreen(under), pinch);

    camera.SetZoomLimits(5, 50);
    // 40 * 10 = 400 is cut to the limit of 50, and the pinched point must hold still for the zoom
    // really reached.
    camera.ZoomAt(pinch, 10);
    EXPECT_FLOAT_EQ(camera.Zoom(), 50);
    ExpectNear(camera.WorldToScreen(under), pinch);
    // This size would need a zoom of 800 / 2 / 1000 = 0.4, which is raised to the lower limit of
    // 5.
    camera.SetOrthographicSize(1000);
    EXPECT_FLOAT_EQ(camera.Zoom(), 5);
}

TEST(WorldCamera, APixelRectMovesTheViewIntoPartOfTheScreen) {
    WorldCamera camera = MakeCamera();
    // A 300-pixel panel at the bottom: the world is drawn above it.
    camera.SetPixelRect({0, 0, 400, 500});
    ExpectNear(camera.WorldToScreen({10, 5}), {200, 250});
    ExpectNear(camera.ScreenToWorld({200, 250}), {10, 5});
    camera.SetPixelRect({50, 100, 300, 500});
    // The centre now falls in the middle of the rect: 50 + 300 / 2 = 200 and 100 + 500 / 2 = 350.
    ExpectNear(camera.WorldToScreen({10, 5}), {200, 350});
    EXPECT_EQ(camera.PixelRect(), (RectF{50, 100, 300, 500}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.6f);
}
