// The unit summary and the special units collection as the player sees them, drawn in a window under Xvfb
// (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures: a tapped
// patient of the first clinic framed above its summary, and the collection opened from it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/units/UnitScreensFixture.h"

namespace bw {
namespace {

class WindowUnitScreens : public test::UnitScreensFixture {
protected:
    WindowUnitScreens() : UnitScreensFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {
        if (window) drawn->Camera().SetViewport(window->OutputSize());
    }

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        drawn->Camera().SetViewport(window->OutputSize());
        drawn->Draw(*window);
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowUnitScreens, TheSummaryAndTheCollectionMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    // The patients' looks and traits are drawn from the shared random numbers.
    engine::Random::Seed(5);
    Profiles({"Insomnia"});
    std::vector<UnitView*> patients;
    // Admitted as the gate admits them, so that their kind counts as met.
    for (int i = 0; i < 2; ++i) patients.push_back(Admit("Guest", false));
    for (UnitView* patient : patients) {
        ASSERT_NE(patient, nullptr) << Errors();
        Units().Persist(*patient->Unit());
    }
    frames.RunFor(1);

    TapBody(*patients[0]);
    ASSERT_NE(Summary(), nullptr) << Errors();
    frames.RunFor(3);
    bool wrote = !Matches("unit_summary");

    ASSERT_TRUE(Tap("Collection"));
    frames.RunFor(1);
    ASSERT_NE(Top<UnitsSpecialModal>(), nullptr) << Errors();
    wrote |= !Matches("rare_units_collection");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
