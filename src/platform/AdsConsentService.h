#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "engine/core/Subscription.h"
#include "platform/GConsentManager.h"

namespace bw::engine {
class UiRoot;
}

namespace bw::platform {

// The consent status of the ads SDK's consent service; only Required asks for the form.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// How the consent service answers on this platform, scriptable by tests and by the file
// "korvenit/ads-consent.json" of the data folder ("update_error", "form_available", "load_error",
// "status" as "Unknown", "NotRequired", "Required" or "Obtained", "show_error", "answer"). An empty
// error text is success.
struct AdsConsentScript {
    std::string updateError;
    bool formAvailable = false;
    std::string loadError;
    ConsentStatus status = ConsentStatus::Required;
    std::string showError;
    // The player's choice in the form; none: the form is drawn on the UI and waits for a tap.
    std::optional<bool> answer;

    // The script of the file; none (logged unless the file is missing) when there is no usable one.
    static std::optional<AdsConsentScript> Read(const std::filesystem::path& file);
};

class AdsConsentService;

// One loaded consent form. Shown, it asks whether the partners may use the player's data and stores the
// choice in the consent manager, then reports its dismissal once.
class AdsConsentForm {
public:
    using Dismissed = std::function<void(const std::string& error)>;

    explicit AdsConsentForm(AdsConsentService& service) : service(service) {}
    void Show(Dismissed onDismissed);

private:
    AdsConsentService& service;
};

// Our stand-in for the ads SDK's consent service: a consent-information update, whether a form is
// available, loading a form, and the consent status. Callbacks run inside the call (a device's service
// calls back on threads of its own; callers move to the main thread either way). Main thread only.
class AdsConsentService {
public:
    using Done = std::function<void(const std::string& error)>;
    using Loaded = std::function<void(std::shared_ptr<AdsConsentForm> form, const std::string& error)>;

    AdsConsentService(GConsentManager& manager, AdsConsentScript script);

    void SetScript(AdsConsentScript value) { script = std::move(value); }
    // Where a form without a scripted answer is drawn; without a UI such a form is dismissed with an error.
    void SetUi(engine::UiRoot* value) { ui = value; }

    // The request tags the player as not under the age of consent and names no test devices.
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, const Done& done);
    bool IsConsentFormAvailable() const { return updated && script.formAvailable; }
    void LoadForm(const Loaded& done);
    ConsentStatus GetConsentStatus() const { return status; }

    int UpdatesRequested() const { return updates; }
    int FormsLoaded() const { return loads; }
    int FormsShown() const { return shows; }

private:
    friend class AdsConsentForm;
    void Show(AdsConsentForm::Dismissed onDismissed);
    void Answer(bool personalized, const AdsConsentForm::Dismissed& onDismissed);
    void Draw(AdsConsentForm::Dismissed onDismissed);

    GConsentManager& manager;
    AdsConsentScript script;
    engine::UiRoot* ui = nullptr;
    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
    int updates = 0;
    int loads = 0;
    int shows = 0;
    std::vector<engine::Subscription> formButtons;
};

}  // namespace bw::platform
