#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiText;
}

class AudioController;
class BuildInfo;
class IModalsController;
class PushNotificationController;
class UiButtonPlus;
class UiTogglePlus;

// The settings screen: the music, sound and reminder switches, the version, and the buttons that choose
// the language, rate the game, open the community chat and let the player change the privacy consent. Each
// switch shows the current value before it listens, so opening the screen writes nothing; every part may be
// missing.
class SettingsModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiTogglePlus> musicToggle;
    engine::Handle<UiTogglePlus> soundToggle;
    engine::Handle<UiTogglePlus> reminderToggle;
    engine::Handle<engine::UiText> versionLabel;
    engine::Handle<UiButtonPlus> languageButton;
    engine::Handle<UiButtonPlus> rateButton;
    engine::Handle<UiButtonPlus> discordButton;
    engine::Handle<UiButtonPlus> consentButton;
    engine::Handle<UiButtonPlus> closeButton;
    // The community chat's invitation address, a setting of the build; blank: the button does nothing.
    std::string discordURL;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // "V1.4.2(57)" for the application version 1.4.2 and the version code 57.
    static std::string VersionText(std::string_view version, std::string_view versionCode);

    void SelectLanguageClick();
    // The feedback screen, whose rate button then opens the store page at once.
    void RateUsClick();
    void DiscordClick();
    void ResetConsent();
    void Close();

protected:
    void Start() override;

private:
    void BindButton(const engine::Handle<UiButtonPlus>& button, void (SettingsModal::*click)());

    AudioController* audioController = nullptr;
    const BuildInfo* buildInfo = nullptr;
    PushNotificationController* pushNotification = nullptr;
    IModalsController* modals = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
