// The skins collection and the screen of a locked skin as the player sees them, with the shipped texts,
// drawn in a window under Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the
// committed pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "data/TutorialSlot.h"
#include "data/economy/SkinInfo.h"
#include "data/economy/SkinsController.h"
#include "logic/tutorial/TutorialController.h"
#include "support/ReferenceImage.h"
#include "ui/shop/OffersFixture.h"
#include "ui/shop/SkinCardUI.h"
#include "ui/shop/SkinModal.h"

namespace bw {
namespace {

class WindowSkinsScreens : public test::OffersFixture {
protected:
    // The tutorial's lessons, which the crystal offers of closed screens wait for.
    WindowSkinsScreens() : OffersFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {
        auto rows = locationRows;
        locationRows = [this, rows](engine::ContainerBuilder& builder, LocationController& location) {
            rows(builder, location);
            builder.RegisterInstance(tutorialSlot);
            builder.Register<TutorialController>();
        };
    }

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
    SkinsController& Skins() { return shown->Scope().GetContainer()->Resolve<SkinsController>(); }

    TutorialSlot tutorialSlot;
};

TEST_F(WindowSkinsScreens, TheCollectionAndALockedSkinMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    StartOffers(ShippedTexts());
    ASSERT_TRUE(Tap("Skins"));
    frames.RunFor(0.5);
    bool wrote = !Matches("skins_screen");

    SkinCardUI* locked = nullptr;
    for (SkinCardUI* card : world.FindComponents<SkinCardUI>(false))
        if (!locked && card->Skin() && !Skins().IsUnlockedSkins(*card->Skin())) locked = card;
    ASSERT_NE(locked, nullptr) << "every skin is unlocked";
    locked->Select();
    frames.RunFor(0.5);
    ASSERT_NE(world.FindComponent<SkinModal>(false), nullptr) << Errors();
    wrote |= !Matches("skin_screen_locked");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
