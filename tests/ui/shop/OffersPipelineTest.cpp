#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/economy/RemoteOffersInfo.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "ui/modals/ModalsInfo.h"
#include "ui/shop/ModalData.h"
#include "ui/shop/OffersFixture.h"
#include "ui/shop/OffersTypeValidator.h"
#include "ui/shop/OffersUIController.h"

namespace bw {
namespace {

constexpr const char* Offer = "StarterPackOffer(1)";

// The starter pack's offer on the HUD without intervals or caps, of a type without an interval.
constexpr const char* FreePack =
    R"([{"name": "HUD", "types": [{"name": "Packs", "typePriority": 1, "typeMinInterval": 0, "offers": [
        {"name": "StarterPackOffer", "offerPriority": 1, "offerMinInterval": 0, "offer24HCapping": 0,
         "status": true}]}]}])";

class OffersPipelineTest : public test::OffersFixture {
protected:
    // The starter pack's offer asks for no location event.
    static KeyInfo PackEvents() { return {"starter_pack_offer_events", "0"}; }
    std::vector<std::string> Expect(std::string top) { return {"HUD(0)", std::move(top)}; }
    const std::vector<std::string> hud{"HUD(0)"};
};

// The shipped offers: after 30 s without a touch on the HUD the starter pack's offer opens; a touch at 29 s
// starts a new spell. Its impressions are saved when it is hidden, not when it opens.
TEST_F(OffersPipelineTest, AnOfferOpensAfterThirtyIdleSecondsOnTheHudAndIsRecordedWhenHidden) {
    StartOffers();
    Idle(29);
    EXPECT_EQ(Names(), hud);
    Touch();
    Idle(29);
    EXPECT_EQ(Names(), hud);
    Idle(2);
    ASSERT_EQ(Names(), Expect(Offer)) << Errors();
    EXPECT_TRUE(offersSlot.Offers().empty());
    EXPECT_TRUE(offersSlot.OfferTypes().empty());

    PressBack();
    Idle(1);
    EXPECT_EQ(Names(), hud);
    ASSERT_TRUE(offersSlot.Offers().contains("StarterPackOffer"));
    const ImpressionInfo& shown = offersSlot.Offers().at("StarterPackOffer");
    EXPECT_EQ(shown.totalImpressionCount, 1);
    EXPECT_EQ(shown.lastLocationId, "TownClinic");
    EXPECT_EQ(shown.lastShowTime.Value(), time.Now().AddSeconds(-1)) << "saved as the screen was hidden";
    ASSERT_TRUE(offersSlot.OfferTypes().contains("Packs"));
    EXPECT_EQ(offersSlot.OfferTypes().at("Packs").firstShowTime.Value(), engine::DateTime::MinValue());
    EXPECT_EQ(Errors(), "");
}

// After an offer screen closes, the next offer waits for the global delay (60 s of real time here) and then
// for a new idle spell.
TEST_F(OffersPipelineTest, TheNextOfferWaitsForTheGlobalDelayAndANewIdleSpell) {
    UseKeys({{"offers_inactivity_interval", "30"}, {"global_offers_min_interval", "60"}, PackEvents()});
    UseScreens(FreePack);
    StartOffers();
    Idle(31);
    ASSERT_EQ(Names(), Expect(Offer)) << Errors();
    PressBack();
    Idle(1);
    ASSERT_EQ(Names(), hud);
    Idle(82);
    EXPECT_EQ(Names(), hud)
        << "the spell reported during the delay was refused; the delay restarted the watch";
    Idle(10);
    EXPECT_EQ(Names(), Expect(Offer)) << Errors();
}

// Without the delay's key the gate stays shut, also after the pipeline is switched on, until an offer
// screen closes (the delay then lasts 0 s); without the idle key one idle frame is a spell.
TEST_F(OffersPipelineTest, WithoutTheKeysTheGateOpensOnlyAfterAnOfferScreenClosed) {
    UseKeys({PackEvents()});
    UseScreens(FreePack);
    StartOffers();
    Idle(5);
    EXPECT_EQ(Names(), hud);
    Offers().Subscribe(true);
    Idle(5);
    EXPECT_EQ(Names(), hud);

    const ModalInfo* offer = FindOfferScreen(modalsInfo.get(), "StarterPackOffer");
    ASSERT_TRUE(offer);
    Modals().Show(*offer, {});
    frames.Frame();
    ASSERT_EQ(Names(), Expect(Offer));
    PressBack();
    Idle(1);
    EXPECT_EQ(Names(), Expect(Offer)) << Errors();
}

// A covered HUD stops the watch; the watch restarts when the HUD is on top again. The tutorial's switch
// turned off stops every report.
TEST_F(OffersPipelineTest, ACoveredHudOrThePipelineSwitchedOffShowsNoOffer) {
    UseScreens(FreePack);
    StartOffers();
    ASSERT_TRUE(Tap("Shop"));
    Idle(40);
    ASSERT_EQ(Names(), Expect("Shop(1)"));
    PressBack();
    Idle(29);
    EXPECT_EQ(Names(), hud);
    Idle(2);
    ASSERT_EQ(Names(), Expect(Offer)) << Errors();
    PressBack();
    Idle(1);

    Offers().Subscribe(false);
    Idle(400);
    EXPECT_EQ(Names(), hud);
    Offers().Subscribe(true);
    Idle(31);
    EXPECT_EQ(Names(), Expect(Offer)) << Errors();
}

// A type shown 100 s ago with an interval of 100 s is blocked (the count is 0 and the watch restarts); at
// 100.5 s it is free and its record goes at the next choice. A switched-off offer is never counted.
TEST_F(OffersPipelineTest, ABlockedTypeOrASwitchedOffOfferShowsNothingAndTheWatchGoesOn) {
    UseScreens(R"([{"name": "HUD", "types": [{"name": "Packs", "typePriority": 1, "typeMinInterval": 100,
        "offers": [{"name": "StarterPackOffer", "offerPriority": 1, "offerMinInterval": 0,
                    "offer24HCapping": 0, "status": true}]}]}])");
    StartOffers();
    auto& types = shown->Scope()
                      .Object()
                      .GetComponentInChildren<UIScope>()
                      ->GetContainer()
                      ->Resolve<OffersTypeValidator>();
    offersSlot.SetTypeImpression("Packs", "TownClinic", time.Now().AddSeconds(-100 + 31));
    Idle(31);
    EXPECT_EQ(Names(), hud);
    EXPECT_FALSE(types.IsAvailableOfferType("Packs"));
    Idle(1);
    EXPECT_TRUE(types.IsAvailableOfferType("Packs"));
    EXPECT_TRUE(offersSlot.OfferTypes().contains("Packs")) << "asking deletes nothing";
    Idle(30);
    EXPECT_EQ(Names(), Expect(Offer)) << "the watch restarted after the empty count";
    EXPECT_FALSE(offersSlot.OfferTypes().contains("Packs"));
    EXPECT_FALSE(types.IsAvailableOfferType("Unknown"));

    PressBack();
    UseScreens(R"([{"name": "HUD", "types": [{"name": "Packs", "typePriority": 1, "typeMinInterval": 0,
        "offers": [{"name": "StarterPackOffer", "offerPriority": 1, "offerMinInterval": 0,
                    "offer24HCapping": 0, "status": false}]}]}])");
    Idle(400);
    EXPECT_EQ(Names(), hud);
    EXPECT_EQ(Errors(), "");
}

// Offers of equal priority are shuffled among themselves (each order comes up for some seed); the
// groups keep the order in which their priorities first appear.
TEST_F(OffersPipelineTest, OffersOfEqualPriorityAreShuffledWithinTheirGroup) {
    const std::vector<OfferInfo> offers{{"Five", 5, 0, 0, true},
                                        {"ThreeA", 3, 0, 0, true},
                                        {"ThreeB", 3, 0, 0, true},
                                        {"One", 1, 0, 0, true}};
    std::set<std::string> firstOfThrees;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<const OfferInfo*> order = OffersUIController::GetShuffleGroups(offers);
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(order[0]->Name(), "Five");
        EXPECT_EQ(order[3]->Name(), "One");
        firstOfThrees.insert(order[1]->Name());
        EXPECT_NE(order[1]->Name(), order[2]->Name());
    }
    EXPECT_EQ(firstOfThrees, (std::set<std::string>{"ThreeA", "ThreeB"}));
}

}  // namespace
}  // namespace bw
