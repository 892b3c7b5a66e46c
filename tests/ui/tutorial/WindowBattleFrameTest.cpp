// The battle lessons' frame as the player sees it over the first clinic's HUD, drawn in a window under Xvfb
// and compared with the committed picture.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Template.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/RoomScreensFixture.h"

namespace bw {
namespace {

class WindowBattleFrame : public test::RoomScreensFixture {
protected:
    WindowBattleFrame()
        : RoomScreensFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}
};

TEST_F(WindowBattleFrame, TheBattleFrameMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    auto frameTemplate = assets.LoadTemplate("Game/Tutorial/BattleFrame");
    ASSERT_NE(frameTemplate, nullptr);
    engine::SceneObject* frame = frameTemplate->Instantiate(world, nullptr);
    ASSERT_NE(frame, nullptr);
    frames.Frame();
    auto* canvas = frame->GetComponent<engine::UiCanvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsShown());
    screen.ui.Update(0);
    window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
    screen.ui.Render(*window);
    const bool wrote = !test::MatchesReference(*window, "tutorial_battle_frame");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
