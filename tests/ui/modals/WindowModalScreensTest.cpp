// The shipped HUD, a screen stacked over it and the shipped quit question as the player sees them, drawn
// in a window under Xvfb (the CTest case "ui.reference_image_under_xvfb") and compared with the committed
// pictures; the quit question's button ends the game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "foundation/SingletonUtility.h"
#include "support/ReferenceImage.h"
#include "ui/modals/ModalsFixture.h"

namespace bw {
namespace {

class WindowModalScreens : public testing::Test, public test::ModalsFixture {
protected:
    WindowModalScreens() : ModalsFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {
        shipped = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
        if (shipped) catalogue = shipped.get();
    }
    // Draws the screens and compares them; false when the reference was written instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }

    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    // The game's tables the HUD names (its staff badge watches a group of units).
    SingletonUtility::Run run{world, assets};
    std::shared_ptr<ModalsInfo> shipped;
};

TEST_F(WindowModalScreens, TheHudAStackedScreenAndTheQuitQuestionMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    ASSERT_TRUE(shipped);
    StartUi();
    ASSERT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    bool wrote = !Matches("modals_hud");

    auto panel = nlohmann::json::parse(R"({"name": "Notice", "components": [
        {"$type": "Engine.UI.UiCanvas"}, {"$type": "Engine.UI.UiCanvasGroup"}, {"$type": "Game.UI.Modals.CanvasModal"}],
      "children": [{"name": "Panel", "components": [
        {"$type": "Engine.UI.UiElement", "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "SizeDelta": [420, 300]},
        {"$type": "Engine.UI.UiImage", "Color": "#3C6E47F0"}],
        "children": [{"name": "Text", "components": [
          {"$type": "Engine.UI.UiElement", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
          {"$type": "Engine.UI.UiText", "Text": "Stacked", "FontSize": 40, "Alignment": 4}]}]}]})");
    IModal* stacked = Modals().Show(
        ModalInfo(engine::Template::Parse(panel, "Notice.json", engine::TypeRegistry::Shared())), {});
    Frame();
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Notice(1)"}));
    wrote |= !Matches("modals_stacked");
    stacked->Hide();
    Frame();

    PressBack();
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Quit(1)"}));
    wrote |= !Matches("modals_quit");
    ASSERT_TRUE(screen.driver.Click("QuitButton"));
    EXPECT_TRUE(loop.Application().IsQuitRequested());
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
