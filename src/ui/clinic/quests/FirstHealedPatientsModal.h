#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/params/MoneyParam.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "ui/shop/BankModal.h"

namespace bw {

namespace engine {
class UiElement;
class UiText;
}  // namespace engine

class IModal;
class IRewardedVideoBypass;
class LocationController;
class LocationsInfo;
class ParamsInfo;
class RemoteBalanceKeysInfo;
class RewardUIEffects;
class TradeController;
class UiSlider;

// What the first healed patients offer hands its screen: the soft-money reward and the discharges so far.
struct FirstPatientsReward {
    std::shared_ptr<MoneyParam> reward;
    double patientsExitCount = 0;
};

// The first healed patients reward screen: the discharges so far and those the next location asks, the
// reward and the buttons that multiply it for a video or crystals (as the remote mode and price say). The
// reward is paid, multiplied or not, once as the screen hides, however it is closed.
class FirstHealedPatientsModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* ModeKey = "first_patient_reward_mode";
    static constexpr const char* CrystalsPriceKey = "first_patient_reward_crystals_price";

    engine::Handle<engine::UiText> healedText;
    engine::Handle<engine::UiText> needHealedText;
    engine::Handle<engine::UiText> rewardSoftLabel;
    // Localized: "x{0}" after a multiplying purchase, the continue text for a multiplier of 0.
    engine::Handle<engine::UiText> multipliedLabel;
    engine::Handle<engine::SceneObject> appliedButton;
    engine::Handle<engine::SceneObject> infoIncreaseReward;
    // Format texts: {0} a colour, {1} a number.
    std::string healedKey;
    std::string needHealedKey;
    std::string continueGame = "bank_continue";
    engine::Color healedCountColor = engine::Color::White();
    engine::Color needHealedCountColor = engine::Color::White();
    engine::Handle<UiSlider> progressLocationOpen;
    std::vector<MultiplyButton> multiplyButtons;
    engine::Handle<engine::UiElement> messageRect;
    float moveStep = 20;
    float duration = 0.35f;
    float showingTime = 5;
    glm::vec2 startPos{0, 0};
    engine::Handle<RewardUIEffects> rewardUIEffects;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const std::vector<MultiplyButton>& MultiplyButtons() const { return multiplyButtons; }
    float Multiplier() const { return payout->multiplier; }
    void SetMultiplier(float multi);
    void UpdateReward();
    int GetNeedHealed() const;
    // The floating hint: it rises, stays a while, sinks and hides; a new call starts it again.
    void ShowMessage();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What the payout needs once the screen hides, shared with the listener, which runs as it ends.
    struct Payout {
        std::shared_ptr<MoneyParam> reward;
        TradeController* trade = nullptr;
        engine::LifetimeRef scopeLife;
        engine::Handle<RewardUIEffects> effects;
        float multiplier = 1;
        bool paid = false;
        void Apply();
    };

    void PrepareButton(const MultiplyButton& entry);
    void ApplyButtonMode();
    void SetMessageY(float y);

    std::shared_ptr<Payout> payout = std::make_shared<Payout>();
    double patientsExitCount = 0;
    int totalNeedHealedPatient = 0;
    std::string healedCountColorString;
    std::string needHealedCountColorString;
    IModal* modal = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    IRewardedVideoBypass* ads = nullptr;
    LocationController* location = nullptr;
    const LocationsInfo* locations = nullptr;
    const RemoteBalanceKeysInfo* remoteBalanceConfig = nullptr;
    std::shared_ptr<engine::Tween> messageSequence;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
