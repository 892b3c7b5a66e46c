/*
 * Runs the gift screen and two companions that follow its life. GiftModal shows the gift's amount,
 * applies the gift after a successful trade and declines it through the controller once the screen
 * is hidden. GiftRewardAnalytics reads the button from the GiftModal beside it and reports how the
 * player answered. CallAdModalClose waits for its screen to be hidden and then decides from a
 * remote value and the owned rooms whether to show an interstitial.
 */
#include "ui/shop/GiftModal.h"

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/rewards/IRewardedVideoBypass.h"
#include "core/trade/TradeButton.h"
#include "data/modules/ModuleId.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "framework/extensions/To.h"
#include "framework/localization/LocalizeText.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/economy/GiftController.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/ModuleController.h"
#include "monetisation/ads/AdsController.h"
#include "ui/clinic/ClinicTexts.h"
#include "ui/modals/IModal.h"
#include "ui/shop/PopUpOfferEvent.h"
#include "ui/shop/RewardUIEffects.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw {

void GiftModal::Fields(engine::FieldVisitor& v) {
    v("amountLabel", amountLabel);
    v("hideIfNoAds", hideIfNoAds);
    v("getMoneyButton", getMoneyButton);
    v("getButtonLabel", getButtonLabel);
    v("getButtonAdsFormat", getButtonAdsFormat);
    v("getButtonNoAdsFormat", getButtonNoAdsFormat);
    v("rewardParticles", rewardParticles);
}

void GiftModal::Inject(engine::Container& container) {
    gift = container.TryResolve<GiftController>();
    modal = container.TryResolve<IModal>();
    ads = container.TryResolve<IRewardedVideoBypass>();
    scopeLife = container.Life();
}

void GiftModal::Start() {
    if (!gift) return;
    // The listener captures the controller and the scope's life by value, not this, so it can
    // still run after the component is gone; the life check guards the raw controller pointer.
    if (modal) {
        // Whatever happened before, a closed screen restarts the gift's timer.
        modal->ListenHidden(Listener<>([controller = gift, life = scopeLife] {
            if (life.IsAlive()) controller->Decline();
        }));
    }
    if (TradeButton* trade = getMoneyButton.Get() ? getMoneyButton.Get()->Get() : nullptr) {
        traded = trade->OnTraded().Subscribe([this](const IMoney*, bool success) {
            if (!success) return;
            // The shared pointer is copied before Apply, which may replace the controller's
            // current gift; the particles below still need this amount.
            const std::shared_ptr<const MoneyParam> money = gift->Gift().Value().Money;
            gift->Apply();
            if (modal) modal->Hide();
            if (RewardUIEffects* effects = rewardParticles.Get(); effects && money)
                effects->Spawn(*money, 1, true);
        });
    }
    if (ads) {
        // The subscription covers later changes, and the present value is applied separately so
        // that the screen is filled at once.
        bypass = ads->IsRewardedVideoBypass().OnChanged().Subscribe(
            [this](const bool& value) { UpdateUI(value); });
        UpdateUI(ads->IsRewardedVideoBypass().Value());
    } else {
        // Without the bypass service the screen takes the ad form: the ad label, with the
        // hideIfNoAds objects visible.
        UpdateUI(false);
    }
}

void GiftModal::OnDestroy() {
    traded = {};
    bypass = {};
}

void GiftModal::UpdateUI(bool isBypass) {
    // The conditional yields a temporary shared pointer that the reference keeps alive to the end
    // of the method. With no gift or no money the label shows 0.
    const auto& money = gift ? gift->Gift().Value().Money : nullptr;
    if (LocalizeText* text = ClinicTexts::Of(amountLabel.Get()))
        text->SetArgument(0, engine::FormatArg(money ? money->Amount() : 0.0));
    if (engine::UiText* label = getButtonLabel.Get())
        ClinicTexts::Localize(label, isBypass ? getButtonNoAdsFormat : getButtonAdsFormat);
    for (const auto& object : hideIfNoAds) {
        // Set in both directions, so the objects return if the bypass is switched off while the
        // screen is open.
        if (engine::SceneObject* shown = object.Get()) shown->SetActive(!isBypass);
    }
}

void GiftRewardAnalytics::Inject(engine::Container& container) {
    analytics = container.TryResolve<IAnalyticsController>();
    modal = container.TryResolve<IModal>();
}

void GiftRewardAnalytics::Start() {
    auto* screen = Object().GetComponent<GiftModal>();
    // Without a GiftModal on the same object nothing is reported, not even "Shown".
    if (!screen) return;
    TradeButton* trade = screen->GetMoneyButton() ? screen->GetMoneyButton()->Get() : nullptr;
    engine::Button* button = trade ? trade->Button() : nullptr;
    if (button) {
        // Follows the tap itself and not the trade's outcome, so "Accepted" does not prove that
        // the gift was given.
        click = button->OnClick.Connect([this] {
            SendPopUpOffer(analytics, "Accepted", TypeName, OfferName);
            isAccept = true;
        });
    }
    if (modal) {
        // The flag picks the closing event: a tapped screen sends "Shown", "Accepted", "Closed",
        // an untouched one "Shown", "Declined".
        modal->ListenWillHide(Listener<>(ListenerKey::Of<&GiftRewardAnalytics::Start>(this), Life(), [this] {
            SendPopUpOffer(analytics, isAccept ? "Closed" : "Declined", TypeName, OfferName);
        }));
    }
    SendPopUpOffer(analytics, "Shown", TypeName, OfferName);
}

void CallAdModalClose::Fields(engine::FieldVisitor& v) {
    v("key", key);
    v("moduleId", moduleId);
    v("placement", placement);
}

void CallAdModalClose::Inject(engine::Container& container) {
    modal = container.TryResolve<IModal>();
    config = container.TryResolve<RemoteBalanceKeysInfo>();
    locations = container.TryResolve<LocationsController>();
    ads = container.TryResolve<AdsController>();
    scopeLife = container.Life();
}

void CallAdModalClose::Start() {
    if (modal)
        modal->ListenHidden(Listener<>(ListenerKey::Of<&CallAdModalClose::CallInterstitial>(this), Life(),
                                       [this] { CallInterstitial(); }));
}

void CallAdModalClose::CallInterstitial() {
    // The scope's life is tested before the injected pointers are used, since the screen may be
    // hidden while its scope is being torn down.
    if (called || !scopeLife.IsAlive()) return;
    // Set before the remaining checks, so a component makes one attempt at most, even if that
    // attempt shows no ad.
    called = true;
    KeyInfo* info = nullptr;
    if (!config || !config->TryGet(key, info) || !info) return;
    // A value that does not parse as a number counts as 0, and 0 switches the interstitial off.
    const int needed = To::Int(info->Value()).value_or(0);
    if (needed == 0 || !ads) return;
    // The room count matters only while exactly one location is owned; with two or more the ad
    // goes ahead without it.
    if (locations && locations->OwnedLocations().size() == 1) {
        LocationController* current = locations->CurrentLocation().Value();
        int owned = 0;
        // Without a current location or a module id the count stays 0, which is below any positive
        // requirement.
        if (current && moduleId) {
            for (const ModuleController* module : current->Get(moduleId))
                owned += module && module->IsOwned() ? 1 : 0;
        }
        engine::Log::Info(engine::CompositeFormat::Format("Owned {0} need {1} have {2}",
                                                          moduleId ? moduleId->Name() : std::string(),
                                                          info->Value(), owned),
                          Object().Name());
        // With 3 needed, two owned rooms stop here and three go on to the ad.
        if (owned < needed) return;
    }
    // An empty placement means no context; the interstitial is still requested.
    std::shared_ptr<AdsController::Context> context =
        placement.empty() ? nullptr : ads->RetainContext(placement);
    // The context is held until the interstitial is done, then let go.
    ads->ShowInterstitial([context]() mutable { context.reset(); });
}

}  // namespace bw
