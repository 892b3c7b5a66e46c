// The shipped research screens over the first clinic as the player sees them, drawn in a window under Xvfb
// (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures: the
// research screen, the talents tree, and the areas screen with its research running.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/clinic/ResearchFixture.h"

namespace bw {
namespace {

class WindowResearchScreens : public test::ResearchFixture {
protected:
    WindowResearchScreens()
        : ResearchFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowResearchScreens, TheResearchScreensMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    OpenResearch();
    frames.RunFor(0.5);
    bool wrote = !Matches("research_screen");
    ASSERT_TRUE(TapAt(*Card("Talents"), "Open"));
    frames.RunFor(0.5);
    ASSERT_NE(Top<TalentsResearchModal>(), nullptr);
    wrote |= !Matches("research_talents_tree");
    ASSERT_TRUE(TapAt(*Top<TalentsResearchModal>(), "Panel/CloseButton"));
    frames.RunFor(0.5);
    ASSERT_TRUE(TapAt(*Card("Areas"), "Open"));
    frames.RunFor(0.5);
    ResearchAreasModal* areas = Top<ResearchAreasModal>();
    ASSERT_NE(areas, nullptr);
    ASSERT_TRUE(TapAt(*areas->Cards().begin()->second, "Start"));
    Leave("FamilyVisits", 600);
    wrote |= !Matches("research_areas_screen");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
