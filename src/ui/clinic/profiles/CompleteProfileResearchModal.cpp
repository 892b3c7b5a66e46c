/*
 * Shows what a finished profile earns and pays it out when the screen goes away. Start chooses the
 * reward by the profile's reward type, fills a shared payout and ties it to the modal's will-hide
 * event, so closing the screen is what pays. A successful trade on a bonus button adds a bonus to
 * the payout and then hides the screen, which leads to the same payment. The payout carries all
 * that it needs and pays at most once.
 */
#include "ui/clinic/profiles/CompleteProfileResearchModal.h"

#include <cstdio>

#include "core/rewards/IRewardedVideoBypass.h"
#include "core/trade/MoneyAds.h"
#include "core/trade/TradeButton.h"
#include "core/trade/TradeController.h"
#include "data/params/MoneyParam.h"
#include "data/params/ParamIds.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/profiles/CommonProfileInfo.h"
#include "data/profiles/ProfileInfo.h"
#include "data/profiles/ProfilesRewardInfo.h"
#include "data/profiles/RemoteProfilesRewardInfo.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/render/ColorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizeText.h"
#include "logic/profiles/ProfilesAvailabilityController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/modals/IModal.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

using ProfileWidgets::TextOf;

namespace {

// Null when the handle is empty or its widget has no trade button; callers test for it.
TradeButton* TradeOf(const MultiplyButton& entry) {
    return entry.button.Get() ? entry.button.Get()->Get() : nullptr;
}

}  // namespace

CompleteProfileResearchModal::CompleteProfileResearchModal() = default;
CompleteProfileResearchModal::~CompleteProfileResearchModal() = default;

void CompleteProfileResearchModal::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("profileResearchDescription", profileResearchDescription);
    v("bonusRewardLabel", bonusRewardLabel);
    v("multiplyButtons", multiplyButtons);
    v("rewardSoftLabel", rewardSoftLabel);
    v("adsIconText", adsIconText);
    v("softRewardTextColor", softRewardTextColor);
    v("hardTextColor", hardTextColor);
    v("bonusKey", bonusKey);
    v("bonusStyle", bonusStyle);
    v("rewardHard", rewardHard);
    v("additionReward", additionReward);
    v("rewardColorTextKey", rewardColorTextKey);
    v("styleFormat", styleFormat);
    v("rewardSource", rewardSource);
    v("rewardUIEffects", rewardUIEffects);
    v("closeButton", closeButton);
}

void CompleteProfileResearchModal::Inject(engine::Container& container) {
    // A copy: the remote table may replace its rows while the screen is shown.
    if (const auto* row = container.TryResolve<ProfileInfo>()) profile = std::make_shared<ProfileInfo>(*row);
    modal = container.TryResolve<IModal>();
    paramsInfo = container.TryResolve<ParamsInfo>();
    ads = container.TryResolve<IRewardedVideoBypass>();
    profilesReward = container.TryResolve<RemoteProfilesRewardInfo>();
    payout->trade = container.TryResolve<TradeController>();
    payout->availabilities = container.TryResolve<ProfilesAvailabilityController>();
    // The screen's own scope ends with the screen; the trade and the profiles live in the scopes above it.
    payout->scopeLife = container.Parent() ? container.Parent()->Life() : container.Life();
}

void CompleteProfileResearchModal::Start() {
    // Wired before the profile check, so a screen opened without a profile can still be closed. It
    // then pays nothing, as the payout is not yet tied to the modal.
    subscriptions.push_back(HideOnClick(*this, closeButton));
    if (!profile) {
        engine::Log::Error("The profile's reward screen was opened without a profile", Object().Name());
        return;
    }
    // If the table has no row for the profile, profileReward stays null: the type then counts as 0
    // and the amounts fall back to the base ones.
    if (const ProfilesRewardInfo* rewards = Rewards())
        rewards->TryGetProfileReward(profile->Id(), profileReward);
    payout->profile = profile->Id();
    payout->source = rewardSource;
    payout->effects = rewardUIEffects;
    // The listener holds the payout, not the screen, which may be gone by then.
    if (modal) modal->ListenWillHide(Listener<>([paid = payout] { paid->Apply(); }));
    if (engine::UiImage* image = icon.Get();
        image && profile->Common() && !profile->Common()->ResearchCompleteIcon().empty())
        image->SetSprite(profile->Common()->ResearchCompleteIcon());
    for (const MultiplyButton& entry : multiplyButtons) PrepareButton(entry);
    ApplyButtonMode();
    if (LocalizeText* description = TextOf(profileResearchDescription); description && profile->Id())
        description->SetArguments({engine::FormatArg(Localizator::Get(profile->Id()->ToLocalizationId()))});
    // Puts the reward into the payout. Until this has run, Payout::Apply returns without paying.
    UpdateReward();
}

void CompleteProfileResearchModal::OnDestroy() {
    subscriptions.clear();
}

const ProfilesRewardInfo* CompleteProfileResearchModal::Rewards() const {
    return profilesReward ? &profilesReward->ProfilesRewardInfo() : nullptr;
}

int CompleteProfileResearchModal::TypeReward() const {
    return profileReward ? profileReward->TypeReward() : 0;
}

void CompleteProfileResearchModal::PrepareButton(const MultiplyButton& entry) {
    TradeButton* trade = TradeOf(entry);
    if (!trade) return;
    if (LocalizeText* label = TextOf(bonusRewardLabel)) {
        label->SetArguments(
            {engine::FormatArg(Localizator::Get(bonusKey)),
             engine::FormatArg(engine::CompositeFormat::Format(
                 bonusStyle, engine::CompositeFormat::Format("{0:F0}", GetCrystalReward())))});
    }
    // The bypass state is read once here, so the icon doesn't follow a later change.
    const bool bypass = ads && ads->IsRewardedVideoBypass().Value();
    ClinicTexts::Write(adsIconText.Get(), engine::CompositeFormat::Format(
                                              styleFormat, std::string(bypass ? "AdsBypass" : "Ads")));
    const float multiplier = entry.multiplier;
    // The multiplier is copied into the listener, which therefore doesn't depend on the entry
    // reference after this method returns.
    subscriptions.push_back(trade->OnTraded().Subscribe([this, multiplier](const IMoney*, bool success) {
        if (success) SetBonus(multiplier);
    }));
}

void CompleteProfileResearchModal::ApplyButtonMode() {
    // Empty means that the type gives no rule, and the buttons then keep the state they were set
    // up with. Types 1 and 2 hide the video buttons, type 3 shows them.
    std::optional<bool> videoShown;
    switch (TypeReward()) {
        case 1:
        case 2:
            videoShown = false;
            break;
        case 3:
            videoShown = true;
            break;
        default:
            break;
    }
    if (!videoShown) return;
    for (const MultiplyButton& entry : multiplyButtons) {
        TradeButton* trade = TradeOf(entry);
        // Only buttons priced in ads are switched; those with another price, or with none, are
        // left alone.
        if (trade && dynamic_cast<const MoneyAds*>(trade->Money()))
            entry.button.Get()->Object().SetActive(*videoShown);
    }
}

float CompleteProfileResearchModal::GetCrystalReward() const {
    // The profile's own amount wins only when it is above zero. With an own amount of 0 and a base
    // of 5 the result is 5; without a rewards table it is 0.
    if (profileReward && profileReward->CrystalsReward() > 0) return profileReward->CrystalsReward();
    const ProfilesRewardInfo* rewards = Rewards();
    return rewards ? rewards->BaseCrystalsReward() : 0;
}

std::unique_ptr<IMoney> CompleteProfileResearchModal::GetReward() const {
    const int type = TypeReward();
    // Types 1 and 3 pay soft money, and any other type, including 0 for a profile without a row,
    // pays crystals. Type 3 with an income of 0 and a base income of 500 gives 500 soft. Every
    // path returns an object, which UpdateReward relies on when it dereferences the result.
    if (type == 1 || type == 3) {
        float amount = profileReward ? profileReward->IncomeReward() : 0;
        if (amount <= 0) amount = Rewards() ? Rewards()->BaseIncomeReward() : 0;
        const ParamInfo* soft = nullptr;
        // The param record is preferred; without it the money is built from the bare id, so the
        // payment doesn't depend on the record.
        if (paramsInfo && paramsInfo->TryGet(ParamIds::MoneySoft(), soft) && soft)
            return std::make_unique<MoneyParam>(*soft, amount);
        return std::make_unique<MoneyParam>(ParamIds::MoneySoft(), amount);
    }
    // The configured rewardHard serves as a pattern: it is copied, and only the copy's amount is
    // changed.
    auto crystals = std::make_unique<MoneyHard>(rewardHard);
    crystals->SetAmount(GetCrystalReward());
    return crystals;
}

std::string CompleteProfileResearchModal::ColourTag(const engine::Color& colour) const {
    // Six hex digits and the closing null. Red 255, green 128 and blue 0 give FF8000; alpha is
    // left out.
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.R8(), colour.G8(), colour.B8());
    return engine::CompositeFormat::Format(rewardColorTextKey, std::string(hex));
}

void CompleteProfileResearchModal::UpdateReward() {
    payout->reward = GetReward();
    const IMoney* reward = payout->reward.get();
    // The concrete money type picks both the style and the colour, so it must agree with what
    // GetReward builds for each kind.
    const bool soft = dynamic_cast<const MoneyParam*>(reward) != nullptr;
    const std::string style =
        engine::CompositeFormat::Format(styleFormat, soft ? std::string("Soft") : reward->Currency());
    const std::string colour = ColourTag(soft ? softRewardTextColor : hardTextColor);
    ClinicTexts::Write(
        rewardSoftLabel.Get(),
        engine::CompositeFormat::Format("{0}{1} {2}</color></style>", style, colour, reward->Amount()));
}

void CompleteProfileResearchModal::SetBonus(float) {
    MoneyHard bonus(additionReward);
    // The cast drops the fraction: 12.9 crystals become 12, and 0.8 becomes 0, which adds no
    // bonus.
    bonus.SetIntAmount(static_cast<int32_t>(GetCrystalReward()));
    additionReward = bonus;
    if (additionReward.Amount() > 0) payout->bonus = additionReward;
    // Hiding comes last because it sets off the payout; a bonus stored after it could miss the
    // payment.
    if (modal) modal->Hide();
}

void CompleteProfileResearchModal::Apply() {
    // Pays at once, without waiting for the screen to hide; the later hide then finds the payout
    // already paid.
    payout->Apply();
}

void CompleteProfileResearchModal::Payout::Apply() {
    if (paid || !reward) return;
    // Set before any outside call, so a repeated or nested Apply can't pay twice.
    paid = true;
    if (RewardUIEffects* shown = effects.Get()) shown->Spawn(*reward, 1, true);
    // The effects above are reached through a handle, but the trade and the profiles are plain
    // pointers, valid only while their scope lives. Past its end nothing is earned and the profile
    // is not marked as owned.
    if (!scopeLife.IsAlive()) return;
    if (trade) {
        trade->Earn(reward.get(), source, TradeController::MethodObtaining::Free);
        if (bonus) trade->Earn(&*bonus, source, TradeController::MethodObtaining::Free);
    }
    // Ownership doesn't depend on the trade controller: the profile is marked even when there was
    // none to earn through.
    if (availabilities && profile) availabilities->SetOwned(*profile);
}

}  // namespace bw
