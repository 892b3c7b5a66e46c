/*
 * Drives the game's own consent dialog from the start of the SDK object to the answers stored as
 * JSON in the preferences. A case first sets the service's reply, the locale or the stored text,
 * then calls Start(), runs frames until the flow has settled or a page shows, and clicks nodes by
 * name. What the player sees, the statistics and the stored text are compared at each stage.
 * Further cases cover the JSON form by itself, a later change of consent and the message dialog
 * that follows it.
 */
#include "sdk/consent/KorvenitConsentDialog.h"

#include <gtest/gtest.h>

#include "sdk/KorvenitLocator.h"
#include "sdk/SettingsSDK.h"
#include "sdk/consent/ConsentDialogFixture.h"
#include "sdk/consent/KorvenitDialog.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

class KorvenitConsentDialogTest : public test::ConsentDialogFixture {
protected:
    // Looked up anew at each call, so a check after a click sees the new values.
    const ConsentDialogStatistics& Statistics() { return KorvenitLocator::UserPrivacyData().Statistics(); }

    // The SDK object starts the consent flow; frames run until the flow has settled or `node` shows.
    KorvenitPlugin& Start() {
        KorvenitPlugin& plugin = MakePlugin();
        // Subscribed before the case steps its first frame, so a close raised in a later frame is
        // counted.
        settled =
            KorvenitLocator::UserPrivacyData().OnPrivacyDialogClose().Subscribe([this] { ++settlings; });
        return plugin;
    }
    // True does not tell which of the two happened; callers check `settlings` next to find out.
    bool SettledOrShown(const std::string& node) {
        return StepUntil([&] { return settlings > 0 || Shown(node); });
    }

    // 0 while the flow is open. A count and not a flag, so that a second close would show.
    int settlings = 0;
    // Declared after the counter its callback raises, so it is destroyed before it.
    engine::Subscription settled;
};

TEST_F(KorvenitConsentDialogTest, BothPagesAskAPlayerUnderTheLawAndTheAnswerIsStored) {
    services.SwitchReply(CountryDetector::ServicePath, {{"body", "1,DE"}});
    Start();
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    // Rules out that the wait above ended because the flow settled without a page.
    ASSERT_EQ(settlings, 0);
    EXPECT_FALSE(Shown("PersonalizationPage"));
    EXPECT_EQ(driver.ReadText("AcceptButtonLabel"), "ACCEPT");
    // Nothing was stored before the start, so these answers count as received for the first time.
    EXPECT_TRUE(Statistics().IsFirstTimeReceived);
    // Still false with the privacy page on screen; it turns true once Accept has led to the second
    // page.
    EXPECT_FALSE(Statistics().ConsentDialogShown);
    EXPECT_EQ(Statistics().CountrySource, "ip");
    EXPECT_EQ(Statistics().PersonalizationVariantName, "PersonalizationPage");

    // The links open the build's addresses; the page stays.
    ASSERT_TRUE(driver.Click("PolicyButton"));
    ASSERT_TRUE(driver.Click("TermsButton"));
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{SettingsSDK::GetPolicyUrl(), SettingsSDK::GetTermsUrl()}));
    EXPECT_TRUE(Shown("PrivacyPage"));

    ASSERT_TRUE(driver.Click("AcceptButton"));
    EXPECT_FALSE(Shown("PrivacyPage"));
    EXPECT_TRUE(Shown("PersonalizationPage"));
    EXPECT_TRUE(Statistics().ConsentDialogShown);
    // Deny is held back at first.
    EXPECT_FALSE(Shown("DenyButton"));
    ASSERT_TRUE(driver.Click("AllowButton"));
    ASSERT_TRUE(StepUntil([&] { return settlings > 0; }));
    // The whole text is compared, so the order of the fields and the spacing are part of the
    // stored form. AskState 2 is PersonalizationAnswered.
    EXPECT_EQ(Stored(),
              R"({"AskState":2,"ShowPersonalized":true,"UnderLaw":true,"UserAge":0,"Country":"DE"})");
    EXPECT_TRUE(KorvenitLocator::UserPrivacyData().canShowPersonalizedAds());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "User consent: under GDPR=True, Pers=True"));
    // The dialog and its screen are gone one frame after the flow has settled.
    Step();
    EXPECT_EQ(world.FindComponent<KorvenitConsentDialog>(), nullptr);
    EXPECT_TRUE(ui.Roots().empty());
}

TEST_F(KorvenitConsentDialogTest, DenyIsRefusedForTheDelayOfGameTimeWhileDelayShowCountsRealTime) {
    services.SwitchReply(CountryDetector::ServicePath, {{"body", "1,FR"}});
    // At half speed game time falls behind real time, which separates the two delays.
    frames.loop.GetTime().SetTimeScale(0.5);
    Start();
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    ASSERT_TRUE(driver.Click("AcceptButton"));
    KorvenitConsentDialog* dialog = world.FindComponent<KorvenitConsentDialog>();
    ASSERT_NE(dialog, nullptr);
    // Called directly, since the button is not on the screen yet; the dialog itself has to refuse.
    dialog->OnPersonalDataDenied();
    EXPECT_TRUE(Shown("PersonalizationPage")) << "a deny at once is ignored";

    // 3 s of real time show the held-back button, but only 1.5 s of game time have passed.
    for (int i = 0; i < 190; ++i) Step();
    EXPECT_TRUE(Shown("DenyButton"));
    EXPECT_FALSE(dialog->CanBeDenied());
    // The click reaches the button, yet the page stays: the refusal lies in the handler and not in
    // a missing button.
    ASSERT_TRUE(driver.Click("DenyButton"));
    EXPECT_TRUE(Shown("PersonalizationPage"));

    // With the first wait this makes 370 steps, which bring game time to about 3 s, past the delay
    // for a deny.
    for (int i = 0; i < 180; ++i) Step();
    EXPECT_TRUE(dialog->CanBeDenied());
    ASSERT_TRUE(driver.Click("DenyButton"));
    ASSERT_TRUE(StepUntil([&] { return settlings > 0; }));
    EXPECT_EQ(Stored(),
              R"({"AskState":2,"ShowPersonalized":false,"UnderLaw":true,"UserAge":0,"Country":"FR"})");
}

TEST_F(KorvenitConsentDialogTest, APlayerOutsideTheLawIsNeverAskedAndTheAnswerIsStored) {
    // DE with flag 0: the service's flag decides, not the country.
    services.SwitchReply(CountryDetector::ServicePath, {{"body", "0,DE"}});
    Start();
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    // One settling after the wait means the flow closed without stopping at the privacy page.
    EXPECT_EQ(settlings, 1);
    EXPECT_FALSE(Statistics().ConsentDialogShown);
    // Stored as if answered, with personalised ads allowed and UnderLaw false.
    EXPECT_EQ(Stored(),
              R"({"AskState":2,"ShowPersonalized":true,"UnderLaw":false,"UserAge":0,"Country":"DE"})");
}

TEST_F(KorvenitConsentDialogTest, WithoutACountryThePlayerCountsAsUnderTheLawAndNothingIsStored) {
    test::ScopedEnvironment noRegion("LC_ALL", "C");
    services.SwitchReply(CountryDetector::ServicePath, {{"status", "503"}});
    Start();
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    EXPECT_EQ(settlings, 1);
    // The statistics say "none" where the detector's own source is an empty string.
    EXPECT_EQ(Statistics().CountrySource, "none");
    const auto& answers = KorvenitLocator::UserPrivacyData().Answers();
    EXPECT_TRUE(answers.UnderLaw);
    EXPECT_FALSE(answers.ShowPersonalized);
    EXPECT_EQ(answers.AskState, AskState::Unknown);
    // What GetAnsweredData wrote at the first read: the defaults, so the questions come again.
    EXPECT_EQ(Stored(),
              R"({"AskState":0,"ShowPersonalized":false,"UnderLaw":true,"UserAge":0,"Country":""})");
}

TEST_F(KorvenitConsentDialogTest, StoredAnswersCloseAtOnceAndUnparsableOnesFallBackToTheNativeSave) {
    // UnderLaw and ShowPersonalized differ from their defaults here, so a rewrite with defaults
    // would show in the comparison below.
    const std::string stored =
        R"({"AskState":2,"ShowPersonalized":true,"UnderLaw":false,"UserAge":0,"Country":"DE"})";
    // Set before Start(), because the flow reads it on its way.
    preferences.SetString(KorvenitConsentDialog::PreferenceKey, stored);
    Start();
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    EXPECT_EQ(settlings, 1);
    EXPECT_EQ(Stored(), stored);
    EXPECT_FALSE(Statistics().IsFirstTimeReceived);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Use consent from player prefs: " + stored));
    // The detection still runs when stored answers have closed the flow, so its result is waited
    // for on its own.
    ASSERT_TRUE(StepUntil([&] { return !CountryDetector::Country().empty(); }));
    EXPECT_EQ(services.RequestCount(CountryDetector::ServicePath), 1) << "only the flow's own detection";

    // Broken JSON, an array, a text where a number belongs, and nothing at all.
    for (const char* unparsable : {"{not json", "[1,2]", R"({"AskState":"two"})", ""}) {
        SCOPED_TRACE(unparsable);
        preferences.SetString(KorvenitConsentDialog::PreferenceKey, unparsable);
        WriteFile("korvenit/personalization.json", R"({"value":2})");
        // Read through the static function, with no new plugin and no new flow.
        const KorvenitConsentDialogData data = KorvenitConsentDialog::GetAnsweredData();
        EXPECT_EQ(data.AskState, AskState::PersonalizationAnswered);
        EXPECT_FALSE(data.ShowPersonalized);
        // The answer taken from the native save replaces the unparsable text, which is why each
        // round sets the preference again. UnderLaw and Country are defaults, as the native value
        // 2 stands only for an answered question and a refusal.
        EXPECT_EQ(Stored(),
                  R"({"AskState":2,"ShowPersonalized":false,"UnderLaw":true,"UserAge":0,"Country":""})");
        EXPECT_FALSE(Statistics().IsFirstTimeReceived);
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Use consent from native save: 2"));
}

TEST(KorvenitConsentDialogData, StoredFormAndNativeValues) {
    // Without any answer the player counts as under the law and gets no personalised ads.
    KorvenitConsentDialogData data;
    EXPECT_EQ(data.ToJson(),
              R"({"AskState":0,"ShowPersonalized":false,"UnderLaw":true,"UserAge":0,"Country":""})");
    // Every field differs from its default, so one lost in writing or reading would show.
    data = {AskState::AgeAnswered, true, false, 17, "us"};
    const std::string text = data.ToJson();
    EXPECT_EQ(text, R"({"AskState":3,"ShowPersonalized":true,"UnderLaw":false,"UserAge":17,"Country":"us"})");
    const auto read = KorvenitConsentDialogData::Parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), text);
    // Fields left out keep their defaults.
    EXPECT_EQ(KorvenitConsentDialogData::Parse(R"({"AskState":1})")->ToJson(),
              R"({"AskState":1,"ShowPersonalized":false,"UnderLaw":true,"UserAge":0,"Country":""})");
    // An object where a true or false belongs makes the whole text unreadable; the field does not
    // fall back to its default.
    EXPECT_FALSE(KorvenitConsentDialogData::Parse(R"({"UnderLaw":{"deep":[[]]}})"));
    // Blanks before an object are valid JSON, so it is the length that is refused.
    EXPECT_FALSE(KorvenitConsentDialogData::Parse(std::string(70000, ' ') + "{}"));

    // Both -1 and 0 give the defaults, that is, no answer; 1 means allowed and 2 denied.
    EXPECT_EQ(KorvenitConsentDialogData::FromNative(-1).ToJson(), KorvenitConsentDialogData{}.ToJson());
    EXPECT_EQ(KorvenitConsentDialogData::FromNative(0).ToJson(), KorvenitConsentDialogData{}.ToJson());
    EXPECT_TRUE(KorvenitConsentDialogData::FromNative(1).ShowPersonalized);
    EXPECT_FALSE(KorvenitConsentDialogData::FromNative(2).ShowPersonalized);
    EXPECT_EQ(KorvenitConsentDialogData::FromNative(2).AskState, AskState::PersonalizationAnswered);
}

TEST_F(KorvenitConsentDialogTest, AChangeOfConsentAsksAgainFromThePersonalisationPageAndAsksForARestart) {
    // Flag 0 lets the first start settle without a question, so the page seen later can only come
    // from ResetConsent.
    services.SwitchReply(CountryDetector::ServicePath, {{"body", "0,DE"}});
    KorvenitPlugin& plugin = Start();
    int inited = 0;
    plugin.OnSdkInited().AddListener([&] { ++inited; });
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    ASSERT_TRUE(StepUntil([&] { return inited == 1; }));

    plugin.ResetConsent();
    // SettledOrShown would return at once here, since the first start has already raised
    // `settlings` to 1.
    ASSERT_TRUE(StepUntil([&] { return Shown("PersonalizationPage"); }));
    EXPECT_FALSE(Shown("PrivacyPage"));
    ASSERT_TRUE(driver.Click("AllowButton"));
    // "Button" is the node of the message dialog, which follows the answer.
    ASSERT_TRUE(StepUntil([&] { return Shown("Button"); }));
    EXPECT_EQ(driver.ReadText("Header"), "Consent was changed");
    EXPECT_EQ(driver.ReadText("Text"), "Please restart game to apply changes.");
    EXPECT_EQ(driver.ReadText("ButtonText"), "OK");
    // UnderLaw stays false: being asked again does not change what the detection found.
    EXPECT_EQ(Stored(),
              R"({"AskState":2,"ShowPersonalized":true,"UnderLaw":false,"UserAge":0,"Country":"DE"})");
    ASSERT_TRUE(driver.Click("Button"));
    Step();
    EXPECT_EQ(world.FindComponent<KorvenitDialog>(), nullptr);
    EXPECT_TRUE(ui.Roots().empty());

    // A second change ends the same way and never starts the SDK again.
    plugin.ResetConsent();
    ASSERT_TRUE(StepUntil([&] { return Shown("PersonalizationPage"); }));
    // Time for the deny button to appear and for its refusal to end, here at normal game speed.
    for (int i = 0; i < 200; ++i) Step();
    ASSERT_TRUE(driver.Click("DenyButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Button"); }));
    EXPECT_FALSE(KorvenitLocator::UserPrivacyData().canShowPersonalizedAds());
    // Leaves many frames in which a second start of the SDK would raise the count.
    for (int i = 0; i < 400; ++i) Step();
    EXPECT_EQ(inited, 1);
}

TEST_F(KorvenitConsentDialogTest, TheMessageDialogShowsItsTextsAndItsButtonClosesIt) {
    // Used here without a plugin; the three texts are the header, the body and the label of the
    // button.
    KorvenitDialog::Instance()->Show("Title one", "Some text", "Close");
    Step();
    EXPECT_EQ(driver.ReadText("Header"), "Title one");
    EXPECT_EQ(driver.ReadText("ButtonText"), "Close");
    ASSERT_TRUE(driver.Click("Button"));
    Step();
    EXPECT_EQ(world.FindComponent<KorvenitDialog>(), nullptr);
    EXPECT_TRUE(ui.Roots().empty());
}

}  // namespace
}  // namespace bw
