// The consent dialog's pages and the message dialog as the player sees them, drawn in a window under Xvfb
// (the CTest case "ui.reference_image_under_xvfb") and compared with the committed pictures.

#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/consent/ConsentDialogFixture.h"
#include "sdk/consent/KorvenitDialog.h"
#include "sdk/consent/UserPrivacy.h"
#include "support/ReferenceImage.h"

namespace bw {
namespace {

struct WindowRenderer {
    std::unique_ptr<engine::SdlRenderer> window =
        std::getenv("DISPLAY") ? test::ReferenceWindow(test::ConsentScreen::Size) : nullptr;
    engine::NullRenderer fallback{test::ConsentScreen::Size};
    engine::IRenderer& renderer = window ? static_cast<engine::IRenderer&>(*window) : fallback;
};

class WindowConsentDialog : public test::ConsentDialogFixtureOf<WindowRenderer> {
protected:
    // Draws the screen and compares it; false when the reference was written instead.
    bool Matches(const std::string& name) {
        ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(28, 34, 58));
        ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowConsentDialog, PagesAndTheMessageDialogMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    bool wrote = false;
    services.SwitchReply(CountryDetector::ServicePath, {{"body", "1,DE"}});
    KorvenitConsentDialog::Instance()->Show([](const KorvenitConsentDialogData&) {}, true, false, 0, true);
    ASSERT_TRUE(StepUntil([&] { return Shown("PrivacyPage"); }));
    wrote |= !Matches("consent_privacy");

    ASSERT_TRUE(driver.Click("AcceptButton"));
    // The deny button shows once its real-time delay has passed.
    for (int i = 0; i < 200; ++i) Step();
    ASSERT_TRUE(Shown("DenyButton"));
    wrote |= !Matches("consent_personalization");
    ASSERT_TRUE(driver.Click("DenyButton"));
    Step();

    KorvenitDialog::Instance()->Show(UserPrivacy::RestartTitle, UserPrivacy::RestartText,
                                     UserPrivacy::RestartButton);
    wrote |= !Matches("consent_message");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
