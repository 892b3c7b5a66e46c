#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/debug/DebugOverlay.h"
#include "sdk/debug/KorvenitGameplayTestSuite.h"
#include "support/LoopFixture.h"
#include "support/ReferenceImage.h"

namespace bw {
namespace {

const std::filesystem::path Reference =
    std::filesystem::path(BW_TEST_FIXTURES_DIR) / "sdk" / "debug_panel_reference.png";

// Runs under Xvfb (the CTest case "ui.reference_image_under_xvfb"); skipped where there is no display.
TEST(WindowDebugPanel, TheOpenPanelMatchesTheCommittedImage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    engine::SdlRendererOptions options;
    options.windowSize = {450, 800};
    options.software = true;
    options.highDpi = false;
    options.resizable = false;
    auto renderer = engine::SdlRenderer::CreateWindowed(options);
    ASSERT_TRUE(renderer);
    auto overlay = engine::DebugOverlay::Create(*renderer);
    ASSERT_TRUE(overlay);
    // The pointer rests in a corner that nothing of the panel covers, so no button shows hovered.
    SDL_WarpMouseInWindow(renderer->Window(), 1, 790);

    test::LoopFixture frames;
    engine::ScriptedInputSource script;
    engine::Input input(script);
    engine::World world(frames.loop);
    auto providedInput = world.Services().Provide(input);
    auto providedOverlay = world.Services().Provide(*overlay);
    auto& suite = world.CreateObject("Suite").AddComponent<KorvenitGameplayTestSuite>();
    for (const char* title : {"Soft money +1000", "Hard money +100"}) suite.AddButton("Money", title, [] {});
    suite.AddButton("Time", "Pause the game", [] {});
    suite.AddButton("Saves", "Save now", [] {});
    engine::Log::Error("The ward's door is stuck");

    // The space key opens the panel; ImGui lays its windows out over the first frames.
    script.KeyDown(engine::Key::Space).NextFrame();
    const auto actual = std::filesystem::path(BW_BINARY_DIR) / "debug_panel_actual.png";
    for (int frame = 0; frame < 4; ++frame) {
        input.Update();
        frames.Frame();
        renderer->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        overlay->Render();
        if (frame == 3) {
            ASSERT_TRUE(renderer->CaptureFrame(actual));
        }
        renderer->Present();
    }
    ASSERT_TRUE(suite.ButtonsPopup().IsShown());
    ASSERT_TRUE(suite.Notification().active);
    if (test::UpdateReferenceImage(actual, Reference))
        GTEST_SKIP() << "wrote the reference image " << Reference;
    test::ExpectSameImage(actual, Reference);
}

}  // namespace
}  // namespace bw
