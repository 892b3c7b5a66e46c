// The shipped room screens as the player sees them, drawn in a window under Xvfb (the CTest cases
// "ui.reference_image_under_xvfb.*") and compared with the committed pictures: the kitchen's upgrade screen
// with its parts' toggles in their styles, the laundry's construction running, and the burst of its
// purchase once it is built.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/controls/TogglePlus.h"

namespace bw {
namespace {

class WindowRoomScreens : public test::RoomScreensFixture {
protected:
    WindowRoomScreens()
        : RoomScreensFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the clinic and the screens over it and compares them; false when the reference was written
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

// Selected and buyable, unowned and buyable; then owned and selected at its top level beside a part the
// player cannot pay; then a construction under way without builders.
TEST_F(WindowRoomScreens, TheRoomScreensMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    ModuleView& kitchen = Module("Kitchen");
    kitchen.Module()->Level().SetValue(1);
    frames.Frame();
    Money().SetValue(100000);
    kitchen.OnTap();
    frames.RunFor(0.5);
    auto* upgrade = Top<ModuleUpgradeModal>();
    ASSERT_NE(upgrade, nullptr) << Errors();
    bool wrote = !Matches("room_upgrade_buyable");
    ModuleController* burner = upgrade->SubmoduleToggles()[0]->GetModuleView()->Module();
    while (burner->IsNextGradeAvailable()) {
        burner->Level().SetValue(burner->LevelValue() + 1);
    }
    Money().SetValue(0);
    frames.Frame();
    wrote |= !Matches("room_upgrade_top_level");
    upgrade->SubmoduleToggles()[1]->Toggle()->SetIsOn(true);
    frames.Frame();
    wrote |= !Matches("room_upgrade_unpaid");
    upgrade->Close();
    frames.RunFor(1.0);

    ModuleView& laundry = Module("Laundry");
    Money().SetValue(100000);
    laundry.OnTap();
    frames.Frame();
    ASSERT_NE(Top<ModuleConstructionModal>(), nullptr) << Errors();
    ASSERT_TRUE(Tap("BuildButton"));
    laundry.Module()->UpgradeDurationRemain().SetValue(laundry.Module()->UpgradeDurationRemain().Value() *
                                                       0.6f);
    frames.Frame();
    wrote |= !Matches("room_construction_running");

    // The construction done, the screen hides; a ward bought then bursts in gold confetti over its room.
    laundry.Module()->UpgradeDurationRemain().SetValue(0.4f);
    frames.RunFor(1.0);
    ASSERT_EQ(Top<ModuleConstructionModal>(), nullptr);
    ModuleController* ward = nullptr;
    for (int index = 0; !ward && index < 5; ++index)
        if (!Module("Room", index).Module()->IsOwned()) ward = Module("Room", index).Module();
    ASSERT_NE(ward, nullptr) << "a ward is still to be bought";
    ward->Upgrade();
    ward->FinishUpgrade();
    frames.RunFor(0.25);
    wrote |= !Matches("room_purchase_burst");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
