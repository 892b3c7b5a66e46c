// The shipped staff screen over the first clinic as the player sees it, drawn in a window under Xvfb (the
// CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures: as opened, and
// after a hire.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/clinic/StaffFixture.h"

namespace bw {
namespace {

class WindowStaffScreen : public test::StaffFixture {
protected:
    WindowStaffScreen() : StaffFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the screens and compares them; false when the reference was written instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowStaffScreen, TheStaffScreenMatchesTheCommittedImagesBeforeAndAfterAHire) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Start();
    Param(ParamIds::MoneySoft()).SetValue(100);
    ASSERT_TRUE(Tap("Staff"));
    frames.RunFor(0.5);
    bool wrote = !Matches("staff_screen");
    ASSERT_TRUE(TapPart(*Card("Builder"), "Hire"));
    frames.RunFor(0.5);
    wrote |= !Matches("staff_screen_hired");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
