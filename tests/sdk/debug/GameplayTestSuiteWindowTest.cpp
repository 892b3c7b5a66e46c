#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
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

// The suite in a world drawn into a window of the phone's size through the ImGui overlay. Runs under Xvfb
// (the CTest case "ui.reference_image_under_xvfb"); skipped where there is no display.
class WindowDebugPanel : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run through xvfb-run)";
        engine::SdlRendererOptions options;
        options.windowSize = {450, 800};
        options.software = true;
        options.highDpi = false;
        options.resizable = false;
        renderer = engine::SdlRenderer::CreateWindowed(options);
        ASSERT_TRUE(renderer);
        overlay = engine::DebugOverlay::Create(*renderer);
        ASSERT_TRUE(overlay);
        // The pointer rests in a corner that nothing of the panel covers, so no button shows hovered.
        SDL_WarpMouseInWindow(renderer->Window(), 1, 790);
        world = std::make_unique<engine::World>(frames.loop);
        providedInput = world->Services().Provide(input);
        providedOverlay = world->Services().Provide(*overlay);
        suite = &world->CreateObject("Suite").AddComponent<KorvenitGameplayTestSuite>();
        for (const char* title : {"Soft money +1000", "Hard money +100"})
            suite->AddButton("Money", title, [] {});
        suite->AddButton("Time", "Pause the game", [] {});
        suite->AddButton("Saves", "Save now", [] {});
    }
    void TearDown() override {
        world.reset();
        overlay.reset();
    }

    // Runs and draws `count` frames (ImGui lays its windows out over the first ones) and saves the last.
    std::filesystem::path Draw(int count, const std::string& name) {
        const auto file = std::filesystem::path(BW_BINARY_DIR) / (name + "_actual.png");
        for (int frame = 0; frame < count; ++frame) {
            input.Update();
            frames.Frame();
            renderer->BeginFrame(engine::Color::FromBytes(24, 28, 44));
            overlay->Render();
            if (frame == count - 1) {
                EXPECT_TRUE(renderer->CaptureFrame(file));
            }
            renderer->Present();
        }
        return file;
    }
    void ExpectReference(const std::filesystem::path& actual, const std::string& name) {
        const auto reference =
            std::filesystem::path(BW_TEST_FIXTURES_DIR) / "sdk" / (name + "_reference.png");
        if (test::UpdateReferenceImage(actual, reference))
            GTEST_SKIP() << "wrote the reference image " << reference;
        test::ExpectSameImage(actual, reference);
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::DebugOverlay> overlay;
    test::LoopFixture frames;
    engine::ScriptedInputSource script;
    engine::Input input{script};
    std::unique_ptr<engine::World> world;
    engine::Subscription providedInput;
    engine::Subscription providedOverlay;
    KorvenitGameplayTestSuite* suite = nullptr;
};

TEST_F(WindowDebugPanel, TheOpenPanelMatchesTheCommittedImage) {
    engine::Log::Error("The ward's door is stuck");
    // The space key opens the panel on its cheat tabs; the error shows the notification over it.
    script.KeyDown(engine::Key::Space).NextFrame();
    const auto actual = Draw(4, "debug_panel");
    ASSERT_TRUE(suite->ButtonsPopup().IsShown());
    ASSERT_TRUE(suite->Notification().active);
    ExpectReference(actual, "debug_panel");
}

TEST_F(WindowDebugPanel, TheConsoleShowsItsColouredLinesAndTheDetailOfAPressedOne) {
    engine::Log::Info("Ward 3 opened");
    engine::Log::Warning("The kitchen runs low on food");
    engine::Log::Error("The ward's door is stuck");
    suite->ShowPopup();
    Draw(1, "debug_console");
    auto& popup = suite->ButtonsPopup();
    popup.ShowConsole();
    popup.SwitchFpsCounter();
    ASSERT_EQ(popup.ConsolePanel().LogItems().Shown().size(), 3u);
    // A pressed line's detail, with a stack of its own: the real ones change from build to build.
    const LogMessage warning{"The kitchen runs low on food", "at Kitchen::Serve\nat Ward::Update\n",
                             LogType::Warning};
    popup.ConsolePanel().OpenLogInfo(warning, LogTypeColor(warning.type));
    // The frame rate varies from run to run: the picture is taken without it.
    popup.SwitchFpsCounter();
    const auto actual = Draw(4, "debug_console");
    EXPECT_FALSE(suite->Notification().active);
    ExpectReference(actual, "debug_console");
}

}  // namespace
}  // namespace bw
