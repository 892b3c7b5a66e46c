// The HUD's quest stack over the first clinic as the player sees it, drawn in a window under Xvfb (the CTest
// cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures: a card halfway through
// its change to complete, with its stripes and ripples, and the archive screen a tap on it opens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/quests/QuestsHudFixture.h"

namespace bw {
namespace {

class WindowQuestScreens : public test::QuestsHudFixture {
protected:
    WindowQuestScreens() : QuestsHudFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {
        if (!window) return;
        // The cards' icons and the currencies' inline sprites, as the game's window draws them.
        sprites.LoadFolder(*window, std::filesystem::path(BW_CONTENT_DIR) / "sprites");
        screen.ui.SetSprites(&sprites);
        provided.push_back(world.Services().Provide(sprites));
    }

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }

    engine::SpriteLibrary sprites;
};

TEST_F(WindowQuestScreens, TheQuestStackAndItsArchiveScreenMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    StartWith({test::Discharges(0), test::Discharges(0, "Hard", "5"), test::Discharges(10)});
    frames.RunFor(5);
    Discharged().SetValue(4);
    frames.Frame();
    Discharged().SetValue(10);
    frames.RunFor(0.55);
    bool wrote = !Matches("quest_stack_completing");
    frames.RunFor(3);
    TapCard(*Cards().back());
    frames.RunFor(0.5);
    ASSERT_NE(Top<QuestArchiveModal>(), nullptr) << Errors();
    wrote |= !Matches("quest_archive_screen");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
