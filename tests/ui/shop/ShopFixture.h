#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/messages/StrictMessenger.h"
#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/rewards/RewardMessage.h"
#include "data/economy/AdsInfo.h"
#include "data/economy/AdsSlot.h"
#include "data/economy/BonusesSlot.h"
#include "data/economy/ChestsInfo.h"
#include "data/economy/PurchasesSlot.h"
#include "data/economy/RemoteShopInfo.h"
#include "data/economy/ShopInfo.h"
#include "data/economy/SkinsController.h"
#include "data/economy/SkinsInfo.h"
#include "data/economy/SkinsSlot.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiScrollRect.h"
#include "framework/managers/CoupleFactory.h"
#include "framework/scene_tools/ScrollRectExtension.h"
#include "logic/analytics/IAnalyticsController.h"
#include "logic/economy/BonusesController.h"
#include "logic/economy/IBonusController.h"
#include "monetisation/ads/AdsController.h"
#include "monetisation/purchases/Purchaser.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/DummyPlugin.h"
#include "support/TempFolder.h"
#include "ui/modals/CanvasModal.h"
#include "ui/settings/SettingsFixture.h"
#include "ui/shop/PurchaseModal.h"
#include "ui/shop/ShopModal.h"

namespace bw::test {

// The analytics as the screens reach it, keeping the Firebase events they send ("Name Key=Value ...").
class KeptFirebaseEvents final : public IAnalyticsController {
public:
    std::vector<std::string> events;

    void LogEvent(const std::string&, const AnalyticsArgs&) override;
    void LogEventFirebase(const std::string& eventName, const AnalyticsArgs& arguments) override;
    void SetImpressionEventData(const AnalyticsArgs&) override;
    void SetUntracked(const std::string&, int) override;
    double Get(const std::string& name) override;
    void SetDefault(const std::string&, double) override;
    void Set(const std::string& name, double value) override;
    double Add(const std::string& name, double delta) override;

    std::map<std::string, double> properties;
};

// The first clinic's UI with the HUD open, the game's reward messenger (the test takes the deliveries), the
// analytics of the screens, the skins with their chests, and the ads service over the purchase layer.
class ShopFixture : public SettingsFixture {
protected:
    explicit ShopFixture(std::unique_ptr<engine::SdlRenderer> window = nullptr);
    // Screens still open at a test's end report their hiding to the analytics and messengers below as they
    // are destroyed: they go while those are still here, after the location's scope (whose services a
    // derived fixture has already let go).
    ~ShopFixture() override;

    // `texts`: the localization table, by default only the price's.
    void StartShop(std::string_view texts = "key\tEnglish\nshop_price\t{0}\n");
    ShopModal* Shop() { return world.FindComponent<ShopModal>(false); }
    engine::ScrollRect& View() { return *Shop()->scrollRect.Get()->Get(); }
    float Position() { return View().NormalizedPosition().y; }
    // Where the scroll view stands with the section's top at the viewport's top.
    float PositionOf(StoreCategory category) {
        const engine::UiElement* section = Shop()->GetRectForCategory(category);
        return ScrollRectExtension::GetElementNormalizePosition(
            View(), const_cast<engine::UiElement*>(section)->Node());
    }
    BonusesController& Bonuses();
    // The device's store, the purchase layer over it and the ads service, as the controller scope has
    // them; made once, before the scope that is given them. A test that scripts the store does so before.
    void MakeAds();
    // The ads service's rows of the location's scope. The purchase layer is not among them: the prices in
    // real money then read the store's catalogue.
    void RegisterAds(engine::ContainerBuilder& builder);
    // The store component ends while the store and the services it was given are still there.
    void EndStore();
    // The log's lines of interstitials asked for under `placement`.
    size_t Interstitials(const std::string& placement) const;
    std::vector<std::string> TakeEvents() { return std::exchange(analytics.events, {}); }

    std::shared_ptr<ShopInfo> shopInfo = assets.Load<ShopInfo>("Game/Data/Shop/ShopInfo");
    std::shared_ptr<ChestsInfo> chests = assets.Load<ChestsInfo>("Game/Data/Skins/ChestsInfo");
    std::shared_ptr<SkinsInfo> skinsInfo = assets.Load<SkinsInfo>("Game/Data/Skins/SkinsInfo");
    SkinsSlot skinsSlot;
    BonusesSlot bonusesSlot;
    // The remote shop configuration: none until a test hands it a value.
    std::shared_ptr<RemoteShopInfo> remoteShop = std::make_shared<RemoteShopInfo>("shop");
    // The remote keys the tiles read; a test may replace them before the shop starts.
    std::shared_ptr<RemoteBalanceKeysInfo> remoteKeys =
        std::make_shared<RemoteBalanceKeysInfo>(std::vector<KeyInfo>{KeyInfo("crystals_rv", "5")});
    std::unique_ptr<SkinsController> skins =
        skinsInfo ? std::make_unique<SkinsController>(skinsSlot, *skinsInfo) : nullptr;
    engine::TweenManager tweens{frames.loop};
    // Withdrawn before the tween player goes, ahead of the scene the base unloads.
    engine::Subscription tweensProvided;
    engine::Subscription uiFrames;
    StrictMessenger<RewardMessage> rewards;
    KeptFirebaseEvents analytics;
    TempFolder storeFolder;
    // What the store sells; none unless a test lists products before the ads are made.
    platform::ProductCatalog storeCatalog;
    std::unique_ptr<platform::SimulatedStore> store;
    engine::Subscription storeProvided;
    PurchasesSlot purchasesSlot;
    std::unique_ptr<Purchaser> purchaser;
    AdsInfo adsInfo;
    AdsSlot adsSlot;
    // The SDK facade the locator hands out when the scenes hold no SDK object: no network fills an ad.
    DummyPlugin sdkFacade;
    std::unique_ptr<AdsController> ads;
};

}  // namespace bw::test
