#pragma once

#include <functional>
#include <memory>

#include "foundation/Event.h"
#include "sdk/consent/KorvenitConsentDialogData.h"

namespace bw {

// The one consent state of the run, settled before any SDK service starts. On this platform there is no
// consent service of the ads SDK and no native consent manager, so the flow settles at once with the
// default answers (under the law, not personalised), on the main thread in a later frame.
class UserPrivacy {
public:
    // Starts the flow; onDataCollected runs once, on the main thread, when the answers are settled.
    void Init(std::function<void()> onDataCollected, int age);
    // Lets the player change the consent: with nothing to ask on this platform the current answers stand.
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
    void ParseDialogData(KorvenitConsentDialogData data);

    KorvenitConsentDialogData answers;
    ConsentDialogStatistics statistics;
    int age = 0;
    bool isShown = false;
    std::function<void()> onDataCollected;
    // Replaced by a fresh event once raised: its listeners hear one settling only.
    std::unique_ptr<Event<>> onPrivacyDialogClose = std::make_unique<Event<>>();
};

}  // namespace bw
