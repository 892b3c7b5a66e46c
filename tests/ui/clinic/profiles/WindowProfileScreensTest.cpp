// The profiles list with each look of its plain cards and a profile's reward screen, with the shipped texts,
// drawn in a window under Xvfb and compared with the committed pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ReferenceImage.h"
#include "ui/clinic/profiles/ProfileOffersFixture.h"
#include "ui/clinic/profiles/ProfilesModal.h"

namespace bw {
namespace {

class WindowProfileScreens : public test::ProfileOffersFixture {
protected:
    WindowProfileScreens()
        : ProfileOffersFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr, 0) {}

    static std::string ShippedTexts() {
        std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

// Insomnia available (the owned look), Anxiety in research with its room built and its first trait
// researched, Melancholy locked; then the screen that pays Insomnia's card in soft money with its video.
TEST_F(WindowProfileScreens, TheCardLooksAndTheRewardScreenMatchTheirCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    for (ProfileInfo& row : profiles->RemoteProfiles()) {
        if (row.Id() == Profile("Anxiety")) row.SetNeedUnitExit(IntRange{0, 10});
    }
    Cards(3);
    Start(ShippedTexts());
    std::shared_ptr<IProfileResearch> research = availabilities->GetResearch(Profile("Anxiety"));
    research->SetModuleStatus(true);
    int lowest = research->MaxPatientsLimit();
    for (const auto& [trait, step] : research->TraitsResearchSteps()) lowest = std::min(lowest, step);
    research->UpdateUnitProgress(0.3, lowest);
    ASSERT_NE(Modals().Show<ProfilesModal>(), nullptr);
    frames.RunFor(0.5);
    bool wrote = !Matches("profile_cards");
    Modals().TypedStack().back()->Hide();
    frames.RunFor(0.5);

    ASSERT_NE(Show(), nullptr);
    frames.RunFor(0.5);
    wrote = !Matches("profile_research_complete") || wrote;
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
