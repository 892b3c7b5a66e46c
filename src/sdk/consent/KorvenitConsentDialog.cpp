/*
 * Asks the consent questions on one shared dialog object, moving the answers from one AskState to
 * the next. Instance finds or makes the dialog, connects its buttons and hides its pages, so it
 * has to come before Show or ShowOnlyPrivacyDialog. Show reads the stored answers, settles the
 * country when nothing was answered yet, and lets ShowPages open the page or finish according to
 * the state. The button handlers carry the answers on until Finish, Fail or a privacy-only
 * acceptance reaches Close, which reports the answers and destroys the object.
 */
#include "sdk/consent/KorvenitConsentDialog.h"

#include <exception>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "foundation/SingletonUtility.h"
#include "platform/KorvApplication.h"
#include "platform/SystemBrowser.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/SettingsSDK.h"
#include "sdk/consent/CountryDetector.h"
#include "sdk/consent/DelayShow.h"
#include "sdk/consent/UserPrivacy.h"

namespace bw {
namespace {

constexpr const char* Context = "KorvenitConsentDialog";

// The first object of that name below `object`, at any depth: the template decides where controls sit.
engine::SceneObject* Below(const engine::SceneObject& object, const std::string& name) {
    // Depth first: a match deep below an earlier child wins over a direct child that comes later,
    // so control names should be unique within a page.
    for (engine::SceneObject* child : object.Children()) {
        if (child->Name() == name) return child;
        if (engine::SceneObject* found = Below(*child, name)) return found;
    }
    return nullptr;
}

// The dialog in use, shared by Instance, Close and OnDestroy. The latter two empty it just when it
// still names the dialog that is going, so a newer one is not forgotten.
engine::Handle<KorvenitConsentDialog>& Current() {
    static engine::Handle<KorvenitConsentDialog> current;
    return current;
}

ConsentDialogStatistics& Statistics() {
    return KorvenitLocator::UserPrivacyData().Statistics();
}

template <class T>
T* Service() {
    // Null stands for a missing world as well as a missing service, so callers test one pointer.
    engine::World* world = SingletonUtility::World();
    return world ? world->Services().Find<T>() : nullptr;
}

KorvenitConsentDialog* FromTemplate(engine::World& world) {
    engine::AssetDatabase* assets = SingletonUtility::Assets();
    if (!assets || !SingletonUtility::HasResource(KorvenitConsentDialog::TemplatePath)) return nullptr;
    auto resource = assets->LoadTemplate(KorvenitConsentDialog::TemplatePath);
    engine::SceneObject* copy = resource ? resource->Instantiate(world) : nullptr;
    if (!copy) return nullptr;
    if (auto* dialog = copy->GetComponent<KorvenitConsentDialog>()) return dialog;
    engine::Log::Error(std::string("The template ") + KorvenitConsentDialog::TemplatePath +
                           " holds no KorvenitConsentDialog",
                       Context);
    // A copy without the component is of no use and would stay in the world; the null result lets
    // Instance go on to a bare object.
    world.Destroy(*copy);
    return nullptr;
}

}  // namespace

KorvenitConsentDialog* KorvenitConsentDialog::Instance() {
    engine::World* world = SingletonUtility::World();
    if (!world) return nullptr;
    KorvenitConsentDialog* dialog = Current().Get();
    if (!dialog) {
        // One that closed this frame is still there until the frame ends: it is not taken again.
        for (KorvenitConsentDialog* found : world->FindComponents<KorvenitConsentDialog>(true)) {
            // The loop does not stop at a match: with several usable dialogs the last one found is
            // taken.
            if (!found->closed && !found->Object().IsDestroying()) dialog = found;
        }
    }
    if (!dialog) dialog = FromTemplate(*world);
    // A bare object has no pages. Asking on it ends in Fail, so the caller of Show still gets its
    // completion instead of waiting for a page that cannot open.
    if (!dialog) dialog = &world->CreateObject("KorvenitConsentDialog").AddComponent<KorvenitConsentDialog>();
    Current() = engine::Handle<KorvenitConsentDialog>(dialog);
    // Runs for a dialog that was already current too, so calling Instance while a page is open
    // hides that page.
    dialog->Prepare();
    return dialog;
}

void KorvenitConsentDialog::Awake() {
    // A page the template does not hold leaves its pointer null; the later steps test for that
    // before they use it.
    privacyDialog = Page("PrivacyPage");
    personalizationDialog = Page("PersonalizationPage");
}

// The buttons are taken once every control of the copy is awake and enabled: taking a button makes its UI
// node, which follows its object's state only from then on.
void KorvenitConsentDialog::ConnectButtons() {
    // Prepare comes here on each Instance call. Connecting a second time would run every action
    // twice per click.
    if (!buttons.empty()) return;
    if (privacyDialog) {
        Connect(*privacyDialog, "AcceptButton", &KorvenitConsentDialog::OnPolicyAccepted);
        Connect(*privacyDialog, "PolicyButton", &KorvenitConsentDialog::OpenPolicy);
        Connect(*privacyDialog, "TermsButton", &KorvenitConsentDialog::OpenTerms);
    }
    if (personalizationDialog) {
        Connect(*personalizationDialog, "AllowButton", &KorvenitConsentDialog::OnPersonalDataAllowed);
        Connect(*personalizationDialog, "DenyButton", &KorvenitConsentDialog::OnPersonalDataDenied);
    }
}

void KorvenitConsentDialog::OnDestroy() {
    // The connected actions hold a plain `this`, so the subscriptions must not outlive the
    // component.
    buttons.clear();
    if (Current().Get() == this) Current() = {};
}

engine::SceneObject* KorvenitConsentDialog::Page(const char* name) const {
    return Below(Object(), name);
}

void KorvenitConsentDialog::Connect(engine::SceneObject& page, const char* button,
                                    void (KorvenitConsentDialog::*action)()) {
    engine::SceneObject* object = Below(page, button);
    engine::UiElement* element = object ? engine::UiElement::Of(*object) : nullptr;
    if (!element) {
        engine::Log::Error(std::string("The consent dialog's ") + page.Name() + " has no " + button, Context);
        return;
    }
    // The subscription is kept in `buttons`, which ties the connection to the dialog's life.
    buttons.push_back(
        element->Widget<engine::Button>().OnClick.Connect([this, action] { (this->*action)(); }));
}

void KorvenitConsentDialog::Prepare() {
    ConnectButtons();
    Object().SetParent(nullptr, true);
    GetWorld().KeepAcrossLoads(Object());
    Object().SetActive(true);
    // The page's object name serves as the variant name, so renaming that object in a way Page
    // still finds changes nothing here, while a missing page reports an empty name.
    Statistics().PersonalizationVariantName = personalizationDialog ? personalizationDialog->Name() : "";
    if (privacyDialog) privacyDialog->SetActive(false);
    if (personalizationDialog) personalizationDialog->SetActive(false);
}

void KorvenitConsentDialog::Show(Completed completed, bool forceAsk, bool ageAsked, int forceAge,
                                 bool showPolicyState) {
    // A callback left from ShowOnlyPrivacyDialog would make OnPolicyAccepted close the dialog
    // instead of going on to the personalisation page.
    onPrivacyCloseCallback = nullptr;
    Statistics().ConsentDialogShown = false;
    askAge = ageAsked;
    onComplete = std::move(completed);
    answers = GetAnsweredData();
    // Forcing changes the state alone, the other stored answers stay. Example: stored state 2 with
    // showPolicyState false becomes 1, so ShowPages opens the personalisation page without asking
    // for the country; with true it becomes 0 and the country is settled first.
    if (forceAsk) answers.AskState = showPolicyState ? AskState::Unknown : AskState::PolicyAccepted;
    // An age of 0 or less means none was given and keeps the stored one.
    if (forceAge > 0) answers.UserAge = forceAge;
    if (answers.AskState == AskState::Unknown) {
        SettleCountry();
    } else {
        ShowPages();
    }
}

void KorvenitConsentDialog::SettleCountry() {
    answers.UnderLaw = true;
    CountryDetector::DetectCountry(
        [self = engine::Handle<KorvenitConsentDialog>(this)](const std::string& country) {
            KorvenitConsentDialog* dialog = self.Get();
            if (!dialog || dialog->closed) return;
            KorvenitConsentDialogData& answers = dialog->answers;
            if (country.empty()) {
                // Without a country the player counts as under the law, and is asked again at the next start.
                Statistics().CountrySource = "none";
                answers.ShowPersonalized = false;
                answers.UnderLaw = true;
                answers.Country.clear();
                dialog->Close(false);
                return;
            }
            Statistics().CountrySource = CountryDetector::CountrySource();
            answers.Country = country;
            answers.UnderLaw = CountryDetector::IsGdprCountry();
            // Outside the law nothing is asked: the answers are marked as given and personalised,
            // and ShowPages goes straight to Finish, which stores them.
            if (!answers.UnderLaw) {
                answers.ShowPersonalized = true;
                answers.AskState = AskState::PersonalizationAnswered;
            }
            dialog->ShowPages();
        });
}

void KorvenitConsentDialog::ShowPages() {
    switch (answers.AskState) {
        case AskState::Unknown:
            if (!privacyDialog) return Fail("PrivacyPage");
            privacyDialog->SetActive(true);
            return;
        case AskState::PolicyAccepted:
            return OnPolicyAccepted();
        case AskState::PersonalizationAnswered:
            return Finish();
        default:
            // Reached by AgeAnswered and by numbers outside the enumeration, which Parse lets
            // through: a stored 7 closes the dialog with the answers as they were read.
            return Close(true);
    }
}

void KorvenitConsentDialog::ShowOnlyPrivacyDialog(std::function<void()> onClose) {
    onPrivacyCloseCallback = std::move(onClose);
    if (!privacyDialog) {
        // Nothing can be shown: the caller goes on as if the page had been accepted.
        engine::Log::Error("The consent dialog has no PrivacyPage", Context);
        // Taken out of the member first, because the callback runs after Close has asked for this
        // object's destruction.
        auto callback = std::exchange(onPrivacyCloseCallback, nullptr);
        Close(false);
        if (callback) callback();
        return;
    }
    privacyDialog->SetActive(true);
}

// Called by the button and by ShowPages when the policy was accepted earlier. With a privacy-only
// callback set it ends the dialog; otherwise it opens the second page.
void KorvenitConsentDialog::OnPolicyAccepted() {
    if (closed) return;
    if (onPrivacyCloseCallback) {
        auto callback = std::exchange(onPrivacyCloseCallback, nullptr);
        Close(false);
        callback();
        return;
    }
    if (!personalizationDialog) return Fail("PersonalizationPage");
    Statistics().ConsentDialogShown = true;
    answers.AskState = AskState::PolicyAccepted;
    if (privacyDialog) privacyDialog->SetActive(false);
    personalizationDialog->SetActive(true);
    // While DelayShow holds controls back, a deny is refused as well. Example: a page opened at 10
    // with a Delay of 3 ignores denies before 13 and takes them from 13 on; without a DelayShow a
    // deny counts at once.
    const DelayShow* delay = personalizationDialog->GetComponent<DelayShow>();
    canBeDenied = !delay;
    denyRefusedUntil = delay ? GetWorld().Loop().GetTime().Now() + delay->Delay : 0;
}

bool KorvenitConsentDialog::CanBeDenied() const {
    // Before the second page has opened the deadline is still 0 and the clock test passes; it is
    // the ActiveSelf test in OnPersonalDataDenied that keeps a deny out then.
    return canBeDenied || GetWorld().Loop().GetTime().Now() >= denyRefusedUntil;
}

void KorvenitConsentDialog::OnPersonalDataAllowed() {
    // A click counts just while the page is open, so one that comes before it opens or after the
    // dialog closed changes no answer.
    if (closed || !personalizationDialog || !personalizationDialog->ActiveSelf()) return;
    answers.ShowPersonalized = true;
    Finish();
}

void KorvenitConsentDialog::OnPersonalDataDenied() {
    if (closed || !personalizationDialog || !personalizationDialog->ActiveSelf() || !CanBeDenied()) return;
    answers.ShowPersonalized = false;
    Finish();
}

// Expects ShowPersonalized to be settled already, by a button, by the country or by the stored
// answers; it adds the final state and stores the whole.
void KorvenitConsentDialog::Finish() {
    if (personalizationDialog) personalizationDialog->SetActive(false);
    answers.AskState = AskState::PersonalizationAnswered;
    Close(true);
}

// Reports the cautious answers, not personalised and under the law, without storing them, so the
// next Show starts from the earlier stored ones.
void KorvenitConsentDialog::Fail(const std::string& missing) {
    engine::Log::Error("The consent dialog has no " + missing + ": the player cannot be asked", Context);
    answers.ShowPersonalized = false;
    answers.UnderLaw = true;
    Close(false);
}

void KorvenitConsentDialog::Close(bool store) {
    if (closed) return;
    // Set before anything else, so a callback that leads back here finds the dialog closed and the
    // completion runs once.
    closed = true;
    if (store) SaveAnsweredData(answers);
    Object().SetActive(false);
    // Emptied before the completion runs: a callback that calls Instance then gets another dialog,
    // not this one.
    if (Current().Get() == this) Current() = {};
    // Has to precede Destroy, since the callback receives a reference to this dialog's own
    // answers.
    if (auto completed = std::exchange(onComplete, nullptr)) completed(answers);
    GetWorld().Destroy(Object());
}

void KorvenitConsentDialog::OpenUrl(const std::string& url) const {
    if (auto* browser = GetWorld().Services().Find<platform::SystemBrowser>()) {
        browser->Open(url);
    } else {
        engine::Log::Warning("No browser to open " + url, Context);
    }
}

void KorvenitConsentDialog::OpenPolicy() {
    OpenUrl(SettingsSDK::GetPolicyUrl());
}

void KorvenitConsentDialog::OpenTerms() {
    OpenUrl(SettingsSDK::GetTermsUrl());
}

KorvenitConsentDialogData KorvenitConsentDialog::GetAnsweredData() {
    Statistics().IsFirstTimeReceived = false;
    auto* preferences = Service<engine::Preferences>();
    if (preferences && preferences->HasKey(PreferenceKey)) {
        const std::string text = preferences->GetString(PreferenceKey);
        if (auto stored = KorvenitConsentDialogData::Parse(text)) {
            engine::Log::Info("Use consent from player prefs: " + text);
            return *stored;
        }
        engine::Log::Warning(std::string("The preference ") + PreferenceKey +
                                 " holds no consent answers; the native save is read instead",
                             Context);
    }
    int native = 0;
    if (auto* sdk = Service<platform::KorvApplication>()) {
        try {
            // A call that throws counts like 0, no answer, so a failing native SDK leads to asking
            // the player.
            native = sdk->isAllowedPersonalization();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), Context);
            native = 0;
        }
    }
    if (native <= 0) {
        Statistics().IsFirstTimeReceived = true;
    } else {
        engine::Log::Info("Use consent from native save: " + std::to_string(native));
    }
    // Examples: 1 gives answered and personalised, 2 answered but not personalised, 0 the
    // unanswered defaults.
    KorvenitConsentDialogData data = KorvenitConsentDialogData::FromNative(native);
    // Written even when there is no answer. The next read then finds the preference and does not
    // turn to the native save again.
    SaveAnsweredData(data);
    return data;
}

void KorvenitConsentDialog::SaveAnsweredData(const KorvenitConsentDialogData& data) {
    auto* preferences = Service<engine::Preferences>();
    // Without preferences the answers last just as long as the caller keeps them; a failing save
    // is logged and the flow goes on.
    if (!preferences) return;
    preferences->SetString(PreferenceKey, data.ToJson());
    if (auto status = preferences->Save(); !status) engine::Log::Error(status.message, Context);
}

}  // namespace bw
