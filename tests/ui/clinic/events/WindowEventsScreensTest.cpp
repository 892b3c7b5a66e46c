// A running real event's entry on the first clinic's HUD and the new-building pop-up over the clinic's
// scene, drawn in a window under Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with
// the committed pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/clinic/events/NewBuildingPopupModal.h"
#include "ui/clinic/events/NewBuildingUI.h"
#include "ui/clinic/events/PopupsFixture.h"
#include "ui/clinic/events/RealEventsFixture.h"

namespace bw {
namespace {

class WindowRealEventEntry : public test::RealEventsFixture {
protected:
    WindowRealEventEntry()
        : RealEventsFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the screens and compares them; false when the reference was written instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

class WindowNewBuildingPopup : public test::PopupsFixture {
protected:
    WindowNewBuildingPopup()
        : PopupsFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the clinic and the pop-up over it and compares them; false when the reference was written
    // instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        drawn->Camera().SetViewport(window->OutputSize());
        drawn->Draw(*window);
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowRealEventEntry, TheRunningEventsEntryMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    StartEvents(3 * Day + 3600);
    frames.RunFor(0.5);
    ASSERT_NE(Entry(), nullptr) << Errors();
    const bool wrote = !Matches("real_event_entry");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

TEST_F(WindowNewBuildingPopup, TheNewBuildingPopupMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Own("Laundry");
    auto* popup = Show<NewBuildingPopupModal>(Offer<NewBuildingUI>().GetData());
    ASSERT_NE(popup, nullptr) << Errors();
    frames.RunFor(2, 0.05);
    const bool wrote = !Matches("new_building_popup");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
