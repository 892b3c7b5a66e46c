// The shipped day's schedule screen over the first clinic as the player sees it, drawn in a window under
// Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed picture: the
// medicine round running at 10:15 heads the list in the active style, with the HUD's clock behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/clinic/schedule/ScheduleFixture.h"

namespace bw {
namespace {

class WindowScheduleScreen : public test::ScheduleFixture {
protected:
    WindowScheduleScreen()
        : ScheduleFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the screens and compares them; false when the reference was written instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowScheduleScreen, TheScheduleScreenMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Start("10:15");
    ASSERT_TRUE(Tap("Schedule"));
    frames.RunFor(0.5);
    ASSERT_NE(Screen(), nullptr) << Errors();
    const bool wrote = !Matches("schedule_screen");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
