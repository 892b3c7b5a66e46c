// The shipped HUD on a screen with a notch: its crystals panel slides off the notch, and stays where the
// layout put it on a screen without one (the desktop's).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BuildPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "foundation/SingletonUtility.h"
#include "ui/modals/ModalsFixture.h"

namespace bw {
namespace {

class HudNotch : public testing::Test, public test::ModalsFixture {
protected:
    HudNotch() {
        shipped = assets.Load<ModalsInfo>("Game/UI/ModalsInfo");
        if (shipped) catalogue = shipped.get();
    }
    // Frames of the game, each laid out as the screen draws it.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            screen.ui.Update(1.0 / 60);
        }
    }
    // The crystals panel in screen pixels (y up).
    engine::RectF CrystalsOnScreen() {
        engine::UiNode* crystals = nullptr;
        for (const auto& root : screen.ui.Roots()) {
            if (!crystals) crystals = root->Find("Crystals");
        }
        if (!crystals) return {};
        const float scale = screen.ui.ScaleOf(*crystals);
        const engine::RectF world = crystals->WorldRect();
        return {world.x * scale, world.y * scale, world.w * scale, world.h * scale};
    }

    engine::AssetDatabase assets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    // The game's tables the HUD names (its staff badge watches a group of units).
    SingletonUtility::Run run{world, assets};
    std::shared_ptr<ModalsInfo> shipped;
};

// The panel as the layout places it: 136 x 48 pixels, 8 from the right and 16 from the top of 800 x 600.
const engine::RectF LaidOut{656, 536, 136, 48};

TEST_F(HudNotch, WithoutANotchTheCrystalsPanelStaysWhereTheLayoutPutIt) {
    ASSERT_TRUE(shipped);
    StartUi();
    screen.ui.Update(0);
    ASSERT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    EXPECT_EQ(CrystalsOnScreen(), LaidOut);
    // No cut-outs: the panel is checked against the screen outside the safe area, which is nothing.
    Steps(40);
    EXPECT_EQ(CrystalsOnScreen(), LaidOut);
}

TEST_F(HudNotch, TheCrystalsPanelSlidesDownOffANotch) {
    ASSERT_TRUE(shipped);
    // Over the top right corner, reaching 20 pixels below the panel's top: down is the shorter way off.
    const engine::RectF notch{LaidOut.XMax() - 200, LaidOut.YMax() - 20, 300, 40};
    screen.ui.Screen().SetCutouts({notch});
    StartUi();
    screen.ui.Update(0);
    ASSERT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    EXPECT_EQ(CrystalsOnScreen(), LaidOut);
    // One frame to look, fifteen to slide.
    Steps(20);
    const engine::RectF moved = CrystalsOnScreen();
    EXPECT_FALSE(moved.Overlaps(notch));
    EXPECT_FLOAT_EQ(moved.YMax(), notch.YMin());
    EXPECT_FLOAT_EQ(moved.x, LaidOut.x);
    // Checked again every 5 s, it stays off.
    Steps(6 * 60);
    EXPECT_EQ(CrystalsOnScreen(), moved);
}

}  // namespace
}  // namespace bw
