// The location events' messages through the shipped offer pipeline of the first clinic's HUD: struck
// events wait in striking order, each shown under its own remote offer, with the event's look, and the
// fine an event deferred is written off once its message has hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/clinic/location_events/LocationEventMessageModal.h"
#include "ui/clinic/location_events/LocationEventMessageUI.h"
#include "ui/clinic/location_events/LocationEventsFixture.h"

namespace bw {
namespace {

using LocationEventMessagesTest = test::LocationEventsFixture;
using test::PenaltyOffers;

// Two events struck between two checks: the flood first, in its look with the money's tinted sprite, its
// fine written off only once its message has hidden; then the fire, whose closing line names the cooks.
TEST_F(LocationEventMessagesTest, TwoStruckEventsAreShownInStrikingOrderAndTheFineWaitsForTheMessage) {
    Start(PenaltyOffers(0, 0));
    Money().SetValue(1000);
    Strike("LaundryFlood", true);
    Strike("KitchenFire");
    Idle(31);
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "LocationEventMessageModal(1)"})) << Errors();
    LocationEventMessageModal* message = Message();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Info()->Id(), "LaundryFlood");
    EXPECT_EQ(Read(*message, "Panel/Content/Title"), "Laundry flood");
    const engine::Text* remainder = TextOf(*message, "Panel/Content/Remainder");
    ASSERT_NE(remainder, nullptr);
    EXPECT_NE(remainder->GetText().find("<color=#FFD54F><sprite tint=1 name=moneysoft>"), std::string::npos)
        << remainder->GetText();
    EXPECT_EQ(Money().Value(), 1000) << "the fine waits for the message";
    EXPECT_EQ(Penalties(),
              std::vector<std::string>{"Pop_Up_Offer State=Shown TypeName=Penalty OfferName=LaundryFlood"});

    ASSERT_TRUE(TapPart(*message, "Panel/CloseButton"));
    Idle(1);
    EXPECT_LT(Money().Value(), 1000) << "written off once the message hid";
    EXPECT_EQ(Penalties().back(), "Pop_Up_Offer State=Accepted TypeName=Penalty OfferName=LaundryFlood");
    EXPECT_EQ(offersSlot.Offers().at("LaundryFlood").totalImpressionCount, 1);

    Idle(31);
    message = Message();
    ASSERT_NE(message, nullptr) << Errors();
    EXPECT_EQ(message->Info()->Id(), "KitchenFire");
    EXPECT_EQ(Read(*message, "Panel/Content/Remainder"), "Hire more Chefs to keep the kitchen safe.");
    EXPECT_EQ(Penalties().back(), "Pop_Up_Offer State=Shown TypeName=Penalty OfferName=KitchenFire");
    EXPECT_EQ(Errors(), "");
}

// Each event is judged by its own offer: a second event within the first one's interval is shown, while
// the first struck again waits for its interval and holds back what struck after it.
TEST_F(LocationEventMessagesTest, EachEventIsJudgedByItsOwnOfferAndABlockedOneHoldsTheQueue) {
    Start(PenaltyOffers(3600, 3600));
    auto& offer = *world.FindComponent<LocationEventMessageUI>(false);
    const auto showAndClose = [this] {
        Idle(31);
        LocationEventMessageModal* message = Message();
        EXPECT_NE(message, nullptr) << Errors();
        const std::string id = message ? message->Info()->Id() : std::string();
        if (message) message->Object().GetComponent<IModal>()->Hide();
        Idle(1);
        return id;
    };
    Strike("KitchenFire");
    EXPECT_EQ(showAndClose(), "KitchenFire");
    Strike("LaundryFlood");
    EXPECT_EQ(showAndClose(), "LaundryFlood") << "within the fire's interval, the flood's own has not begun";

    Strike("KitchenFire");
    Strike("LaundryFlood");
    Idle(31);
    EXPECT_EQ(Message(), nullptr) << "both within their intervals";
    EXPECT_EQ(offer.QueuedCount(), 2u) << "the fire stays first and the flood waits behind it";
    const OfferInfo* none = nullptr;
    EXPECT_FALSE(offer.TryGet(none));
    EXPECT_EQ(offer.OfferName(), "KitchenFire");
}

}  // namespace
}  // namespace bw
