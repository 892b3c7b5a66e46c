// The feedback screen in each of its modes as the player sees it, with the shipped texts, drawn in a window
// under Xvfb (the CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sdk/DummyPlugin.h"
#include "sdk/KorvenitLocator.h"
#include "support/ReferenceImage.h"
#include "ui/shop/OffersFixture.h"

namespace bw {
namespace {

// The SDK facade the sent review goes through, doing nothing.
class Sdk final : public DummyPlugin {
public:
    Sdk() { KorvenitLocator::Register(*this); }
    ~Sdk() override { KorvenitLocator::Unregister(*this); }
};

class WindowFeedback : public test::OffersFixture {
protected:
    WindowFeedback() : OffersFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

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

    Sdk sdk;
};

TEST_F(WindowFeedback, EachModeOfTheFeedbackScreenMatchesItsCommittedImage) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    StartOffers(ShippedTexts());
    const ModalInfo* info = nullptr;
    ASSERT_TRUE(modalsInfo->TryGet(std::string_view("Feedback"), info));
    Modals().Show(*info, {});
    frames.RunFor(0.5);
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Feedback(1)"})) << Errors();
    bool wrote = !Matches("feedback_rateus");

    ASSERT_TRUE(Tap("NoButton"));
    ASSERT_TRUE(Tap("Field"));
    screen.driver.Type("The night shift is too long & the coffee too cold.");
    frames.RunFor(0.5);
    wrote = !Matches("feedback_review") || wrote;

    ASSERT_TRUE(Tap("SendButton"));
    frames.RunFor(0.5);
    wrote = !Matches("feedback_finish") || wrote;
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
