/*
 * Collects the player's consent, first through the ads SDK's form and otherwise through the SDK's
 * own dialog. Init asks for the consent state and LoadForm shows the form behind the privacy page;
 * failures and cases that need no form go to Fallback, which accepts an answer already held or
 * starts OldFlow. Both ways end by setting the answers, raising the close event and calling the
 * collected callback. That callback is used up by its first call, and its absence later tells
 * ParseDialogData that consent was changed afterwards.
 */
#include "sdk/consent/UserPrivacy.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "foundation/SingletonUtility.h"
#include "platform/AdsConsentService.h"
#include "platform/GConsentManager.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/consent/CountryDetector.h"
#include "sdk/consent/KorvenitConsentDialog.h"
#include "sdk/consent/KorvenitDialog.h"

namespace bw {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Runs the step through the plugin with a delay of 0; steps that open dialogs or report results
// from service callbacks pass through here.
void OnMainThread(std::function<void()> step) {
    KorvenitLocator::getPlugin().ExecuteWithDelay(0, std::move(step));
}

}  // namespace

platform::AdsConsentService* UserPrivacy::ConsentService() {
    engine::World* world = SingletonUtility::World();
    return world ? world->Services().Find<platform::AdsConsentService>() : nullptr;
}

void UserPrivacy::Init(std::function<void()> onCollected, int userAge) {
    onDataCollected = std::move(onCollected);
    age = userAge;
    CountryDetector::DetectCountry([this](const std::string& found) { answers.Country = found; });
    GenerateAnswersFromStorage();
    platform::AdsConsentService* service = ConsentService();
    if (!service) {
        // This device has no ads SDK consent service: nothing to show, nothing failed.
        Fallback("");
        return;
    }
    service->RequestConsentInfoUpdate(false, [this, service](const std::string& error) {
        if (error.empty() && service->IsConsentFormAvailable()) {
            LoadForm(*service);
        } else {
            Fallback(error);
        }
    });
}

void UserPrivacy::GenerateAnswersFromStorage() {
    // The reset comes before the country request: a known country is delivered at once and would
    // be wiped by a later reset. One still being looked up is filled in when it arrives.
    answers = {};
    CountryDetector::DetectCountry([this](const std::string& found) { answers.Country = found; });
    engine::World* world = SingletonUtility::World();
    const auto* manager = world ? world->Services().Find<platform::GConsentManager>() : nullptr;
    try {
        if (manager) {
            // All three are read before any is stored, so an exception from one leaves the
            // defaults whole rather than a mix.
            const bool underLaw = manager->IsGDPRUser();
            const bool personalized = manager->CanShowPersonalizedAds();
            const bool asked = manager->HadAsked();
            answers.UnderLaw = underLaw;
            answers.ShowPersonalized = personalized;
            answers.AskState = asked ? AskState::PersonalizationAnswered : AskState::Unknown;
        }
    } catch (const std::exception&) {
        // The manager holds no answer: the defaults stand.
    }
    // Outside the law no consent is needed: a manager reporting false for both values still ends
    // as personalised.
    if (!answers.UnderLaw) answers.ShowPersonalized = true;
    engine::Log::Info(
        std::string("GConsent: asked: ") + TrueFalse(answers.AskState >= AskState::PolicyAccepted) +
        ", gdpr: " + TrueFalse(answers.UnderLaw) + ", pers: " + TrueFalse(answers.ShowPersonalized));
}

void UserPrivacy::LoadForm(platform::AdsConsentService& service) {
    service.LoadForm(
        [this, &service](std::shared_ptr<platform::AdsConsentForm> form, const std::string& error) {
            if (!error.empty() || !form) {
                Fallback(error);
                return;
            }
            // Kept before the status is checked, so ResetConsent can show the form later even when
            // it is not required now.
            consentForm = std::move(form);
            if (service.GetConsentStatus() != platform::ConsentStatus::Required) {
                // The empty text marks this as no failure, so Fallback logs no error.
                Fallback("");
                return;
            }
            OnMainThread([this] {
                KorvenitConsentDialog* dialog = KorvenitConsentDialog::Instance();
                if (!dialog) return Fallback("no consent dialog can be shown");
                // The form opens after the privacy page is accepted, or directly when the dialog
                // has no such page.
                dialog->ShowOnlyPrivacyDialog([this] {
                    consentForm->Show([this](const std::string& dismissal) { OnFormDismissed(dismissal); });
                });
            });
        });
}

void UserPrivacy::OnFormDismissed(const std::string& error) {
    if (!error.empty()) {
        Fallback(error);
        return;
    }
    ConsentObtained();
    // A fresh form waits for a later change of consent; it is not shown now.
    if (platform::AdsConsentService* service = ConsentService()) {
        service->LoadForm([this](std::shared_ptr<platform::AdsConsentForm> form, const std::string& failure) {
            if (failure.empty() && form) consentForm = std::move(form);
        });
    }
}

void UserPrivacy::ConsentObtained() {
    OnMainThread([this] {
        // Read again because the form's outcome reaches the answers through the consent manager.
        GenerateAnswersFromStorage();
        isShown = true;
        RaiseClosed();
        if (auto collected = std::exchange(onDataCollected, nullptr)) collected();
    });
}

void UserPrivacy::Fallback(const std::string& error) {
    if (!error.empty()) engine::Log::Error(error, "UserPrivacy");
    GenerateAnswersFromStorage();
    // An answer already held needs no dialog and finishes like a completed form.
    if (answers.AskState == AskState::PersonalizationAnswered) {
        ConsentObtained();
        return;
    }
    OnMainThread([this] { OldFlow(); });
}

void UserPrivacy::OldFlow() {
    engine::Log::Info("GConsent: start old consent flow");
    // Tested again because this step was queued and the answers may have been refreshed since.
    if (answers.AskState == AskState::PersonalizationAnswered) {
        ParseDialogData(answers);
        return;
    }
    KorvenitConsentDialog* dialog = KorvenitConsentDialog::Instance();
    if (!dialog) {
        ParseDialogData(answers);
        return;
    }
    // Nothing is forced here, so the dialog asks just what its own stored answers leave open.
    dialog->Show([this](const KorvenitConsentDialogData& data) { ParseDialogData(data); }, false, false, age,
                 true);
}

void UserPrivacy::RaiseClosed() {
    // A fresh event takes its place before raising: each handler hears one closing, and a handler
    // that subscribes during the call waits for the next.
    auto raised = std::exchange(onPrivacyDialogClose, std::make_unique<Event<>>());
    try {
        raised->Raise();
    } catch (...) {
        engine::Log::Error("Error in call OnPrivacyDialogClose: ");
        engine::Log::Exception(std::current_exception(), "UserPrivacy");
    }
}

// Taken by value, so OldFlow can pass `answers` itself.
void UserPrivacy::ParseDialogData(KorvenitConsentDialogData data) {
    answers = std::move(data);
    isShown = true;
    RaiseClosed();
    // Example: the first answer after Init finds the callback and calls it; an answer after
    // ResetConsent finds none, and the restart notice appears.
    if (auto collected = std::exchange(onDataCollected, nullptr)) {
        collected();
    } else {
        ShowRestartNotice();
    }
}

void UserPrivacy::ShowRestartNotice() {
    if (KorvenitDialog* notice = KorvenitDialog::Instance())
        notice->Show(RestartTitle, RestartText, RestartButton);
}

void UserPrivacy::ResetConsent() {
    if (consentForm) {
        consentForm->Show([this](const std::string& error) {
            // The error is copied, as the reference may be gone when the queued step runs.
            OnMainThread([this, error] {
                OnFormDismissed(error);
                ShowRestartNotice();
            });
        });
        return;
    }
    KorvenitConsentDialog* dialog = KorvenitConsentDialog::Instance();
    if (!dialog) return;
    // Asking is forced without the policy state, so the dialog opens at the personalisation page
    // and keeps the known age.
    dialog->Show([this](const KorvenitConsentDialogData& data) { ParseDialogData(data); }, true, false,
                 answers.UserAge, false);
}

}  // namespace bw
