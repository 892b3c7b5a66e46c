#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/trade/TradeSlot.h"
#include "data/TutorialSlot.h"
#include "data/economy/OffersSlot.h"
#include "data/economy/RemoteOffersInfo.h"
#include "data/modules/ModuleInfo.h"
#include "data/modules/RemotePremiumModulesInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "logic/tutorial/TutorialController.h"
#include "ui/GameTypes.h"
#include "ui/clinic/ModuleConstructionModal.h"
#include "ui/clinic/ModuleUpgradeModal.h"
#include "ui/clinic/RoomScreensFixture.h"
#include "ui/modals/CanvasModal.h"
#include "ui/shop/CrystalsPriceOfferUI.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OffersModalInfo.h"

namespace bw {
namespace {

// What the offers add to the location's scope, made before the room screens' fixture loads the scene that
// asks for it: the offers' catalogue, their remote settings (a crystals type that may show again 100 s after
// it last showed), the tutorial's lessons and the premium parts' prices.
struct CallMarkOffers {
    CallMarkOffers() {
        remoteOffers->FetchData("offers", R"({"Screens": [{"name": "HUD", "types": [
            {"name": "Crystals", "typePriority": 1, "typeMinInterval": 100, "offers": [
            {"name": "CrystalsSmallOffer", "offerPriority": 1, "offerMinInterval": 0, "offer24HCapping": 0,
             "status": true}]}]}]})");
    }

    struct Kinds {
        Kinds() { GameTypes::Register(engine::TypeRegistry::Shared()); }
    } offerKinds;
    engine::AssetDatabase offerAssets{BW_CONTENT_DIR, engine::TypeRegistry::Shared()};
    std::shared_ptr<RemoteBalanceKeysInfo> keys =
        offerAssets.Load<RemoteBalanceKeysInfo>("Game/Core/RemoteBalanceKeysInfo");
    std::shared_ptr<OffersModalInfo> offersModalInfo =
        offerAssets.Load<OffersModalInfo>("Game/UI/OffersModalInfo");
    std::shared_ptr<RemoteOffersInfo> remoteOffers = std::make_shared<RemoteOffersInfo>("offers");
    std::shared_ptr<RemotePremiumModulesInfo> premium =
        std::make_shared<RemotePremiumModulesInfo>("premium_modules");
    OffersSlot offersSlot;
    TutorialSlot tutorialSlot;
};

// The first clinic's room screens with the offers.
class CloseOfferCallMarksTest : public CallMarkOffers, public test::RoomScreensFixture {
protected:
    CloseOfferCallMarksTest()
        : RoomScreensFixture(nullptr, [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(time);
              builder.RegisterInstance(*keys);
              builder.RegisterInstance(*offersModalInfo);
              builder.RegisterInstance(remoteOffers);
              builder.RegisterInstance(offersSlot);
              builder.RegisterInstance(premium);
              builder.RegisterInstance(tutorialSlot);
              builder.Register<TutorialController>();
          }) {}

    void FinishQuestLesson() {
        auto& tutorial = shown->Scope().GetContainer()->Resolve<TutorialController>();
        tutorial.Finish(tutorial.TryStart("quest"), 0);
    }
    TradeSlot::Balance& Crystals() {
        return shown->Scope().GetContainer()->Resolve<TradeSlot>().GetMoney("Hard");
    }
    template <class Offer>
    Offer& OfferOf() {
        auto* offer = world.FindComponent<Offer>(false);
        EXPECT_NE(offer, nullptr);
        return *offer;
    }
    // Hides the screen on top and lets it go.
    void CloseTop() {
        const size_t open = Modals().TypedStack().size();
        ASSERT_GT(open, 0u);
        Modals().TypedStack().back()->GetComponent<CanvasModal>()->Hide();
        frames.RunFor(0.5);
        ASSERT_EQ(Modals().TypedStack().size(), open - 1) << Errors();
    }
};

// The construction screen of the laundry under way, closed with fewer crystals than finishing the build at
// once costs, asks for a pack covering the difference; not before the lesson "quest", not with the crystals
// at hand, not while the crystals type waits out its interval, and not for a room already built.
TEST_F(CloseOfferCallMarksTest, AConstructionScreenClosedShortOfCrystalsAsksForThePackThatCoversThem) {
    auto& offer = OfferOf<BuildCloseCrystalsPriceOfferUI>();
    Money().SetValue(100000);
    Module("Laundry").OnTap();
    frames.Frame();
    ASSERT_NE(Top<ModuleConstructionModal>(), nullptr) << Errors();
    ASSERT_TRUE(Tap("BuildButton"));
    ASSERT_TRUE(Module("Laundry").Module()->IsUpgrading());
    CloseTop();
    const auto closeLaundry = [&](double crystals, const std::function<void()>& whileOpen = {}) {
        Crystals().SetValue(crystals);
        Module("Laundry").OnTap();
        frames.Frame();
        auto* construction = Top<ModuleConstructionModal>();
        EXPECT_NE(construction, nullptr) << Errors();
        const double price = construction ? construction->ForceBuildPrice() : 0;
        if (whileOpen) whileOpen();
        CloseTop();
        return price;
    };

    closeLaundry(1);
    EXPECT_FALSE(offer.Request()) << "the lesson is not done";

    FinishQuestLesson();
    const double price = closeLaundry(1e6);
    ASSERT_GT(price, 1);
    EXPECT_FALSE(offer.Request()) << "the crystals are at hand";

    const double shortOf = closeLaundry(1);
    ASSERT_TRUE(offer.Request()) << Errors();
    EXPECT_EQ(offer.Request()->TypeOffer, "Crystals");
    EXPECT_EQ(offer.Request()->Amount, shortOf - 1);
    const OfferInfo* pack = nullptr;
    ASSERT_TRUE(offer.TryGet(pack));
    offer.GetData();
    ASSERT_FALSE(offer.Request()) << "taken by the offer's screen";

    offersSlot.SetTypeImpression("Crystals", "TownClinic", time.Now());
    closeLaundry(1);
    EXPECT_FALSE(offer.Request()) << "the crystals type showed less than 100 s ago";
    offersSlot.offerTypes.clear();

    closeLaundry(1, [&] { Module("Laundry").Module()->Level().SetValue(1); });
    EXPECT_FALSE(offer.Request()) << "the laundry was built while its screen showed";
}

// The kitchen's upgrade screen with a premium fryer not owned yet, closed short of the fryer's price at
// this clinic, asks for a pack covering the difference; with the premium part owned, or without a remote
// record of it, it asks for nothing. The first clinic's parts are all plain: the fryer is made premium here.
TEST_F(CloseOfferCallMarksTest, AnUpgradeScreenClosedShortOfAPremiumPartsPriceAsksForThePackThatCoversIt) {
    auto& offer = OfferOf<ModulesCloseCrystalsPriceOfferUI>();
    ModuleView& fryer = Module("KitchenFryer");
    ASSERT_FALSE(fryer.Module()->IsOwned());
    const_cast<ModuleInfo&>(fryer.Module()->Info()).SetVip(true);
    FinishQuestLesson();
    const auto closeKitchen = [&](double crystals) {
        Crystals().SetValue(crystals);
        Module("Kitchen").OnTap();
        frames.Frame();
        EXPECT_NE(Top<ModuleUpgradeModal>(), nullptr) << Errors();
        CloseTop();
    };

    closeKitchen(10);
    EXPECT_FALSE(offer.Request()) << "no remote record of the fryer";

    premium->FetchData("premium_modules", R"({"PremiumModules": [{"id": "KitchenFryer", "status": true,
        "basePrice": 80, "locationsPrice": [{"id": "TownClinic", "price": 30}]}]})");
    closeKitchen(10);
    ASSERT_TRUE(offer.Request()) << Errors();
    EXPECT_EQ(offer.Request()->Amount, 20) << "the clinic's price, not the base price";
    const OfferInfo* pack = nullptr;
    ASSERT_TRUE(offer.TryGet(pack));
    offer.GetData();
    ASSERT_FALSE(offer.Request());

    fryer.Module()->Level().SetValue(1);
    closeKitchen(10);
    EXPECT_FALSE(offer.Request()) << "every premium part is owned";
}

}  // namespace
}  // namespace bw
