// The profiles screens of the shipped UI scope tapped as a player taps them, in both layouts: from the
// HUD's button to the list, a card, a profile's screen with its marks and tooltip, and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/ui/UiElement.h"
#include "logic/profiles/ProfileResearch.h"
#include "ui/clinic/profiles/ProfileAvailabilityUIWithAnimation.h"
#include "ui/clinic/profiles/ProfileCardUI.h"
#include "ui/clinic/profiles/ProfileModal.h"
#include "ui/clinic/profiles/ProfileOffersFixture.h"
#include "ui/clinic/profiles/ProfileProgressIndicator.h"
#include "ui/clinic/profiles/ProfilesGroupUI.h"
#include "ui/clinic/profiles/ProfilesModal.h"
#include "ui/clinic/profiles/SimpleProfileAvailabilityUI.h"
#include "ui/clinic/profiles/TraitUIProgress.h"
#include "ui/controls/ButtonPlus.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {
namespace {

class ProfileScreensDriverTest : public test::ProfileOffersFixture {
protected:
    explicit ProfileScreensDriverTest(int mode = 0) : ProfileOffersFixture(nullptr, mode) {}

    // Taps the middle of an object's element (names repeat across the screens), then lets a frame run.
    void TapObject(engine::SceneObject& object) {
        screen.ui.Update(0);
        screen.driver.Tap(screen.driver.ScreenCenter(engine::UiElement::Of(object)->Node()));
        frames.Frame();
    }
    ProfilesModal* List() { return world.FindComponent<ProfilesModal>(false); }
    ProfileModal* Detail() { return world.FindComponent<ProfileModal>(false); }
    engine::SceneObject* Card(const char* profile) {
        for (engine::SceneObject* card : List()->Cards())
            if (card->Name() == profile) return card;
        return nullptr;
    }
    // Insomnia's research over `discharged` patients: with its room built and its first trait researched
    // (AdvanceInsomnia) over ten; done at once over none, which makes it available in the open mode.
    void ResearchInsomnia(int discharged = 10) {
        for (ProfileInfo& row : profiles->RemoteProfiles()) {
            if (row.Id() == Profile("Insomnia")) row.SetNeedUnitExit(IntRange{0, discharged});
        }
    }
    void AdvanceInsomnia() {
        std::shared_ptr<IProfileResearch> research = availabilities->GetResearch(Profile("Insomnia"));
        ASSERT_TRUE(research);
        research->SetModuleStatus(true);
        int lowest = research->MaxPatientsLimit();
        for (const auto& [trait, step] : research->TraitsResearchSteps()) lowest = std::min(lowest, step);
        research->UpdateUnitProgress(0.3, lowest);
    }
    // A researched mark's tap opens the tooltip, its close button shuts it; the screen's close button then
    // leaves the list on top.
    void TapThroughTheDetail() {
        ProfileModal* detail = Detail();
        ASSERT_TRUE(detail);
        ASSERT_FALSE(detail->TraitMarks().empty());
        TraitUIProgress* mark = detail->TraitMarks().front();
        ASSERT_TRUE(mark->TraitButton());
        engine::SceneObject* tooltip = detail->Object().Find("Panel/Tooltip");
        ASSERT_TRUE(tooltip);
        EXPECT_FALSE(tooltip->ActiveSelf());
        TapObject(mark->TraitButton()->Object());
        EXPECT_TRUE(tooltip->ActiveSelf()) << "a researched mark's tap shows its tooltip";
        engine::SceneObject* close = tooltip->Find("Close");
        ASSERT_TRUE(close);
        TapObject(*close);
        EXPECT_FALSE(tooltip->ActiveSelf());
        TapObject(detail->CloseButton()->Object());
        frames.RunFor(0.5);
        EXPECT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Profiles(1)"}));
    }
    void CloseTheList() {
        TapObject(List()->CloseButton()->Object());
        frames.RunFor(0.5);
        EXPECT_EQ(Names(), std::vector<std::string>{"HUD(0)"});
    }
};

class GroupedProfileScreensDriverTest : public ProfileScreensDriverTest {
protected:
    GroupedProfileScreensDriverTest() : ProfileScreensDriverTest(1) {}
};

// Flat: the HUD's button opens the list of plain cards; a card's tap opens its profile's screen.
TEST_F(ProfileScreensDriverTest, TheFlatListOpensAProfileFromItsCardAndClosesBackToTheHud) {
    ResearchInsomnia();
    Start();
    AdvanceInsomnia();
    ASSERT_TRUE(Tap("Profiles"));
    frames.Frames(2);
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Profiles(1)"})) << Errors();
    ProfilesModal* list = List();
    ASSERT_TRUE(list && list->IsBuilt());
    EXPECT_TRUE(list->Object().Find("Panel/Flat")->ActiveSelf());
    EXPECT_FALSE(list->Object().Find("Panel/Grouped")->ActiveSelf());
    EXPECT_TRUE(list->Groups().empty());
    ASSERT_EQ(list->Cards().size(), 3u);
    for (engine::SceneObject* card : list->Cards())
        EXPECT_TRUE(card->GetComponent<SimpleProfileAvailabilityUI>()) << card->Name();

    engine::SceneObject* insomnia = Card("Insomnia");
    ASSERT_TRUE(insomnia);
    TapObject(*insomnia);
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Profiles(1)", "Profile(2)"})) << Errors();
    EXPECT_EQ(Detail()->profileLabel.Get()->Get()->ID(), Profile("Insomnia")->ToLocalizationId());
    TapThroughTheDetail();
    CloseTheList();
    EXPECT_EQ(Errors(), "");
}

// Grouped: the list shows a group per location that brings new profiles; tapping an available card's own
// button owns the profile and turns the card over; the HUD's progress row opens a profile over the list.
TEST_F(GroupedProfileScreensDriverTest, TheGroupedListOwnsByTheCardsButtonAndTheRowOpensAProfile) {
    ResearchInsomnia(0);
    Start();
    ASSERT_TRUE(Tap("Profiles"));
    frames.Frames(5);
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Profiles(1)"})) << Errors();
    ProfilesModal* list = List();
    ASSERT_TRUE(list && list->IsBuilt());
    EXPECT_FALSE(list->Object().Find("Panel/Flat")->ActiveSelf());
    EXPECT_TRUE(list->Object().Find("Panel/Grouped")->ActiveSelf());
    EXPECT_EQ(list->Groups().size(), 2u) << "the first clinic's pair, then Melancholy";

    engine::SceneObject* insomnia = Card("Insomnia");
    ASSERT_TRUE(insomnia);
    auto* card = insomnia->GetComponent<ProfileAvailabilityUIWithAnimation>();
    ASSERT_TRUE(card && card->OwnButton());
    EXPECT_FALSE(profilesSlot.IsOwned(*Profile("Insomnia")));
    TapObject(card->OwnButton()->Object());
    EXPECT_TRUE(profilesSlot.IsOwned(*Profile("Insomnia"))) << Errors();
    EXPECT_FALSE(card->OwnButton()->Get()->IsEnabled()) << "an owned card's button is off";
    ProfileCardUI* face = card->card.Get();
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->IsPresented());
    EXPECT_TRUE(face->IsFlipping()) << "owned while shown: the card turns over";
    frames.RunFor(0.5);
    CloseTheList();

    // The row beside the HUD's button: Insomnia's indicator opens the list with its profile on top.
    ProfileProgressIndicator* row = nullptr;
    for (ProfileProgressIndicator* indicator : world.FindComponents<ProfileProgressIndicator>(false))
        if (indicator->Profile() && indicator->Profile()->Id() == Profile("Insomnia")) row = indicator;
    ASSERT_TRUE(row) << "the first clinic brings Insomnia first";
    TapObject(row->Object());
    frames.Frames(2);
    ASSERT_EQ(Names(), (std::vector<std::string>{"HUD(0)", "Profiles(1)", "Profile(2)"})) << Errors();
    TapThroughTheDetail();
    CloseTheList();
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace bw
