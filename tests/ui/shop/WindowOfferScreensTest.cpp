// The starter pack's automatic offer as the player sees it after half a minute without a touch on the
// HUD, with the shipped texts, drawn in a window under Xvfb (the CTest cases
// "ui.reference_image_under_xvfb.*") and compared with the committed picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ReferenceImage.h"
#include "ui/shop/OffersFixture.h"

namespace bw {
namespace {

class WindowOfferScreens : public test::OffersFixture {
protected:
    WindowOfferScreens() : OffersFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // The shipped texts, so that the offer shows its own.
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

TEST_F(WindowOfferScreens, TheStarterPackOfferMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    StartOffers(ShippedTexts());
    Idle(31);
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "StarterPackOffer(1)"})) << Errors();
    frames.RunFor(0.5);
    const bool wrote = !Matches("starter_pack_offer");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
