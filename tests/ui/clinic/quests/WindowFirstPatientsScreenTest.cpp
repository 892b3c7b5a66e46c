// The first healed patients' reward screen with the shipped texts over the first clinic's HUD, drawn in a
// window under Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed
// picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "engine/render/SpriteLibrary.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/quests/FirstHealedPatientsModal.h"
#include "ui/modals/ModalArgument.h"
#include "ui/shop/ShopFixture.h"

namespace bw {
namespace {

// The window exists only when DISPLAY is set; without it the fixture is still built, and the test
// skips itself.
class WindowFirstPatientsScreen : public test::ShopFixture {
protected:
    WindowFirstPatientsScreen()
        : ShopFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {
        // Sprites are loaded into the window, so without one there is nothing to load them for.
        if (!window) return;
        sprites.LoadFolder(*window, std::filesystem::path(BW_CONTENT_DIR) / "sprites");
        screen.ui.SetSprites(&sprites);
        provided.push_back(world.Services().Provide(sprites));
    }

    // False tells the test that a picture was written instead of compared. The layout is updated
    // before drawing, and the background colour is part of the picture.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }

    engine::SpriteLibrary sprites;
};

TEST_F(WindowFirstPatientsScreen, TheRewardScreenMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    std::ifstream file(std::string(BW_CONTENT_DIR) + "/Localization/general.tsv");
    std::stringstream general;
    general << file.rdbuf();
    StartShop(general.str());
    FirstPatientsReward reward;
    // Fixed values, as the screen built from them is compared with a stored picture.
    reward.reward = std::make_shared<MoneyParam>(ParamIds::MoneySoft(), 60);
    reward.patientsExitCount = 1;
    // The reward is moved into the argument, so don't read it after this line.
    ASSERT_TRUE(Modals().Show<FirstHealedPatientsModal>({ModalArgument::Hold(std::move(reward))}));
    // The picture shows the screen half a second after opening; another wait may catch a different
    // moment.
    frames.RunFor(0.5);
    const bool wrote = !Matches("first_patients_screen");
    EXPECT_EQ(Errors(), "");
    // Comes last because a skip returns at once, and the error check must run first.
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
