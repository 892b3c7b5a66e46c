#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "sdk/consent/KorvenitConsentDialogData.h"

namespace bw {

// The SDK's own two-page consent dialog: a privacy-policy page to accept, then a page asking whether
// personalised ads are allowed. One at a time, found in the loaded scenes or copied from the template
// "Resources/GDPR/ConsentDialog", kept across scene loads while it exists and destroyed when it closes.
// The template's children "PrivacyPage" (with "AcceptButton", "PolicyButton", "TermsButton") and
// "PersonalizationPage" (with "AllowButton" and "DenyButton", and a DelayShow that holds controls back)
// are the pages; the answers are stored under the preference "KorvenitConsentDialogData".
class KorvenitConsentDialog : public engine::Component {
public:
    using Completed = std::function<void(const KorvenitConsentDialogData&)>;

    static constexpr const char* TemplatePath = "Resources/GDPR/ConsentDialog";
    static constexpr const char* PreferenceKey = "KorvenitConsentDialogData";

    // The current dialog, prepared (pages hidden); none when there is no world to put it in.
    static KorvenitConsentDialog* Instance();

    // Asks what the stored answers leave open (everything again with forceAsk: from the policy page when
    // showPolicyState, else from the personalisation page) and calls onComplete once at the end.
    void Show(Completed onComplete, bool forceAsk, bool askAge, int forceAge, bool showPolicyState);
    // The privacy page alone: accepting it closes the dialog, stores nothing and calls onClose.
    void ShowOnlyPrivacyDialog(std::function<void()> onClose);

    // The buttons.
    void OnPolicyAccepted();
    void OnPersonalDataAllowed();
    void OnPersonalDataDenied();
    void OpenPolicy();
    void OpenTerms();

    const KorvenitConsentDialogData& Answers() const { return answers; }
    // Whether a deny is taken now.
    bool CanBeDenied() const;

    // The stored answers: the preference when its text parses, else the native save's value (written to
    // the preference).
    static KorvenitConsentDialogData GetAnsweredData();
    static void SaveAnsweredData(const KorvenitConsentDialogData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Prepare();
    void ConnectButtons();
    void SettleCountry();
    void ShowPages();
    void Finish();
    void Close(bool store);
    void Fail(const std::string& missing);
    void OpenUrl(const std::string& url) const;
    engine::SceneObject* Page(const char* name) const;
    void Connect(engine::SceneObject& page, const char* button, void (KorvenitConsentDialog::*action)());

    engine::SceneObject* privacyDialog = nullptr;
    engine::SceneObject* personalizationDialog = nullptr;
    KorvenitConsentDialogData answers;
    Completed onComplete;
    std::function<void()> onPrivacyCloseCallback;
    bool askAge = false;
    bool canBeDenied = false;
    double denyRefusedUntil = 0;
    bool closed = false;
    std::vector<engine::Subscription> buttons;
};

}  // namespace bw
