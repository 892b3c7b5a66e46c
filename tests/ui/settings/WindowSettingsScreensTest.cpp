// The shipped settings and language screens as the player sees them, drawn in a window under Xvfb (the
// CTest cases "ui.reference_image_under_xvfb.*") and compared with the committed pictures: every language
// of the tables is drawn under its own name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ReferenceImage.h"
#include "ui/settings/SettingsFixture.h"

namespace bw {
namespace {

class WindowSettingsScreens : public test::SettingsFixture {
protected:
    WindowSettingsScreens()
        : SettingsFixture(std::getenv("DISPLAY") ? test::ReferenceWindow(Size) : nullptr) {}

    // Draws the screens and compares them; false when the reference was written instead.
    bool Matches(const std::string& name) {
        screen.ui.Update(0);
        window->BeginFrame(engine::Color::FromBytes(24, 28, 44));
        screen.ui.Render(*window);
        return test::MatchesReference(*window, name);
    }
};

TEST_F(WindowSettingsScreens, TheSettingsAndLanguageScreensMatchTheCommittedImages) {
    if (!window) GTEST_SKIP() << "needs a display (run through xvfb-run)";
    // The review buttons' labels, in the shipped wording.
    StartGeneral(std::string(test::ElevenLanguages) + "settings_write_review\tWrite to us\tНаписать нам" +
                     std::string(9, '\t') + "\nsettings_store_page\tRate in store\tОценить в магазине" +
                     std::string(9, '\t') + "\n",
                 SystemLanguage::English);
    preferences.SetInt(AudioController::MusicKey, 0);
    StartUi();
    ASSERT_TRUE(Tap("Settings"));
    frames.RunFor(0.5);  // the switches have moved to their places
    bool wrote = !Matches("settings_screen");
    ASSERT_TRUE(Tap("SelectLanguageButton"));
    frames.Frame();
    wrote |= !Matches("language_screen");
    EXPECT_EQ(Errors(), "");
    if (wrote) GTEST_SKIP() << "wrote reference images";
}

}  // namespace
}  // namespace bw
