// The locations map over the first clinic's HUD: its cards, the badge of vacant clinics, travelling, the
// absence window of owned cards and the totals of discharged patients.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/time/AbsenceController.h"
#include "data/units/UnitsGroups.h"
#include "engine/reflect/JsonReader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "ui/clinic/locations/LocationsScreensFixture.h"
#include "ui/clinic/locations/ReformedAllLocationsModal.h"
#include "ui/clinic/locations/ReformedCard.h"
#include "ui/clinic/locations/ReformedLocationModal.h"
#include "ui/clinic/locations/VacantLocationBadge.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {
namespace {

class LocationsMapTest : public test::LocationsScreensFixture {
protected:
    VacantLocationBadge& Badge() { return *world.FindComponent<VacantLocationBadge>(false); }
};

// Every listed clinic has a card, a locked one too; the statistics button sums the exits of the owned
// clinics in the param's format and follows either of them.
TEST_F(LocationsMapTest, ACardPerListedLocationAndTheOwnedLocationsExitsOnTheStatisticsButton) {
    Start();
    locationsController->Own(Id("HillsideSanatorium"));
    Exits("TownClinic").SetValue(3);
    Exits("HillsideSanatorium").SetValue(4);
    OpenMap();
    auto* map = Screen<LocationsModal>();
    ASSERT_EQ(map->Cards().size(), 2u);
    EXPECT_EQ(map->Cards()[0]->Info()->Id(), Id("TownClinic"));
    EXPECT_EQ(Read(*map, "Panel/Reformed/Label"), "Discharged: 7");
    Exits("HillsideSanatorium").SetValue(10);
    frames.Frame();
    EXPECT_EQ(Read(*map, "Panel/Reformed/Label"), "Discharged: 13");

    LocationCard& town = *Card("TownClinic");
    EXPECT_EQ(town.Object().Name(), "locationid_townclinic");
    EXPECT_EQ(Read(town, "Title"), "Town Clinic");
    EXPECT_EQ(Read(town, "Description"), "The small clinic where it all began");
    EXPECT_TRUE(Shown(town, "YouAreHere"));
    EXPECT_FALSE(Shown(town, "Travel")) << "the player is there";
    EXPECT_FALSE(Shown(town, "Requirement")) << "the first location has none";
    EXPECT_FALSE(Shown(town, "RequirementMark"));
    EXPECT_EQ(Read(town, "Reformed/Label"), "Discharged: 3");
    LocationCard& hill = *Card("HillsideSanatorium");
    EXPECT_TRUE(Shown(hill, "Reformed"));
    EXPECT_FALSE(Shown(hill, "YouAreHere"));
    EXPECT_TRUE(Shown(hill, "Travel"));
    EXPECT_EQ(Read(hill, "Reformed/Label"), "Discharged: 10");
    EXPECT_EQ(Read(hill, "Requirement"), "Needs 150 discharged in Town Clinic");
    EXPECT_TRUE(Shown(hill, "RequirementMark/Met")) << "an owned location's requirement counts as met";
    Exits("HillsideSanatorium").SetValue(11);
    EXPECT_EQ(Read(hill, "Reformed/Label"), "Discharged: 11") << "the card follows its clinic's count";
    EXPECT_EQ(Errors(), "");
}

TEST_F(LocationsMapTest, AnUnlistedLocationGetsNoCard) {
    locations->Read(
        {{"Location", "", "", "", "", "", "", "", "", ""},
         {"Id", "Initial", "Income", "Period", "Min", "Max", "Prices", "GuestsExits", "", "Listed"},
         {"TownClinic", "30", "12", "60", "1", "2", "1", "0", "", "true"},
         {"HillsideSanatorium", "1200", "180", "45", "2", "3", "1", "150", "", "false"}});
    Start();
    OpenMap();
    ASSERT_EQ(Screen<LocationsModal>()->Cards().size(), 1u) << Errors();
    EXPECT_EQ(Screen<LocationsModal>()->Cards()[0]->Info()->Id(), Id("TownClinic"));
}

// The next clinic is locked until the town has discharged enough patients, then vacant, and the badge
// counts it; its travel button owns it without a scene to load, so the player stays in the town.
TEST_F(LocationsMapTest, ALockedCardTurnsVacantWithTheBadgeAndTravelOwnsItWithoutLeaving) {
    Start();
    EXPECT_EQ(Badge().MissCount(), 0);
    EXPECT_FALSE(Badge().IsShown());
    OpenMap();
    LocationCard& hill = *Card("HillsideSanatorium");
    EXPECT_EQ(Read(hill, "Lock"), "Locked");
    EXPECT_EQ(Read(hill, "Requirement"), "Needs 150 discharged in Town Clinic");
    EXPECT_TRUE(Shown(hill, "RequirementMark/Unmet"));
    EXPECT_FALSE(Shown(hill, "RequirementMark/Met"));
    EXPECT_FALSE(Shown(hill, "Reformed"));
    ASSERT_TRUE(Shown(hill, "Travel")) << "shown, but not to be pressed";
    ASSERT_TRUE(TapPart(hill, "Travel"));
    EXPECT_FALSE(locationsController->IsOwned(Id("HillsideSanatorium")));

    Exits("TownClinic").SetValue(150);
    frames.Frame();
    EXPECT_EQ(Read(hill, "Lock"), "Ready to open");
    EXPECT_TRUE(Shown(hill, "RequirementMark/Met"));
    EXPECT_EQ(Badge().MissCount(), 1);
    EXPECT_TRUE(Badge().IsShown());

    ASSERT_TRUE(TapPart(hill, "Travel"));
    EXPECT_TRUE(locationsController->IsOwned(Id("HillsideSanatorium")));
    EXPECT_EQ(locationsController->CurrentLocation().Value(), &Owned("TownClinic"));
    EXPECT_TRUE(Shown(hill, "Reformed"));
    EXPECT_TRUE(Shown(hill, "ComingSoon")) << "the build holds no scene of the hillside";
    EXPECT_EQ(Badge().MissCount(), 0);
    EXPECT_FALSE(Badge().IsShown());
    EXPECT_EQ(Errors(), "");
}

// The active clinic shows its whole window, rounded up to the second (59.2 s is a minute); a full window
// shows the time-out text, with the attention mark outside the location-open mode. The display follows
// game time once a second and ends with its card.
class AbsenceWindowTest : public LocationsMapTest, public testing::WithParamInterface<int> {};

TEST_P(AbsenceWindowTest, TheAbsenceWindowOfAnOwnedCard) {
    const int openType = GetParam();
    Start(openType);
    LocationController& town = Owned("TownClinic");
    town.SetActive(true);
    town.Absence().SetDurationMax(engine::TimeSpan::FromSeconds(59.2));
    OpenMap();
    LocationCard& card = *Card("TownClinic");
    EXPECT_EQ(Read(card, "Lock"), "1\u200Bm");
    EXPECT_FALSE(Shown(card, "Attention"));

    town.Absence().SetDurationMax(engine::TimeSpan::Zero());
    frames.RunFor(1.1, 0.1);
    EXPECT_EQ(Read(card, "Lock"), "The bank is full");
    EXPECT_EQ(Shown(card, "Attention"), openType == 0);
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(OpenTypes, AbsenceWindowTest, testing::Values(0, 1));

// The location-open mode words the requirement by the previous location's profiles alone and shows another
// owned location as complete (tinted, marked) instead of offering travel.
struct ModeLook {
    const char* name;
    int openType;
    const char* requirement;
    bool travel;
    bool complete;
};

class ModeLookTest : public LocationsMapTest, public testing::WithParamInterface<ModeLook> {};

TEST_P(ModeLookTest, TheRequirementAndAnotherOwnedLocationByMode) {
    const ModeLook& look = GetParam();
    Start(look.openType);
    OpenMap();
    LocationCard& hill = *Card("HillsideSanatorium");
    EXPECT_EQ(Read(hill, "Requirement"), look.requirement);
    EXPECT_FALSE(Shown(hill, "Complete"));
    EXPECT_TRUE(Shown(hill, "RequirementMark/Unmet"));

    locationsController->Own(Id("HillsideSanatorium"));
    frames.Frame();
    EXPECT_TRUE(Shown(hill, "RequirementMark/Met")) << "owning it meets the requirement";
    EXPECT_EQ(Shown(hill, "Travel"), look.travel);
    EXPECT_EQ(Shown(hill, "Complete"), look.complete);
    EXPECT_EQ(hill.previewImage.Get()->color, look.complete ? hill.completeColor : engine::Color::White());
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeLookTest,
    testing::Values(ModeLook{"Classic", 0, "Needs 150 discharged in Town Clinic", true, false},
                    ModeLook{"LocationOpen", 1, "Open every profile in Town Clinic", false, true}),
    [](const testing::TestParamInfo<ModeLook>& info) { return std::string(info.param.name); });

// A location with teasers lists them under the card and takes the short description; one without keeps
// its description and the hidden teaser block.
TEST_F(LocationsMapTest, TeasersTakeTheShortDescription) {
    std::shared_ptr<LocationInfo> hillInfo;
    ASSERT_TRUE(locations->TryGet(Id("HillsideSanatorium"), hillInfo));
    const nlohmann::json authored{{"hill", {{"teasers", {"teaser_garden", "teaser_pool"}}}}};
    engine::JsonReader reader(authored, engine::TypeRegistry::Shared());
    reader("hill", *hillInfo);
    Start();
    OpenMap();
    LocationCard& hill = *Card("HillsideSanatorium");
    EXPECT_EQ(Read(hill, "Description"), "locationid_hillsidesanatorium_desc_short");
    ASSERT_TRUE(Shown(hill, "Teasers"));
    engine::SceneObject* teasers = hill.Object().Find("Teasers");
    ASSERT_EQ(teasers->Children().size(), 2u);
    EXPECT_EQ(Read(*teasers->Children()[1]->GetComponent<UiLocalizeText>(), ""), "teaser_pool");
    EXPECT_FALSE(Shown(*Card("TownClinic"), "Teasers"));
    EXPECT_EQ(Read(*Card("TownClinic"), "Description"), "The small clinic where it all began");
}

// The totals over every owned clinic and of one clinic, each with a card per patient kind; two kinds of one
// group give two cards with the same total, and kinds of an excluded group get none.
TEST_F(LocationsMapTest, TheTotalsOfDischargedPatientsOverAllClinicsAndOfOne) {
    Start();
    locationsController->Own(Id("HillsideSanatorium"));
    Exits("TownClinic").SetValue(3);
    Exits("HillsideSanatorium").SetValue(4);
    OpenMap();
    ASSERT_TRUE(TapPart(*Screen<LocationsModal>(), "Panel/Reformed"));
    auto* all = Screen<ReformedAllLocationsModal>();
    ASSERT_NE(all, nullptr) << Errors();
    EXPECT_EQ(Read(*all, "Panel/Total"), "7");
    ASSERT_EQ(all->Cards().size(), 1u) << "the town's one kind of patient";
    EXPECT_EQ(Read(*all->Cards().front(), "Title"), "Patients");
    EXPECT_EQ(Read(*all->Cards().front(), "Count"), "7");
    Exits("TownClinic").SetValue(5);
    frames.Frame();
    EXPECT_EQ(Read(*all, "Panel/Total"), "9");
    EXPECT_EQ(Read(*all->Cards().front(), "Count"), "9");

    const UnitsGroup* guests = nullptr;
    ASSERT_TRUE(UnitsGroups::TryGet("Guests", guests));
    const auto kinds = unitsInfo->Get(Id("TownClinic"), guests);
    ASSERT_EQ(kinds.size(), 1u);
    auto both = std::make_shared<ReformedLocations>();
    both->locations = {&Owned("TownClinic").Info(), &Owned("HillsideSanatorium").Info()};
    engine::Container& scope = *shown->Scope().Object().GetComponentInChildren<UIScope>()->GetContainer();
    ReformedCards twins;
    twins.Make(*all, scope, {kinds[0], kinds[0]}, nullptr, both, all->unitCardTemplate,
               all->unitCardsPlace.Get());
    ReformedCards excluded;
    excluded.Make(*all, scope, kinds, guests, both, all->unitCardTemplate, all->unitCardsPlace.Get());
    frames.Frame();
    ASSERT_EQ(twins.cards.size(), 2u);
    EXPECT_EQ(Read(*twins.cards[0], "Count"), "9");
    EXPECT_EQ(Read(*twins.cards[1], "Count"), "9");
    EXPECT_TRUE(excluded.cards.empty());
    twins.Clear();

    all->Object().GetComponent<IModal>()->Hide();
    frames.RunFor(1);
    ASSERT_TRUE(TapPart(*Card("TownClinic"), "Reformed"));
    auto* one = Screen<ReformedLocationModal>();
    ASSERT_NE(one, nullptr) << Errors();
    EXPECT_EQ(Read(*one, "Panel/Title"), "Town Clinic");
    EXPECT_EQ(Read(*one, "Panel/Description"), "The small clinic where it all began");
    EXPECT_EQ(Read(*one, "Panel/Total"), "5");
    ASSERT_EQ(one->Cards().size(), 1u);
    EXPECT_EQ(Read(*one->Cards().front(), "Count"), "5") << "the town alone";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
