#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/messages/IncomeMessage.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/render/Color.h"
#include "logic/economy/BankReward.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class BankController;
class GameMessage;
class IModal;
class IModalsController;
class IRewardedVideoBypass;
class ParamsInfo;
class RemoteBalanceKeysInfo;
class RewardUIEffects;
class StyleInfo;
class UiSlider;
class UiTradeButton;
class UnitsGroup;
template <class TMessage>
class IMessageSender;

// A trade button paired with the factor it puts on the bank's reward.
struct MultiplyButton {
    engine::Handle<UiTradeButton> button;
    float multiplier = 1;
    void Fields(engine::FieldVisitor& v);
};

// The HUD's bank button: shown while the bank holds a reward whose time away is not yet confirmed by the
// server clock; a tap opens the bank screen.
class BankButton final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;
    void SetReward(const BankReward& reward);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BankController* bank = nullptr;
    IModalsController* modals = nullptr;
    engine::Subscription click;
    engine::Subscription changed;
};

// The offline bank's screen: what the clinic earned or lost while the player was away, and for how long
// of the time away the bank counted; a positive reward can be multiplied (a video, crystals), a negative
// one cancelled (the zero-multiplier buttons). The reward is paid when the screen has been hidden, with
// its icons and income messages, but only once its time away is confirmed.
class BankModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* PlayerAbsenceKey = "bank_time_spent_away";
    static constexpr const char* ContinueGameKey = "bank_continue";
    static constexpr const char* CrystalPriceKey = "offline_income_price_crystal";
    static constexpr const char* ButtonModeKey = "offline_income_button_mode";
    // The longest time away the screen shows on its bars: a day, in minutes.
    static constexpr double MaxMinutes = 1440;

    engine::Handle<UiSlider> positiveSlider;
    engine::Handle<UiSlider> negativeSlider;
    engine::Handle<engine::UiImage> fillPositiveSlider;
    std::string greenSliderTile;
    std::string redSliderTile;
    engine::Handle<engine::UiText> playerAbsenceSpent;
    engine::Handle<engine::UiText> durationLabel;
    engine::Handle<engine::UiText> rewardSoftLabel;
    engine::Handle<engine::UiText> rewardUnitsLabel;
    // Localized: "x{0}" after a multiplying purchase, the continue text after a cancelled loss.
    engine::Handle<engine::UiText> multipliedLabel;
    engine::Handle<engine::SceneObject> bottomOfferPanel;
    engine::Handle<engine::SceneObject> negativeRewardLabel;
    engine::Handle<engine::SceneObject> negativeHintUI;
    engine::Handle<engine::SceneObject> multipliedUI;
    engine::Handle<engine::SceneObject> unverifiedUI;
    const UnitsGroup* rewardUnitsGroup = nullptr;
    engine::Color neutralRewardTextColor = engine::Color::White();
    IncomeMessage positiveIncome;
    IncomeMessage negativeIncome;
    std::vector<MultiplyButton> multiplyButtons;
    engine::Handle<RewardUIEffects> rewardUIEffects;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    const std::vector<MultiplyButton>& MultiplyButtons() const { return multiplyButtons; }
    IModal* Modal() const { return modal; }
    float Multiplier() const { return state->multiplier; }

    void SetReward(const BankReward& reward);
    void SetMultiplier(float value);
    void CheckButtonMode();

private:
    // What the payout needs once the screen is hidden, shared with the hidden listener, which may run as
    // the screen ends.
    struct Payout {
        BankController* bank = nullptr;
        IMessageSender<GameMessage>* messages = nullptr;
        engine::LifetimeRef scopeLife;
        engine::Handle<RewardUIEffects> effects;
        IncomeMessage positiveIncome;
        IncomeMessage negativeIncome;
        float multiplier = 1;
        void Apply() const;
    };

    void Start() override;
    void OnDestroy() override;
    void PrepareButton(MultiplyButton& entry);
    std::string AbsenceText(const BankReward& reward, const engine::Color& colour) const;
    std::string SoftText(double amount) const;
    std::string UnitsText(int64_t count) const;

    IModal* modal = nullptr;
    const StyleInfo* styleInfo = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    IRewardedVideoBypass* ads = nullptr;
    const RemoteBalanceKeysInfo* remoteBalanceConfig = nullptr;
    std::shared_ptr<Payout> state = std::make_shared<Payout>();
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
