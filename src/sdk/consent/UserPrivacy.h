#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/Event.h"
#include "sdk/consent/KorvenitConsentDialogData.h"

namespace bw {

namespace platform {
class AdsConsentForm;
class AdsConsentService;
}  // namespace platform

// The one consent state of the run, settled before any SDK service starts. The ads SDK's consent form
// comes first (after the SDK's own privacy page); when the ads SDK has no form to show or fails, the
// native consent manager's stored answer settles it, and failing that the SDK's own consent dialog asks.
// Steps that touch the scene or finish the flow run on the main thread in a later frame.
class UserPrivacy {
public:
    static constexpr const char* RestartTitle = "Consent was changed";
    static constexpr const char* RestartText = "Please restart game to apply changes.";
    static constexpr const char* RestartButton = "OK";

    // Starts the flow; onDataCollected runs once, on the main thread, when the answers are settled.
    void Init(std::function<void()> onDataCollected, int age);
    // Lets the player change the consent; once the start-up has its answers, a completed change ends with
    // the notice that the game must restart.
    void ResetConsent();

    // Raised when the answers are settled, before onDataCollected.
    Event<>& OnPrivacyDialogClose() { return *onPrivacyDialogClose; }

    const KorvenitConsentDialogData& Answers() const { return answers; }
    ConsentDialogStatistics& Statistics() { return statistics; }
    const ConsentDialogStatistics& Statistics() const { return statistics; }
    bool IsShown() const { return isShown; }
    bool isEuUser() const { return answers.UnderLaw; }
    bool canShowPersonalizedAds() const { return answers.ShowPersonalized; }
    int userAge() const { return answers.UserAge; }
    const std::string& country() const { return answers.Country; }

private:
    void GenerateAnswersFromStorage();
    void LoadForm(platform::AdsConsentService& service);
    void OnFormDismissed(const std::string& error);
    void ConsentObtained();
    void Fallback(const std::string& error);
    void OldFlow();
    void ParseDialogData(KorvenitConsentDialogData data);
    void RaiseClosed();
    static void ShowRestartNotice();
    static platform::AdsConsentService* ConsentService();

    KorvenitConsentDialogData answers;
    ConsentDialogStatistics statistics;
    int age = 0;
    bool isShown = false;
    std::function<void()> onDataCollected;
    std::shared_ptr<platform::AdsConsentForm> consentForm;
    // Replaced by a fresh event once raised: its listeners hear one settling only.
    std::unique_ptr<Event<>> onPrivacyDialogClose = std::make_unique<Event<>>();
};

}  // namespace bw
