#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"

namespace bw {

namespace engine {
class UiText;
}

class AdsController;
class GiftController;
class IAnalyticsController;
class IModal;
class IRewardedVideoBypass;
class LocationsController;
class RemoteBalanceKeysInfo;
class RewardUIEffects;
class UiTradeButton;

// The gift's screen: its amount and the take button (a video, or the no-video text while videos are
// bypassed). A paid take earns the gift with its icons and closes the screen; a failed video keeps it
// open; closing it in any way declines the gift, which restarts its timer.
class GiftModal final : public engine::Component, public engine::IInjectable {
public:
    // Localized, the gift's amount as {0}.
    engine::Handle<engine::UiText> amountLabel;
    std::vector<engine::Handle<engine::SceneObject>> hideIfNoAds;
    engine::Handle<UiTradeButton> getMoneyButton;
    // Localized: the take button's text with or without a video.
    engine::Handle<engine::UiText> getButtonLabel;
    std::string getButtonAdsFormat;
    std::string getButtonNoAdsFormat;
    engine::Handle<RewardUIEffects> rewardParticles;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    UiTradeButton* GetMoneyButton() const { return getMoneyButton.Get(); }
    void UpdateUI(bool bypass);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    GiftController* gift = nullptr;
    IModal* modal = nullptr;
    IRewardedVideoBypass* ads = nullptr;
    engine::LifetimeRef scopeLife;
    engine::Subscription traded;
    engine::Subscription bypass;
};

// Reports the gift's screen as the pop-up offer "LoanOffer1" of the type "LoanOffer": shown, then
// declined, or closed after a tap on the take button (the tap counts whether the video plays or not).
class GiftRewardAnalytics final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* TypeName = "LoanOffer";
    static constexpr const char* OfferName = "LoanOffer1";

    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { click = {}; }

private:
    IAnalyticsController* analytics = nullptr;
    IModal* modal = nullptr;
    bool isAccept = false;
    engine::Subscription click;
};

// Shows an interstitial once its screen has been hidden, while the remote key is a number above 0 and,
// for a player with a single clinic, only once that many rooms of the module's kind are owned there.
class CallAdModalClose final : public engine::Component, public engine::IInjectable {
public:
    std::string key;
    const class ModuleId* moduleId = nullptr;
    std::string placement;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void CallInterstitial();

protected:
    void Start() override;

private:
    IModal* modal = nullptr;
    const RemoteBalanceKeysInfo* config = nullptr;
    LocationsController* locations = nullptr;
    AdsController* ads = nullptr;
    engine::LifetimeRef scopeLife;
    bool called = false;
};

}  // namespace bw
