#include "sdk/consent/UserPrivacy.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "sdk/KorvenitLocator.h"

namespace bw {

void UserPrivacy::Init(std::function<void()> onCollected, int userAge) {
    onDataCollected = std::move(onCollected);
    age = userAge;
    answers = {};
    KorvenitLocator::getPlugin().ExecuteWithDelay(0, [this] { ParseDialogData(answers); });
}

void UserPrivacy::ResetConsent() {
    KorvenitLocator::getPlugin().ExecuteWithDelay(0, [this] { ParseDialogData(answers); });
}

void UserPrivacy::ParseDialogData(KorvenitConsentDialogData data) {
    answers = std::move(data);
    isShown = true;
    auto raised = std::exchange(onPrivacyDialogClose, std::make_unique<Event<>>());
    try {
        raised->Raise();
    } catch (...) {
        engine::Log::Error("Error in call OnPrivacyDialogClose: ");
        engine::Log::Exception(std::current_exception(), "UserPrivacy");
    }
    if (auto collected = std::exchange(onDataCollected, nullptr)) collected();
}

}  // namespace bw
