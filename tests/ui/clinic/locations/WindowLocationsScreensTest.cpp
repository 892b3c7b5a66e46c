// The shipped locations map, the totals over the clinics and the open-location offer as the player sees
// them, drawn in a window under Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with
// the committed pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/clinic/locations/LocationsScreensFixture.h"
#include "ui/clinic/locations/OpenNewLocationModal.h"

namespace bw {
namespace {

class WindowLocationsScreens : public test::LocationsScreensFixture {
protected:
    WindowLocationsScreens()
        : LocationsScreensFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the screens and compares them; false when the reference was written instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

// The map with the town owned and current and the sanatorium ready to open, the totals over both once
// it is owned, and the offer to open it in the location-open mode.
TEST_F(WindowLocationsScreens, TheMapTheTotalsAndTheOpenLocationOfferMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Start(1);
    Exits("TownClinic").SetValue(150);
    OpenMap();
    frames.RunFor(0.5);
    bool wrote = !Matches("locations_map");
    ASSERT_TRUE(TapPart(*Card("HillsideSanatorium"), "Travel"));
    ASSERT_TRUE(TapPart(*Screen<LocationsModal>(), "Panel/Reformed"));
    frames.RunFor(0.5);
    wrote |= !Matches("locations_reformed_all");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

// In the classic mode: the sanatorium locked, with what opens it, then owned while the player stays in the
// town, with its travel button, its discharged patients and its absence window.
TEST_F(WindowLocationsScreens, TheLockedAndTheOwnedCardsMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Start(0);
    Exits("TownClinic").SetValue(40);
    OpenMap();
    frames.RunFor(0.5);
    bool wrote = !Matches("locations_map_locked");
    locationsController->Own(Id("HillsideSanatorium"));
    Exits("HillsideSanatorium").SetValue(12);
    frames.RunFor(0.5);
    wrote |= !Matches("locations_map_owned");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

TEST_F(WindowLocationsScreens, TheOpenLocationOfferMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    Start(1);
    UseScreens(R"([{"name": "HUD", "types": [{"name": "Locations", "typePriority": 1, "typeMinInterval": 0,
        "offers": [{"name": "OpenHillsideSanatorium", "offerPriority": 1, "offerMinInterval": 0,
                    "offer24HCapping": 0, "status": true}]}]}])");
    Exits("TownClinic").SetValue(150);
    Idle(31);
    ASSERT_NE(Screen<OpenNewLocationModal>(), nullptr) << Errors();
    frames.RunFor(0.5);
    const bool wrote = !Matches("open_location_offer");
    // Closed while the test's analytics still listen: its "Closed" report goes out as the screen ends.
    Screen<OpenNewLocationModal>()->Object().GetComponent<IModal>()->Hide();
    Idle(1);
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
