#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/trade/MoneyHard.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/render/Color.h"
#include "ui/shop/BankModal.h"

namespace bw {

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class IModal;
class IMoney;
class IRewardedVideoBypass;
class ParamsInfo;
class ProfileId;
class ProfileInfo;
class ProfileRewardInfo;
class ProfilesAvailabilityController;
class ProfilesRewardInfo;
class RemoteProfilesRewardInfo;
class RewardUIEffects;
class TradeController;
class UiButtonPlus;
class UiLocalizeText;

// The screen of a profile whose research may now be collected (the profile's row is its argument): the
// profile's card reward, soft money or crystals as the remote card says, and buttons that add a crystal
// bonus for a video or a price. However it closes, once hidden it pays the reward (and the bonus) and owns
// the profile.
class CompleteProfileResearchModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* DefaultRewardSource = "OpenCardReward";

    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> profileResearchDescription;
    engine::Handle<UiLocalizeText> bonusRewardLabel;
    std::vector<MultiplyButton> multiplyButtons;
    engine::Handle<engine::UiText> rewardSoftLabel;
    engine::Handle<engine::UiText> adsIconText;
    engine::Color softRewardTextColor = engine::Color::White();
    engine::Color hardTextColor = engine::Color::White();
    std::string bonusKey;
    // {0}: the crystal bonus.
    std::string bonusStyle = "{0}";
    MoneyHard rewardHard;
    MoneyHard additionReward;
    std::string rewardColorTextKey = "<color=#{0}>";
    std::string styleFormat = "<style={0}>";
    std::string rewardSource = DefaultRewardSource;
    engine::Handle<RewardUIEffects> rewardUIEffects;
    // The plain claim: it hides the screen, which pays.
    engine::Handle<UiButtonPlus> closeButton;

    CompleteProfileResearchModal();
    ~CompleteProfileResearchModal() override;

    const std::vector<MultiplyButton>& MultiplyButtons() const { return multiplyButtons; }
    const ProfileInfo* Profile() const { return profile.get(); }
    // The remote card of the profile; none when the remote cards leave it out (it pays as kind 0).
    const ProfileRewardInfo* Card() const { return profileReward; }

    std::unique_ptr<IMoney> GetReward() const;
    float GetCrystalReward() const;
    // A bonus bought: the crystal reward is added and the screen hides (the multiplier is not used).
    void SetBonus(float multiplier);
    void UpdateReward();
    // Pays and owns, once; it runs as the screen hides.
    void Apply();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What the payout needs once the screen hides, shared with the listener, which runs as it ends.
    struct Payout {
        std::unique_ptr<IMoney> reward;
        std::optional<MoneyHard> bonus;
        std::string source;
        const ProfileId* profile = nullptr;
        TradeController* trade = nullptr;
        ProfilesAvailabilityController* availabilities = nullptr;
        engine::LifetimeRef scopeLife;
        engine::Handle<RewardUIEffects> effects;
        bool paid = false;
        void Apply();
    };

    int TypeReward() const;
    const ProfilesRewardInfo* Rewards() const;
    void PrepareButton(const MultiplyButton& entry);
    void ApplyButtonMode();
    std::string ColourTag(const engine::Color& colour) const;

    std::shared_ptr<ProfileInfo> profile;
    const ProfileRewardInfo* profileReward = nullptr;
    const RemoteProfilesRewardInfo* profilesReward = nullptr;
    IModal* modal = nullptr;
    const ParamsInfo* paramsInfo = nullptr;
    IRewardedVideoBypass* ads = nullptr;
    std::shared_ptr<Payout> payout = std::make_shared<Payout>();
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
