/*
 * Prepares a shop world in which offers can open. The constructor points the game clock at a local
 * time server and sets the rows of the location's scope; StartOffers then waits for that clock
 * before it starts the shop. Offers reaches through the shown UI, so it needs a started shop.
 */
#include "ui/shop/OffersFixture.h"

// Compiled once for every offer test, as the shop's fixture below it.

namespace bw::test {

OffersFixture::OffersFixture(std::unique_ptr<engine::SdlRenderer> window) : ShopFixture(std::move(window)) {
    timeInfo.UseServices(services.Url(""));
    services.SwitchReply("/timestamp.php", {{"status", "200"}, {"body", "1772366400"}});
    provided.push_back(world.Services().Provide(screen.input));
    // Assigned over the rows the base constructor set, not added to them, so the shared ones are
    // listed again. The pointers are read only when this runs, so keys replaced by UseKeys before
    // the start are the ones registered.
    locationRows = [this](engine::ContainerBuilder& builder, LocationController& location) {
        builder.RegisterInstance(rewards)
            .As<IMessageSender<RewardMessage>, IMessageConsumer<RewardMessage>>();
        builder.RegisterInstance<IAnalyticsController>(analytics);
        builder.RegisterInstance(shopInfo);
        builder.RegisterInstance(time);
        builder.RegisterInstance(*keys);
        builder.RegisterInstance(*remoteOffers);
        builder.RegisterInstance(*remoteShop);
        builder.RegisterInstance(*offersModalInfo);
        builder.RegisterInstance(offersLooks);
        builder.RegisterInstance(offersSlot);
        builder.RegisterInstance(location.Slot());
        builder.RegisterInstance(bonusesSlot);
        RegisterAds(builder);
        builder.RegisterInstance(version);
        builder.RegisterInstance(*skinsInfo);
        builder.RegisterInstance(*chestsInfo);
        builder.RegisterInstance(skinsSlot);
        builder.Register<SkinsController>();
        builder.Register<BonusesController>([](engine::Container& c) {
            return std::make_shared<BonusesController>(c.Resolve<BonusesSlot>(), c);
        });
    };
}

OffersFixture::~OffersFixture() = default;

void OffersFixture::StartOffers(std::string_view texts) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Each turn advances the game by half a second but sleeps a real millisecond, which gives the
    // server's reply time to arrive.
    while (!time.IsSynchronized() && std::chrono::steady_clock::now() < deadline) {
        frames.Frame(0.5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failure here leaves only this function: the shop is not started, yet the calling test goes
    // on.
    ASSERT_TRUE(time.IsSynchronized());
    StartShop(texts);
}

OffersUIController& OffersFixture::Offers() {
    return *shown->Scope().Object().GetComponentInChildren<UIScope>()->Offers();
}

void OffersFixture::PressBack() {
    screen.script.KeyDown(engine::Key::Escape);
    screen.input.Update();
    frames.Frame();
}

}  // namespace bw::test
