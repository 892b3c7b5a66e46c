#include "ui/shop/ShopFixture.h"

// Compiled once for every shop and offer test: the fixture's container rows cost each including file more
// than its own cases.

namespace bw::test {

void KeptFirebaseEvents::LogEvent(const std::string&, const AnalyticsArgs&) {}

void KeptFirebaseEvents::LogEventFirebase(const std::string& eventName, const AnalyticsArgs& arguments) {
    std::string line = eventName;
    for (const auto& [key, value] : arguments) {
        const auto* text = value.As<std::string>();
        line += " " + key + "=" + (text ? *text : std::string("?"));
    }
    events.push_back(line);
}

void KeptFirebaseEvents::SetImpressionEventData(const AnalyticsArgs&) {}
void KeptFirebaseEvents::SetUntracked(const std::string&, int) {}
double KeptFirebaseEvents::Get(const std::string& name) {
    return properties[name];
}
void KeptFirebaseEvents::SetDefault(const std::string&, double) {}
void KeptFirebaseEvents::Set(const std::string& name, double value) {
    properties[name] = value;
}
double KeptFirebaseEvents::Add(const std::string& name, double delta) {
    return properties[name] += delta;
}

ShopFixture::ShopFixture(std::unique_ptr<engine::SdlRenderer> window) : SettingsFixture(std::move(window)) {
    // As in the game's window: the screens are laid out after every frame's late update.
    tweensProvided = world.Services().Provide(tweens);
    uiFrames = frames.loop.Add(engine::Phase::LateUpdate,
                               [this] { screen.ui.Update(frames.loop.GetTime().UnscaledDelta()); });
    locationRows = [this](engine::ContainerBuilder& builder, LocationController&) {
        builder.RegisterInstance(rewards)
            .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
        builder.RegisterInstance<IAnalyticsController>(analytics);
        builder.RegisterInstance(shopInfo);
        builder.RegisterInstance(chests);
        if (skins) builder.RegisterInstance(*skins);
        builder.RegisterInstance(time);
        builder.RegisterInstance(remoteKeys);
        builder.RegisterInstance(remoteShop);
        builder.RegisterInstance(bonusesSlot);
        RegisterAds(builder);
        // The bonus kinds' controllers, as the game's location scope has them.
        CoupleFactory<Bonus, IBonusController>::RegisterCoupleFactory(builder);
        builder.Register<BonusesController>([](engine::Container& c) {
            return std::make_shared<BonusesController>(c.Resolve<BonusesSlot>(), c);
        });
    };
}

ShopFixture::~ShopFixture() {
    shown.reset();
    // One at a time: a screen's destruction may take others with it.
    while (CanvasModal* modal = world.FindComponent<CanvasModal>()) world.DestroyImmediate(modal->Object());
    EndStore();
}

void ShopFixture::MakeAds() {
    if (ads) return;
    store = std::make_unique<platform::SimulatedStore>(storeFolder.Path(), storeCatalog);
    storeProvided = world.Services().Provide(*store);
    purchaser = std::make_unique<Purchaser>(purchasesSlot, store->DefaultCatalog(), nullptr);
    // No cooldown: every interstitial asked for is tried, so that a test sees each one.
    adsInfo.SetInterstitialCooldown(0);
    ads = std::make_unique<AdsController>(adsInfo, adsSlot, *purchaser, frames.loop.GetTime(), sdkFacade);
}

void ShopFixture::RegisterAds(engine::ContainerBuilder& builder) {
    MakeAds();
    builder.RegisterInstance(adsSlot);
    builder.RegisterInstance(*ads).As<AdsController, IRewardedVideoBypass>();
}

void ShopFixture::EndStore() {
    ads.reset();
    purchaser.reset();
    if (Purchaser2* component = world.FindComponent<Purchaser2>(true))
        world.DestroyImmediate(component->Object());
    storeProvided = {};
    store.reset();
}

size_t ShopFixture::Interstitials(const std::string& placement) const {
    return log->Count(engine::LogLevel::Information,
                      "AdsController: Interstitial is going to show at '" + placement + "'");
}

void ShopFixture::StartShop(std::string_view texts) {
    ASSERT_TRUE(shopInfo && chests && skins) << Errors();
    StartGeneral(texts);
    StartUi();
    ASSERT_EQ(Names(), std::vector<std::string>{"HUD(0)"}) << Errors();
}

BonusesController& ShopFixture::Bonuses() {
    return shown->Scope().GetContainer()->Resolve<BonusesController>();
}

}  // namespace bw::test
