#include <gtest/gtest.h>

#include <cstdlib>

#include "WidgetScreen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEventSystem.h"
#include "support/ReferenceImage.h"

using namespace bw::engine;
using bw::engine::test::WidgetScreen;

// Runs under Xvfb (the CTest case "ui.reference_image_under_xvfb"); skipped where there is no display.
TEST(WindowReferenceImage, EveryWidgetKindMatchesTheCommittedImage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    auto renderer = bw::test::ReferenceWindow(WidgetScreen::Size);
    ASSERT_TRUE(renderer);
    ASSERT_EQ(renderer->OutputSize(), WidgetScreen::Size);
    WidgetScreen screen(*renderer);
    // A scrolled list and a pressed toggle state, so that the picture shows more than the defaults.
    screen.list->SetVerticalNormalizedPosition(0.5f);
    screen.root->Update(0);

    renderer->BeginFrame(Color::Black());
    screen.root->Render(*renderer);
    if (!bw::test::MatchesReference(*renderer, "widgets")) GTEST_SKIP() << "wrote the reference image";
}

TEST(UiDriver, ClicksDragsAndReadsTheWidgetScreenHeadless) {
    NullRenderer renderer(WidgetScreen::Size);
    WidgetScreen screen(renderer);
    ScriptedInputSource script;
    Input input(script);
    UiEventSystem events(*screen.root, input);
    UiDriver driver(*screen.root, input, script);

    EXPECT_EQ(driver.ReadText("Title"), "Ward 3 earns 120  a day");
    EXPECT_EQ(driver.FindAll<Button>().size(), 2u);
    ASSERT_EQ(driver.Find<Button>("PlayButton"), screen.play);
    EXPECT_TRUE(driver.Click("PlayButton"));
    EXPECT_TRUE(driver.Click("PlayButton"));
    EXPECT_EQ(driver.ReadText("Counter"), "Clicks: 2");
    EXPECT_TRUE(driver.Click("LockedButton"));
    EXPECT_EQ(screen.lockedClicks, 0);
    EXPECT_EQ(screen.locked->CurrentState(), SelectionState::Disabled);

    EXPECT_TRUE(screen.sound->IsOn());
    driver.Click("SoundToggle");
    EXPECT_FALSE(screen.sound->IsOn());

    driver.Drag("VolumeSlider", {150, 0});
    EXPECT_FLOAT_EQ(screen.volume->Value(), 10);
    EXPECT_EQ(driver.ReadText("VolumeValue"), "10/10");

    // The list starts at the top; a drag upwards scrolls towards its end and never clicks a row.
    EXPECT_FLOAT_EQ(screen.list->NormalizedPosition().y, 1);
    driver.Drag("List", {0, -2000});
    EXPECT_FLOAT_EQ(screen.list->NormalizedPosition().y, 0);
    EXPECT_EQ(driver.ReadText("Row8Label"), "Patient 8");

    renderer.BeginFrame(Color::Black());
    screen.root->Render(renderer);
    EXPECT_GT(renderer.DrawCount(), 30);
}
