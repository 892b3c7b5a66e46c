// The open-location and welcome offers through the shipped offer pipeline of the first clinic's HUD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/RemoteOffersInfo.h"
#include "ui/clinic/locations/LocationsScreensFixture.h"
#include "ui/clinic/locations/OpenNewLocationModal.h"
#include "ui/clinic/locations/OpenNewLocationUI.h"
#include "ui/clinic/locations/WelcomeLocationModal.h"
#include "ui/clinic/locations/WelcomeLocationUI.h"
#include "ui/shop/ModalData.h"

namespace bw {
namespace {

// The two location offers of the HUD without intervals or caps.
constexpr const char* LocationOffers =
    R"([{"name": "HUD", "types": [{"name": "Locations", "typePriority": 1, "typeMinInterval": 0, "offers": [
        {"name": "OpenHillsideSanatorium", "offerPriority": 1, "offerMinInterval": 0, "offer24HCapping": 0,
         "status": true},
        {"name": "WelcomeTownClinic", "offerPriority": 2, "offerMinInterval": 0, "offer24HCapping": 0,
         "status": true}]}]}])";

class LocationOffersTest : public test::LocationsScreensFixture, public testing::WithParamInterface<int> {
protected:
    void StartWithVacancy(int openType) {
        Start(openType);
        UseScreens(LocationOffers);
        Exits("TownClinic").SetValue(150);
        ASSERT_TRUE(locationsController->IsVacant(Id("HillsideSanatorium")));
    }
    std::vector<std::string> Events(const std::string& offer) {
        std::vector<std::string> found;
        for (const std::string& event : analytics.events) {
            if (event.find("OfferName=" + offer) != std::string::npos) found.push_back(event);
        }
        return found;
    }
    WelcomeLocationUI& Welcome() { return *world.FindComponent<WelcomeLocationUI>(false); }
};

// Outside the location-open mode neither offer shows; in it the vacant clinic's offer opens after the idle
// spell, its travel button owns the clinic (the player stays: no scene of it in this build), and closing
// it reports one "Closed" after the one "Shown".
TEST_P(LocationOffersTest, TheOpenLocationOfferFollowsTheLocationOpenMode) {
    const int openType = GetParam();
    StartWithVacancy(openType);
    Idle(31);
    if (openType == 0) {
        EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
        return;
    }
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "OpenNewLocation(1)"})) << Errors();
    auto* offer = world.FindComponent<OpenNewLocationUI>(false);
    EXPECT_EQ(offer->OfferName(), "OpenHillsideSanatorium");
    EXPECT_EQ(Events("OpenHillsideSanatorium"),
              std::vector<std::string>{
                  "Pop_Up_Offer State=Shown TypeName=OpenLocation OfferName=OpenHillsideSanatorium"});

    auto* screen = Screen<OpenNewLocationModal>();
    ASSERT_TRUE(TapPart(*screen, "Panel/Travel"));
    EXPECT_TRUE(locationsController->IsOwned(Id("HillsideSanatorium")));
    EXPECT_EQ(locationsController->CurrentLocation().Value(), &Owned("TownClinic"));
    ASSERT_TRUE(TapPart(*screen, "Panel/CloseButton"));
    Idle(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    EXPECT_EQ(Events("OpenHillsideSanatorium"),
              (std::vector<std::string>{
                  "Pop_Up_Offer State=Shown TypeName=OpenLocation OfferName=OpenHillsideSanatorium",
                  "Pop_Up_Offer State=Closed TypeName=OpenLocation OfferName=OpenHillsideSanatorium"}));
    EXPECT_EQ(offersSlot.Offers().at("OpenHillsideSanatorium").totalImpressionCount, 1);
    const OfferInfo* none = nullptr;
    EXPECT_FALSE(offer->TryGet(none)) << "nothing is vacant any more";
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(OpenTypes, LocationOffersTest, testing::Values(0, 1));

// The welcome offer asks for the location-open mode, the player in the location, a location not ignored
// and no earlier greeting there; once shown it is kept among the one-time offers.
TEST_F(LocationOffersTest, TheWelcomeOfferGreetsEachLocationOnce) {
    StartWithVacancy(1);
    WelcomeLocationUI& welcome = Welcome();
    const OfferInfo* offer = nullptr;
    EXPECT_EQ(welcome.OfferName(), "WelcomeTownClinic");
    shown->Location().SetActive(true);
    EXPECT_FALSE(welcome.TryGet(offer)) << "the shipped greeting leaves out the first clinic";
    welcome.ignoreLocations.clear();
    EXPECT_TRUE(welcome.TryGet(offer));
    EXPECT_EQ(offer->Name(), "WelcomeTownClinic");
    shown->Location().SetActive(false);
    EXPECT_FALSE(welcome.TryGet(offer)) << "the player is elsewhere";
    shown->Location().SetActive(true);
    welcome.SaveImpression();
    EXPECT_FALSE(welcome.TryGet(offer)) << "greeted once";
    EXPECT_EQ(offersSlot.oneTimeOffers, std::vector<std::string>{"WelcomeTownClinic"});
}

// The welcome screen titles the location by "to_" and its lower-case id, leaves the teaser block as the
// template has it for a location without teasers, and reports its show and close.
TEST_F(LocationOffersTest, TheWelcomeScreenOfALocationWithoutTeasers) {
    StartWithVacancy(1);
    const ModalData data = Welcome().GetData();
    ASSERT_NE(data.Info(), nullptr);
    Modals().Show(*data.Info(), data.Arg());
    frames.Frame();
    auto* screen = Screen<WelcomeLocationModal>();
    ASSERT_NE(screen, nullptr) << Errors();
    EXPECT_EQ(Read(*screen, "Panel/Title"), "Town Clinic");
    EXPECT_FALSE(Shown(*screen, "Panel/Teasers"));
    EXPECT_TRUE(screen->TeaserLines().empty());
    screen->Object().GetComponent<IModal>()->Hide();
    Idle(1);
    EXPECT_EQ(Events("WelcomeTownClinic"),
              (std::vector<std::string>{
                  "Pop_Up_Offer State=Shown TypeName=WelcomeLocation OfferName=WelcomeTownClinic",
                  "Pop_Up_Offer State=Closed TypeName=WelcomeLocation OfferName=WelcomeTownClinic"}));
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
