/*
 * Taps through the settings, language and feedback screens as a player would and checks what
 * reaches the preferences, the mixer, the browser and the localization. Each screen test first
 * fills the text tables with StartGeneral, stores any preferences it needs, and then calls
 * StartUi, since the controllers and the HUD come up there. The stack of screen names tells which
 * screens are open, and an empty Errors() at the end shows that nothing unexpected was logged.
 * Closing a screen takes time, so the tests run the loop for a while before they look at the stack
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/settings/LanguageButton.h"
#include "ui/settings/LanguagePanel.h"
#include "ui/settings/SettingsFixture.h"
#include "ui/settings/SettingsModal.h"
#include "ui/shop/feedback/FeedbackController.h"
#include "ui/shop/feedback/FeedbackUI.h"

namespace bw {
namespace {

class SettingsScreensTest : public test::SettingsFixture {
protected:
    // Gives null when the screens hold no such switch, so the tests assert the pointer before
    // using it.
    engine::Toggle* Switch(const std::string& name) { return screen.driver.Find<engine::Toggle>(name); }
    LanguagePanel* Languages() { return world.FindComponent<LanguagePanel>(false); }
    // Empty while no language screen is found. The pointers belong to the screen that is open now,
    // so they are fetched again after it has been closed and reopened.
    std::vector<LanguageButton*> Buttons() {
        std::vector<LanguageButton*> buttons;
        if (LanguagePanel* panel = Languages()) {
            for (const auto& handle : panel->SelectionButtons()) buttons.push_back(handle.Get());
        }
        return buttons;
    }
    static std::string Title(LanguageButton& button) { return button.languageName.Get()->Get()->GetText(); }
    static engine::Color Face(LanguageButton& button) {
        return button.face.Get()->Node().GetComponent<engine::Graphic>()->color;
    }
    // Opens the language screen from the HUD through the settings screen.
    void OpenLanguages() {
        ASSERT_TRUE(Tap("Settings"));
        ASSERT_TRUE(Tap("SelectLanguageButton"));
        ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Settings(1)", "Language(2)"}));
    }
    // Taps a point on the screen instead of a node name as Tap does, which lets it reach one
    // particular button of the list.
    bool TapLanguage(LanguageButton& button) {
        screen.ui.Update(0);  // the grid places the copies
        screen.driver.Tap(
            screen.driver.ScreenCenter(button.Object().GetComponent<engine::UiElement>()->Node()));
        frames.Frame();
        return true;
    }
};

TEST_F(SettingsScreensTest, TheVersionLabelJoinsTheVersionAndTheBuildsCode) {
    EXPECT_EQ(SettingsModal::VersionText("1.4.2", "57"), "V1.4.2(57)");
}

// The HUD's button opens the settings screen with the stored switches; tapping them writes each once and
// moves the mixer.
TEST_F(SettingsScreensTest, TheSwitchesShowTheStoredValuesAndWriteOnlyWhatThePlayerChanges) {
    StartGeneral("key\tEnglish\nlanguage_name\tEnglish\n");
    // Stored before StartUi creates the AudioController, so the music switch has to come up off;
    // the sound key stays unset and its switch comes up on.
    preferences.SetInt(AudioController::MusicKey, 0);
    StartUi();
    ASSERT_EQ(Names(), std::vector<std::string>{"HUD(0)"}) << Errors();
    ASSERT_TRUE(Tap("Settings"));
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Settings(1)"}));
    ASSERT_TRUE(Switch("MusicSwitch") && Switch("SoundSwitch") && Switch("RemindersSwitch"));
    EXPECT_FALSE(Switch("MusicSwitch")->IsOn());
    EXPECT_TRUE(Switch("SoundSwitch")->IsOn());
    EXPECT_EQ(Switch("RemindersSwitch")->IsOn(), notifications.IsPushEnabled());
    // Opening wrote nothing back.
    EXPECT_FALSE(preferences.HasKey(AudioController::SoundKey));
    EXPECT_FALSE(preferences.HasKey(NotificationController::PushEnabledKey));
    const std::string version = screen.driver.ReadText("Version");
    EXPECT_EQ(version.front(), 'V');
    EXPECT_TRUE(version.ends_with("(" + buildInfo->versionCode + ")")) << version;

    // Counting starts after the screen has opened, so the single write expected below belongs to
    // the tap. `counted` holds the subscription and has to live as long as the count matters.
    int musicWrites = 0;
    auto counted =
        audioController->IsMusicEnabled().OnChanged().Subscribe([&](const bool&) { ++musicWrites; });
    ASSERT_TRUE(Tap("MusicSwitch"));
    EXPECT_EQ(musicWrites, 1);
    // The fallback of -1 tells a key that was not written from a stored 0 or 1.
    EXPECT_EQ(preferences.GetInt(AudioController::MusicKey, -1), 1);
    // The volume moves over time rather than at once, so the test runs 0.7 seconds before it
    // expects the full volume of 1.
    EXPECT_TRUE(audio.Mixer().IsTransitioning());
    frames.RunFor(0.7);
    EXPECT_EQ(audio.Mixer().FindGroup("Music")->Volume(), 1);

    ASSERT_TRUE(Tap("SoundSwitch"));
    EXPECT_EQ(preferences.GetInt(AudioController::SoundKey, -1), 0);
    // Read before the tap, because the test expects the opposite of the current setting rather
    // than a fixed value.
    const bool reminders = notifications.IsPushEnabled();
    ASSERT_TRUE(Tap("RemindersSwitch"));
    EXPECT_EQ(notifications.IsPushEnabled(), !reminders);

    ASSERT_TRUE(Tap("CloseButton"));
    frames.RunFor(0.5);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    EXPECT_EQ(Errors(), "");
}

TEST_F(SettingsScreensTest, TheCommunityButtonOpensOnlyAnAddressThatIsNotBlank) {
    StartGeneral("key\tEnglish\nlanguage_name\tEnglish\n");
    StartUi();
    ASSERT_TRUE(Tap("Settings"));
    auto* settings = world.FindComponent<SettingsModal>(false);
    ASSERT_TRUE(settings);
    for (const char* blank : {"", "  \t"}) {
        // The address changes while the screen stays open, so the button has to read it at each
        // tap.
        settings->discordURL = blank;
        ASSERT_TRUE(Tap("CommunityButton"));
    }
    EXPECT_TRUE(browser.opened.empty());
    settings->discordURL = "https://chat.example/brightward";
    ASSERT_TRUE(Tap("CommunityButton"));
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://chat.example/brightward"});
}

// The rate button opens the feedback screen over the settings, its rate button leading to the store page at
// once rather than through the question.
TEST_F(SettingsScreensTest, TheRateButtonOpensTheFeedbackScreenForTheStorePage) {
    StartGeneral("key\tEnglish\nlanguage_name\tEnglish\n");
    StartUi();
    ASSERT_TRUE(Tap("Settings"));
    ASSERT_TRUE(Tap("RateButton"));
    // The feedback screen is part of the stack here, unlike the review view that the next test
    // opens.
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Settings(1)", "Feedback(2)"})) << Errors();
    auto* feedback = world.FindComponent<FeedbackUI>(false);
    ASSERT_TRUE(feedback);
    EXPECT_TRUE(feedback->IsStoreRate());
}

// The review buttons ask the feedback controller: for its own review view over the screens (a canvas of its
// own, at the review; closing it ends it), then, the day's block having started, for nothing more; and for
// the store page.
TEST_F(SettingsScreensTest, TheReviewButtonsShowTheControllersReviewViewOnceADayAndTheStorePage) {
    StartGeneral("key\tEnglish\nlanguage_name\tEnglish\n");
    StartUi();
    ASSERT_TRUE(Tap("Settings"));
    ASSERT_TRUE(Tap("WriteReviewButton"));
    // Tap has already run one frame; the view is looked for after this second one.
    frames.Frame();
    auto* view = world.FindComponent<FeedbackUI>(false);
    ASSERT_TRUE(view) << Errors();
    EXPECT_EQ(view->Object().Name(), "ReviewView");
    EXPECT_EQ(view->CurrentMode(), FeedbackUI::Mode::Review);
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Settings(1)"})) << "not one of the screens";
    ASSERT_TRUE(FeedbackController::Instance());
    // The cooldown runs as soon as the view is shown, before it is closed.
    EXPECT_TRUE(FeedbackController::Instance()->IsCooldown());
    // Lays out the view's canvas without advancing time, so that the close button's centre is
    // known before the tap.
    screen.ui.Update(0);
    screen.driver.Tap(screen.driver.ScreenCenter(
        view->closeButtons[0].Get()->Object().GetComponent<engine::UiElement>()->Node()));
    frames.Frames(2);
    EXPECT_FALSE(world.FindComponent<FeedbackUI>(false)) << "closed, it is gone";

    ASSERT_TRUE(Tap("WriteReviewButton"));
    frames.Frame();
    EXPECT_FALSE(world.FindComponent<FeedbackUI>(false)) << "asked today already";
    // The store page is not held back by the review's cooldown, which is still running.
    ASSERT_TRUE(Tap("StorePageButton"));
    EXPECT_EQ(browser.opened,
              std::vector<std::string>{"market://details?id=" + FeedbackController::ApplicationId()});
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Settings(1)"}));
    EXPECT_EQ(Errors(), "");
}

// A screen made of the settings component alone: every switch, the label and the buttons are missing.
TEST_F(SettingsScreensTest, ASettingsScreenWithoutItsPartsStillOpens) {
    StartGeneral("key\tEnglish\nlanguage_name\tEnglish\n");
    StartUi();
    // The template is parsed from text and shown directly, so the settings component meets a
    // screen with a canvas, a group and the modal itself but no child nodes.
    auto bare = engine::Template::Parse(
        nlohmann::json::parse(R"({"name": "Bare", "components": [{"$type": "Engine.UI.UiCanvas"},
            {"$type": "Engine.UI.UiCanvasGroup"}, {"$type": "Game.UI.Modals.CanvasModal"},
            {"$type": "Game.UI.Settings.SettingsModal"}]})"),
        "Bare.json", engine::TypeRegistry::Shared());
    ASSERT_TRUE(Modals().Show<SettingsModal>(ModalInfo(bare)));
    frames.Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Bare(1)"}));
    // A missing switch must not be taken for one that is off and stored as such.
    EXPECT_FALSE(preferences.HasKey(AudioController::MusicKey));
    EXPECT_EQ(Errors(), "");
}

TEST_F(SettingsScreensTest, TheLanguageScreenListsEveryLanguageUnderItsOwnName) {
    StartGeneral(test::ElevenLanguages, SystemLanguage::Russian);
    StartUi();
    OpenLanguages();
    const std::vector<LanguageButton*> buttons = Buttons();
    // The panel uses its template as the first button, so eleven languages need ten copies.
    ASSERT_EQ(buttons.size(), 11u);
    // The template and ten copies beside it, in the tables' column order.
    std::vector<std::string> titles;
    for (LanguageButton* button : buttons) {
        titles.push_back(Title(*button));
        EXPECT_EQ(button->Object().Parent(), &Languages()->languagePlace.Get()->Object());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"English", "Русский", "Українська", "Português", "Español",
                                                "Italiano", "Deutsch", "Français", "Bahasa Indonesia",
                                                "Tiếng Việt", "Türkçe"}));
    EXPECT_EQ(buttons[10]->Language(), SystemLanguage::Turkish);
    // The first button's colours serve as the yardstick for the others, which relies on the copies
    // sharing the template's styles.
    const LanguageButton& any = *buttons[0];
    // Index 1 is the Russian column, the device language given to StartGeneral.
    EXPECT_EQ(Face(*buttons[1]), any.selected.faceColor);
    // The first, third and last buttons stand for the unselected ones: both neighbours of the
    // selected button and the end of the list.
    for (size_t i : {0, 2, 10}) EXPECT_EQ(Face(*buttons[i]), any.unSelected.faceColor) << i;
    // The unselected border colour is transparent: the borders keep the colour they were made with.
    const engine::Color authored{0x16 / 255.0f, 0x28 / 255.0f, 0x3F / 255.0f, 1};
    EXPECT_EQ(buttons[0]->border.Get()->Get()->color, authored);
    EXPECT_EQ(buttons[1]->border.Get()->Get()->color, any.selected.borderColor);
}

TEST_F(SettingsScreensTest, ADeviceLanguageMissingFromTheTablesSelectsNoButton) {
    // Japanese has no column in the tables, so no button can match the device language.
    StartGeneral(test::ElevenLanguages, SystemLanguage::Japanese);
    StartUi();
    OpenLanguages();
    ASSERT_EQ(Buttons().size(), 11u);
    for (LanguageButton* button : Buttons()) {
        EXPECT_EQ(button->languageName.Get()->Get()->color, button->unSelected.textColor) << Title(*button);
    }
}

// Tapping the current language still refills the glyphs, stores the choice and redraws, in that order,
// then closes the language screen.
TEST_F(SettingsScreensTest, TappingTheCurrentLanguageStillRunsTheWholeChange) {
    StartGeneral(test::ElevenLanguages, SystemLanguage::English);
    StartUi();
    OpenLanguages();
    engine::FontLibrary& fonts = screen.ui.Fonts();
    // The count before the tap; the handler expects it to be exactly one higher, so the refill
    // must have happened once and before the change is announced.
    const int generation = fonts.Generation();
    std::vector<std::string> steps;
    // The subscription lasts to the end of the test, so `steps` also grows at the second language
    // change; it is compared before that.
    auto changed = Localizator::OnLanguageChanged().Subscribe([&] {
        steps.push_back(fonts.Generation() == generation + 1 ? "glyphs refilled" : "glyphs not refilled");
        steps.push_back(fonts.OpenFaceCount() > 0 ? "faces open" : "no face open");
    });
    ASSERT_TRUE(TapLanguage(*Buttons()[0]));
    EXPECT_EQ(steps, (std::vector<std::string>{"glyphs refilled", "faces open"}));
    // English was current without having been chosen, so the stored key shows that the tap ran the
    // whole change.
    EXPECT_EQ(preferences.GetInt(std::string(Localizator::ForceLanguageKey), -1),
              int(SystemLanguage::English));
    frames.RunFor(0.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Settings(1)"}));

    // Another language becomes the current one, and the next language screen selects it.
    ASSERT_TRUE(Tap("SelectLanguageButton"));
    // The earlier buttons went with their screen, so the list is read again; index 1 is Russian in
    // the tables' order.
    ASSERT_TRUE(TapLanguage(*Buttons()[1]));
    EXPECT_EQ(Localizator::Language(), SystemLanguage::Russian);
    frames.RunFor(0.5);
    ASSERT_TRUE(Tap("SelectLanguageButton"));
    // The screen was opened anew, so the selection has moved with the current language from button
    // 0 to button 1.
    EXPECT_EQ(Face(*Buttons()[1]), Buttons()[1]->selected.faceColor);
    EXPECT_EQ(Face(*Buttons()[0]), Buttons()[0]->unSelected.faceColor);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
