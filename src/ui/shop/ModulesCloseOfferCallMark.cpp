/*
 * Decides what follows the closing of an upgrade screen: an interstitial if one may be shown,
 * otherwise perhaps a request for a crystal offer. Inject collects the services, Start looks up
 * the remote key and listens for the hiding, and the hiding runs CheckedMark. OfferCrystals is
 * reached only when TryCallInterstitial has started no ad, so one closing does not lead to both. A
 * service that was not resolved ends the step that needs it without an error.
 */
#include "ui/shop/ModulesCloseOfferCallMark.h"

#include <cmath>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/trade/TradeController.h"
#include "core/trade/TradeSlot.h"
#include "data/modules/ModuleId.h"
#include "data/modules/ModuleIds.h"
#include "data/modules/RemotePremiumModulesInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "framework/extensions/To.h"
#include "logic/locations/LocationController.h"
#include "logic/locations/LocationsController.h"
#include "logic/modules/ModuleController.h"
#include "logic/tutorial/TutorialController.h"
#include "monetisation/ads/AdsController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ModuleToggle.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/modals/IModal.h"
#include "ui/shop/BuildCloseOfferCallMark.h"
#include "ui/shop/CrystalsPriceOfferUI.h"
#include "ui/shop/OffersTypeValidator.h"

namespace bw {

void ModulesCloseOfferCallMark::Fields(engine::FieldVisitor& v) {
    v("offerType", offerType);
    v("offerGroupName", offerGroupName);
    v("key", key);
    v("moduleId", moduleId);
    v("placement", placement);
}

void ModulesCloseOfferCallMark::Inject(engine::Container& container) {
    scopeLife = container.Parent() ? container.Parent()->Life() : container.Life();
    crystalsPriceOfferUI = container.TryResolve<ModulesCloseCrystalsPriceOfferUI>();
    modal = container.TryResolve<IModal>();
    trade = container.TryResolve<TradeController>();
    offersTypeValidator = container.TryResolve<OffersTypeValidator>();
    tutorial = container.TryResolve<TutorialController>();
    remotePremiumModulesInfo = container.TryResolve<RemotePremiumModulesInfo>();
    location = container.TryResolve<LocationController>();
    ads = container.TryResolve<AdsController>();
    config = container.TryResolve<RemoteBalanceKeysInfo>();
    locations = container.TryResolve<LocationsController>();
}

void ModulesCloseOfferCallMark::Start() {
    currentHardCount = 0;
    moduleUpgradeModal = Object().GetComponent<ModuleUpgradeModal>();
    // While info is null, TryCallInterstitial returns false and the crystal offer gets its turn.
    if (config) config->TryGet(key, info);
    // The screen reports its hiding from its destruction, before this component's life ends.
    if (modal)
        modal->ListenHidden(Listener<>(ListenerKey::Of<&ModulesCloseOfferCallMark::CheckedMark>(this), Life(),
                                       [this] { CheckedMark(); }));
}

void ModulesCloseOfferCallMark::CheckedMark() {
    // The listener goes first, so a second report of the hiding would not run the checks again.
    if (modal) modal->ForgetHidden(ListenerKey::Of<&ModulesCloseOfferCallMark::CheckedMark>(this));
    if (!scopeLife.IsAlive()) return;
    if (!tutorial || !tutorial->IsFinished(BuildCloseOfferCallMark::QuestLesson)) return;
    double cooldown = 0;
    // The order matters: TryCallInterstitial starts the ad itself, so it must stay behind the
    // bypass, availability and time-out tests. cooldown is only there for the call and is not
    // read.
    if (ads && !ads->InterstitialBypass().Value() && ads->IsInterstitialVideoAvailable() &&
        !ads->IsInterstitialTimeOut(cooldown) && TryCallInterstitial())
        return;
    OfferCrystals();
}

void ModulesCloseOfferCallMark::OfferCrystals() {
    if (!moduleUpgradeModal || !crystalsPriceOfferUI || !trade || !offersTypeValidator || !location) return;
    std::vector<ModuleController*> premium;
    // Toggles without a view or module are passed over. The toggle order is kept, and it decides
    // which module sets the price below.
    for (const ModuleToggle* toggle : moduleUpgradeModal->SubmoduleToggles()) {
        ModuleView* view = toggle ? toggle->GetModuleView() : nullptr;
        ModuleController* module = view ? view->Module() : nullptr;
        if (module && module->Info().IsVip()) premium.push_back(module);
    }
    if (premium.empty()) return;
    bool allOwned = true;
    for (const ModuleController* module : premium) allOwned = allOwned && module->IsOwned();
    if (allOwned) return;
    // Without a "Hard" entry the count keeps its earlier value, which is 0 after Start.
    if (auto hard = trade->Slot().Money.Get(std::string("Hard"), false)) currentHardCount = hard->Value();
    const PremiumModuleInfo* settings = nullptr;
    // The first premium module in toggle order supplies the price, whether or not it is owned
    // itself.
    if (!remotePremiumModulesInfo ||
        !remotePremiumModulesInfo->TryGet(premium.front()->Info().Module(), settings) || !settings)
        return;
    int32_t locationPrice = 0;
    // A price set for this location takes precedence over the base price. The absolute value makes
    // the sign in the settings irrelevant: -300 and 300 both cost 300.
    const double price = std::abs(static_cast<double>(
        settings->TryGetLocationPrice(location->Id(), locationPrice) ? locationPrice
                                                                     : settings->BasePrice()));
    // Only the shortfall is requested: at a price of 300 with 120 held, 180 is passed on. Holding
    // exactly 300 requests nothing.
    if (currentHardCount < price && offersTypeValidator->IsAvailableOfferType(offerType))
        crystalsPriceOfferUI->RegisteringShowRequest(offerGroupName, price - currentHardCount);
}

bool ModulesCloseOfferCallMark::TryCallInterstitial() {
    // No key, a value that is not an integer and 0 all mean that no interstitial is shown.
    const std::optional<int32_t> need = info ? To::Int(info->Value()) : std::nullopt;
    if (!need || *need == 0 || !ads) return false;
    // Modules are counted only while exactly one location is owned; with two or more, a non-zero
    // value is enough. At a value of 3, two owned matches refuse the ad and three allow it.
    if (locations && location && locations->OwnedLocations().size() == 1) {
        int count = 0;
        for (const ModuleController* module : location->Modules()) {
            if (module && module->IsOwned() && module->Info().Module() == moduleId) ++count;
        }
        if (count < *need) return false;
    }
    std::shared_ptr<AdsController::Context> context =
        placement.empty() ? nullptr : ads->RetainContext(placement);
    // The callback holds its own share of the context, which keeps it alive after this method
    // returns, and it is mutable so that it can release that share. It captures nothing of this
    // component, which may be gone when the ad ends.
    ads->ShowInterstitial([context]() mutable {
        if (context) context->Dispose();
        context.reset();
    });
    // True means that the ad was requested, not that it was watched.
    return true;
}

}  // namespace bw
