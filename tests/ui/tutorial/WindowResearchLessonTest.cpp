// The research lesson's free talent as the player sees it over the first clinic, drawn in a window under
// Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed picture: the
// talents tree with its top panel off, its buy button free and the lesson's pointer on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/trade/MoneyFree.h"
#include "core/trade/TradeButton.h"
#include "engine/assets/Template.h"
#include "engine/ui/UiElement.h"
#include "support/ReferenceImage.h"
#include "ui/clinic/ResearchFixture.h"
#include "ui/tutorial/Finger.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {
namespace {

class WindowResearchLesson : public test::ResearchFixture {
protected:
    WindowResearchLesson()
        : ResearchFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowResearchLesson, TheFreeTalentPointerMatchesTheCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    OpenResearch();
    frames.RunFor(0.5);
    ASSERT_TRUE(TapAt(*Card("Talents"), "Open"));
    frames.RunFor(0.5);
    TalentsResearchModal* tree = Top<TalentsResearchModal>();
    ASSERT_NE(tree, nullptr);
    // What the lesson makes of the tree before the purchase.
    tree->topPanel->Object().SetActive(false);
    UiTradeButton* buy = tree->tradeButtons.at(0).Get();
    ASSERT_NE(buy, nullptr);
    buy->Get()->SetMoney(std::make_unique<MoneyFree>());
    auto finger = assets.LoadTemplate("Game/Tutorial/CanvasFinger");
    ASSERT_NE(finger, nullptr);
    Finger* pointer = Finger::Create(*finger, buy->Object());
    ASSERT_NE(pointer, nullptr);
    pointer->Rotate({0, 180, -75});
    frames.RunFor(0.5);
    const bool wrote = !Matches("tutorial_research_free_talent");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
