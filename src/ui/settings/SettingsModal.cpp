/*
 * Connects the settings controls to the services that hold or act on their values. Inject looks up
 * the services, then Start shows the stored values, subscribes to the switches and binds the
 * buttons to the click methods. Subscriptions are kept in one list for the component's life. A
 * control or service that is not there leaves its own part idle while the rest still works.
 */
#include "ui/settings/SettingsModal.h"

#include "data/modules/BuildInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiText.h"
#include "logic/notifications/PushNotificationController.h"
#include "platform/SystemBrowser.h"
#include "sdk/KorvenitLocator.h"
#include "sdk/consent/UserPrivacy.h"
#include "ui/audio/AudioController.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/modals/IModalsController.h"
#include "ui/settings/LanguagePanel.h"
#include "ui/shop/feedback/FeedbackUI.h"

namespace bw {

void SettingsModal::Fields(engine::FieldVisitor& v) {
    v("musicToggle", musicToggle);
    v("soundToggle", soundToggle);
    v("reminderToggle", reminderToggle);
    v("versionLabel", versionLabel);
    v("languageButton", languageButton);
    v("rateButton", rateButton);
    v("discordButton", discordButton);
    v("consentButton", consentButton);
    v("closeButton", closeButton);
    v("discordURL", discordURL);
}

void SettingsModal::Inject(engine::Container& container) {
    audioController = container.TryResolve<AudioController>();
    buildInfo = container.TryResolve<BuildInfo>();
    pushNotification = container.TryResolve<PushNotificationController>();
    modals = container.TryResolve<IModalsController>();
}

// Both parts are inserted as they are, so an empty version code still leaves its brackets, as in
// "V1.4.2()".
std::string SettingsModal::VersionText(std::string_view version, std::string_view versionCode) {
    std::string text = "V";
    text += version;
    text += "(";
    text += versionCode;
    text += ")";
    return text;
}

void SettingsModal::Start() {
    // Every switch goes through this helper: it finds the toggle behind the handle, sets the
    // value, then connects the writer. Connecting first would send the initial value back to its
    // store.
    auto bindSwitch = [this](const engine::Handle<UiTogglePlus>& handle, bool value, auto write) {
        UiTogglePlus* component = handle.Get();
        TogglePlus* toggle = component ? component->Get() : nullptr;
        if (!toggle) return;
        // Shown at once (a switch drawn over the toggle follows it), before this screen listens.
        toggle->SetIsOn(value);
        subscriptions.push_back(toggle->OnValueChanged.Connect(write));
    };
    if (audioController) {
        ReactivePreferenceBool& music = audioController->IsMusicEnabled();
        ReactivePreferenceBool& sound = audioController->IsSoundEnabled();
        // The handlers keep references to the preferences, not copies, so these must live as long
        // as the subscriptions.
        bindSwitch(musicToggle, music.Value(), [&music](bool on) { music.SetValue(on); });
        bindSwitch(soundToggle, sound.Value(), [&sound](bool on) { sound.SetValue(on); });
    }
    if (PushNotificationController* push = pushNotification) {
        bindSwitch(reminderToggle, push->GetEnableNotification(),
                   [push](bool on) { push->SetEnableNotification(on); });
    }
    // Without build info the version code is empty and the application version is still shown.
    if (engine::UiText* label = versionLabel.Get(); label && label->Get())
        label->Get()->SetText(VersionText(BW_APPLICATION_VERSION, buildInfo ? buildInfo->versionCode : ""));
    BindButton(languageButton, &SettingsModal::SelectLanguageClick);
    BindButton(rateButton, &SettingsModal::RateUsClick);
    BindButton(discordButton, &SettingsModal::DiscordClick);
    BindButton(consentButton, &SettingsModal::ResetConsent);
    BindButton(closeButton, &SettingsModal::Close);
}

void SettingsModal::BindButton(const engine::Handle<UiButtonPlus>& handle, void (SettingsModal::*click)()) {
    UiButtonPlus* component = handle.Get();
    ButtonPlus* button = component ? component->Get() : nullptr;
    // The member pointer is captured by value, so one helper serves all the buttons; a missing
    // button adds no subscription.
    if (button) subscriptions.push_back(button->OnClick.Connect([this, click] { (this->*click)(); }));
}

void SettingsModal::SelectLanguageClick() {
    if (modals) modals->Show<LanguagePanel>();
}

void SettingsModal::RateUsClick() {
    if (!modals) return;
    // Show returns the screen it opened, or null, and the store mode is set only on a real one.
    if (FeedbackUI* feedback = modals->Show<FeedbackUI>()) feedback->SetStoreRate();
}

void SettingsModal::DiscordClick() {
    // An empty address and one made only of spaces, tabs or line breaks both end here, before the
    // browser is looked up.
    if (discordURL.find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (auto* browser = GetWorld().Services().Find<platform::SystemBrowser>()) browser->Open(discordURL);
}

void SettingsModal::Close() {
    // The modal is looked up on this same object at the click; without one the call does nothing.
    if (auto* modal = Object().GetComponent<IModal>()) modal->Hide();
}

void SettingsModal::ResetConsent() {
    KorvenitLocator::UserPrivacyData().ResetConsent();
}

}  // namespace bw
