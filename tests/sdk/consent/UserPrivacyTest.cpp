/*
 * Checks how consent is settled when the ads SDK's consent service takes part beside the game's
 * own dialog. A script set before the plugin is made decides whether a form exists, whether it is
 * required, and what it answers or how it fails. A working form leaves its answer with the consent
 * manager and nothing in the own dialog's preference; a form that cannot settle consent hands over
 * to the own dialog, which stores its JSON. Cases run frames until the flow closes or a named node
 * shows, and then compare answers, logs and form counts.
 */
#include "sdk/consent/UserPrivacy.h"

#include <gtest/gtest.h>

#include "sdk/KorvenitLocator.h"
#include "sdk/consent/ConsentDialogFixture.h"

namespace bw {
namespace {

using platform::AdsConsentScript;
using platform::ConsentStatus;

class UserPrivacyTest : public test::ConsentDialogFixture {
protected:
    // Under the law by default, so the own dialog asks its questions whenever the flow falls back
    // to it.
    UserPrivacyTest() { services.SwitchReply(CountryDetector::ServicePath, {{"body", "1,DE"}}); }

    UserPrivacy& Privacy() { return KorvenitLocator::UserPrivacyData(); }
    // Starts the SDK object with the ads SDK's consent service scripted so.
    KorvenitPlugin& Start(const AdsConsentScript& script) {
        // The script has to be set before the plugin is made, since making it starts the consent
        // flow.
        adsConsent.SetScript(script);
        KorvenitPlugin& plugin = MakePlugin();
        settled = Privacy().OnPrivacyDialogClose().Subscribe([this] { ++settlings; });
        return plugin;
    }
    bool SettledOrShown(const std::string& node) {
        return StepUntil([&] { return settlings > 0 || Shown(node); });
    }
    // Plants the consent manager's record of an earlier answer; the cases call it before Start().
    void Asked(bool gdpr, bool personalized) {
        WriteFile("korvenit/gconsent.json", std::string("{\"gdpr\":") + (gdpr ? "true" : "false") +
                                                ",\"personalized\":" + (personalized ? "true" : "false") +
                                                ",\"asked\":true}");
    }

public:
    // Public because the list of failures below calls it from outside the class. An empty answer
    // leaves the choice to the player on the drawn form.
    static AdsConsentScript Form(ConsentStatus status, std::optional<bool> answer) {
        AdsConsentScript script;
        script.formAvailable = true;
        script.status = status;
        script.answer = answer;
        return script;
    }

protected:
    // The base fixture creates this service without providing it to the world. As a member it is
    // provided before the test body calls Start().
    engine::Subscription providedConsent = world.Services().Provide(adsConsent);
    int settlings = 0;
    engine::Subscription settled;
};

TEST_F(UserPrivacyTest, TheAdsFormComesAfterThePrivacyPageWhenConsentIsRequired) {
    Start(Form(ConsentStatus::Required, true));
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    ASSERT_EQ(settlings, 0);
    EXPECT_FALSE(Shown("PersonalizationPage"));
    // The privacy page comes first; the form waits for Accept.
    EXPECT_EQ(adsConsent.FormsShown(), 0);
    ASSERT_TRUE(driver.Click("AcceptButton"));
    ASSERT_TRUE(StepUntil([&] { return settlings > 0; }));
    EXPECT_EQ(adsConsent.FormsShown(), 1);
    // The answers are the consent manager's, which the form wrote; the own dialog stored nothing.
    EXPECT_EQ(Privacy().Answers().AskState, AskState::PersonalizationAnswered);
    EXPECT_TRUE(Privacy().canShowPersonalizedAds());
    EXPECT_TRUE(Privacy().isEuUser());
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Information, "GConsent: asked: True, gdpr: True, pers: True"));
    // A fresh form is loaded for a later change, not shown.
    EXPECT_EQ(adsConsent.FormsLoaded(), 2);
    EXPECT_EQ(adsConsent.FormsShown(), 1);
}

// One way the ads SDK's consent form does not settle consent.
struct FormFailure {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    AdsConsentScript script;
    // The own privacy page comes before the form, which then fails.
    bool privacyPageFirst;
    // A text the error log has to hold, or null when no error is looked for.
    const char* error;
};

// The pointer to member picks which step fails. All else is set as for a form that succeeds, so
// the failure comes from that one text.
AdsConsentScript FailingForm(std::string AdsConsentScript::*error, const char* text) {
    AdsConsentScript script;
    script.formAvailable = true;
    script.status = ConsentStatus::Required;
    script.answer = true;
    script.*error = text;
    return script;
}

class FormFallback : public UserPrivacyTest, public testing::WithParamInterface<FormFailure> {};

TEST_P(FormFallback, EndsInTheOwnDialog) {
    const FormFailure& c = GetParam();
    Start(c.script);
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    // When the form fails only on being shown, the first Accept belongs to the flow with the form.
    // The own dialog then starts from its beginning, so the privacy page comes a second time.
    if (c.privacyPageFirst) {
        ASSERT_TRUE(driver.Click("AcceptButton"));
        ASSERT_TRUE(StepUntil([&] { return Shown("PrivacyPage") || settlings > 0; }));
    }
    ASSERT_EQ(settlings, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "GConsent: start old consent flow"));
    if (c.error) {
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.error));
    }
    ASSERT_TRUE(driver.Click("AcceptButton"));
    // No frame is needed in between: Accept switches the page within the click.
    ASSERT_TRUE(driver.Click("AllowButton"));
    ASSERT_TRUE(StepUntil([&] { return settlings > 0; }));
    EXPECT_TRUE(Privacy().canShowPersonalizedAds());
    // Unlike after a working form, the own dialog's answer is stored.
    EXPECT_EQ(Stored(),
              R"({"AskState":2,"ShowPersonalized":true,"UnderLaw":true,"UserAge":0,"Country":"DE"})");
}

// "NotRequired" has a form and an answer ready, but its status alone keeps the form from being
// used.
INSTANTIATE_TEST_SUITE_P(
    Failures, FormFallback,
    testing::Values(
        FormFailure{"NoForm", AdsConsentScript{}, false, nullptr},
        FormFailure{"UpdateFails", FailingForm(&AdsConsentScript::updateError, "offline"), false, "offline"},
        FormFailure{"LoadFails", FailingForm(&AdsConsentScript::loadError, "no fill"), false, "no fill"},
        FormFailure{"NotRequired", UserPrivacyTest::Form(ConsentStatus::NotRequired, true), false, nullptr},
        FormFailure{"ShowFails", FailingForm(&AdsConsentScript::showError, "broken"), true, "broken"}),
    [](const testing::TestParamInfo<FormFailure>& info) { return std::string(info.param.name); });

TEST_F(UserPrivacyTest, TheConsentManagersAnswerSettlesWithoutAnyScreen) {
    // Asked before and outside the law: personalised whatever the stored choice.
    Asked(false, false);
    // The same script ends in the own dialog in the "NotRequired" row above; the planted record of
    // an earlier answer makes the difference.
    Start(Form(ConsentStatus::NotRequired, true));
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    EXPECT_EQ(settlings, 1);
    // The manager's record decides here, although the service reports DE with flag 1.
    EXPECT_FALSE(Privacy().isEuUser());
    EXPECT_TRUE(Privacy().canShowPersonalizedAds());
    EXPECT_EQ(adsConsent.FormsShown(), 0);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Information, "GConsent: start old consent flow"));
    // The country arrives in the answers once the service has answered.
    ASSERT_TRUE(StepUntil([&] { return Privacy().country() == "DE"; }));
}

TEST_F(UserPrivacyTest, AChangeOfConsentShowsTheLoadedFormAndAsksForARestart) {
    Asked(true, true);
    // The scripted answer is the opposite of the planted one, so the false read below has to come
    // from the form.
    Start(Form(ConsentStatus::Required, false));
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    ASSERT_TRUE(driver.Click("AcceptButton"));
    ASSERT_TRUE(StepUntil([&] { return settlings > 0; }));
    EXPECT_FALSE(Privacy().canShowPersonalizedAds());

    // Reversed again, so that the change can be told from the answer given at the start.
    adsConsent.SetScript(Form(ConsentStatus::Required, true));
    Privacy().ResetConsent();
    ASSERT_TRUE(StepUntil([&] { return Shown("Button"); }));
    EXPECT_EQ(driver.ReadText("Header"), UserPrivacy::RestartTitle);
    // The consent manager is read again in the next frame.
    EXPECT_TRUE(StepUntil([&] { return Privacy().canShowPersonalizedAds(); }));
    // One form at the start and one for the change.
    EXPECT_EQ(adsConsent.FormsShown(), 2);
}

TEST_F(UserPrivacyTest, TheAdsFormIsDrawnOnTheScreenAndStoresThePlayersChoice) {
    // With a UI the service draws its form as nodes that the driver can click.
    adsConsent.SetUi(&ui);
    // No scripted answer, so the flow stays open until the player presses a button.
    Start(Form(ConsentStatus::Required, std::nullopt));
    ASSERT_TRUE(SettledOrShown("PrivacyPage"));
    ASSERT_TRUE(driver.Click("AcceptButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("DoNotConsentButton"); }));
    ASSERT_TRUE(driver.Click("DoNotConsentButton"));
    ASSERT_TRUE(StepUntil([&] { return settlings > 0; }));
    EXPECT_FALSE(Privacy().canShowPersonalizedAds());
    EXPECT_EQ(Privacy().Answers().AskState, AskState::PersonalizationAnswered);
    // The choice reached the consent manager, where a later start finds it.
    EXPECT_TRUE(manager.HadAsked());
    EXPECT_FALSE(Shown("DoNotConsentButton"));
}

}  // namespace
}  // namespace bw
