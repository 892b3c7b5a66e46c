// The new building and new talent pop-ups over the first clinic's scene: what their offers collect, and the
// pop-ups shown with what the offers hand over, tapped as the player would.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "data/economy/ImpressionInfo.h"
#include "framework/localization/Localizator.h"
#include "ui/clinic/events/NewBuildingPopupModal.h"
#include "ui/clinic/events/NewBuildingUI.h"
#include "ui/clinic/events/NewTalentModal.h"
#include "ui/clinic/events/PopupsFixture.h"
#include "ui/clinic/events/ResearchedTalentsUI.h"

using namespace bw;

namespace {

using PopupsTest = test::PopupsFixture;

// A kind's remote key lets its rooms count when it is missing or blank, or holds an integer above 0.
TEST_F(PopupsTest, ARoomKindsRemoteKeyPassesOnlyAboveZero) {
    RemoteBalanceKeysInfo values({{"zero", "0"},
                                  {"one", "1"},
                                  {"five_percent", "5%"},
                                  {"many", "500%"},
                                  {"text", "yes"},
                                  {"empty", ""}});
    struct Case {
        const char* key;
        bool passes;
    };
    const Case cases[] = {{"", true},      {"  ", true},    {"absent", true},
                          {"zero", false}, {"one", true},   {"five_percent", false},
                          {"many", true},  {"text", false}, {"empty", false}};
    for (const Case& c : cases) {
        RemoteBalanceActiveModuleInfo info;
        info.key = c.key;
        EXPECT_EQ(info.TryPassed(values), c.passes) << "'" << c.key << "'";
    }
}

// Two congratulated rooms built before the player is idle come in one pop-up, one after the other, with
// the HUD hidden; a kind whose key holds 0 is left out. The pop-up closes after the second and leaves the
// camera on it.
TEST_F(PopupsTest, RoomsBuiltTogetherShowInOnePopupThatEndsOnTheLastRoom) {
    auto& offer = Offer<NewBuildingUI>();
    const ModuleId* kitchen = Module("Kitchen").Id();
    offer.activeModuleInfos.push_back({kitchen, "kitchen_popup"});
    Own("Kitchen");
    offer.activeModuleInfos.clear();
    Own("Laundry");
    Own("Pharmacy");
    ASSERT_EQ(offer.WaitingCount(), 2u) << "the kitchen's key holds 0";
    const OfferInfo* info = nullptr;
    EXPECT_TRUE(offer.TryGet(info));

    auto* popup = Show<NewBuildingPopupModal>(offer.GetData());
    ASSERT_NE(popup, nullptr) << Errors();
    EXPECT_FALSE(offer.TryGet(info)) << "handed over";
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(Read(*popup, "Panel/Name"), "Laundry");
    EXPECT_TRUE(Camera().HasTarget(Module("Laundry").Object()));
    ASSERT_TRUE(Tap("Next"));
    EXPECT_EQ(Read(*popup, "Panel/Name"), "Pharmacy");
    EXPECT_TRUE(Camera().HasTarget(Module("Pharmacy").Object()));
    ASSERT_TRUE(Tap("Next"));
    frames.RunFor(3, 0.05);
    EXPECT_EQ(Top<NewBuildingPopupModal>(), nullptr);
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(Camera().PreviousStates().empty());
    const glm::vec3 room = Module("Pharmacy").Object().GetTransform().Position();
    EXPECT_LT(glm::distance(Camera().Position(), room), 0.5f) << "on the last room";
    EXPECT_EQ(Errors(), "");
}

// The pipeline opens the pop-up once the player has been idle, and records its show when it closes.
TEST_F(PopupsTest, NewRoomsPopUpOnceThePlayerIsIdle) {
    Own("Laundry");
    frames.RunFor(40, 0.1);
    ASSERT_NE(Top<NewBuildingPopupModal>(), nullptr) << Errors();
    EXPECT_EQ(Read(*Top<NewBuildingPopupModal>(), "Panel/Name"), "Laundry");
    ASSERT_TRUE(Tap("Next"));
    frames.RunFor(1, 0.1);
    EXPECT_EQ(Top<NewBuildingPopupModal>(), nullptr);
    ImpressionInfo* shown = nullptr;
    ASSERT_TRUE(offersSlot.TryGetImpressionInfo(NewBuildingUI::Name, shown));
    EXPECT_EQ(shown->TotalImpressionCount(), 1);
    EXPECT_EQ(Errors(), "");
}

// "talents_mode" at 0 or below switches the talent offer off; absent, 1 or unreadable leave it on.
TEST_F(PopupsTest, TheTalentsModeSwitchesTheTalentOffer) {
    auto& offer = Offer<ResearchedTalentsUI>();
    KeyInfo* mode = nullptr;
    ASSERT_TRUE(keys.TryGet("talents_mode", mode));
    struct Case {
        const char* key;
        const char* value;
        bool listens;
    };
    const Case cases[] = {{"talents_mode", "1", true},
                          {"talents_mode", "0", false},
                          {"talents_mode", "-2", false},
                          {"talents_mode", "off", true},
                          {"no_such_key", "0", true}};
    for (const Case& c : cases) {
        mode->UpdateValue(c.value);
        offer.TalentsMode = c.key;
        offer.Init();
        EXPECT_EQ(offer.IsListening(), c.listens) << c.key << " " << c.value;
    }
}

// Two finished talents wait in their order, one per pop-up; the pop-up hides the HUD, names the talent and
// shows its continue button once the room's new level has popped in. A pop-up still open when the scene
// goes leaves the camera, gone before it, alone.
TEST_F(PopupsTest, EachFinishedTalentHasItsOwnPopup) {
    auto& offer = Offer<ResearchedTalentsUI>();
    ResearchesController& researches = Ui().Resolve<ResearchesController>();
    researches.OnResearchFinished().Raise(Talent("Empathy"));
    researches.OnResearchFinished().Raise(Talent("Mindfulness"));
    ASSERT_EQ(offer.WaitingCount(), 2u);
    const OfferInfo* info = nullptr;
    EXPECT_TRUE(offer.TryGet(info));

    auto* popup = Show<NewTalentModal>(offer.GetData());
    ASSERT_NE(popup, nullptr) << Errors();
    EXPECT_EQ(offer.WaitingCount(), 1u) << "the second waits for its own show";
    EXPECT_TRUE(offer.TryGet(info));
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(Read(*popup, "Panel/Name"), Localizator::Get("research_empathy"));
    EXPECT_FALSE(popup->button.Get()->ActiveSelf()) << "until the room has grown";
    EXPECT_TRUE(Camera().HasTarget(Module("Psychotherapy").Object()));
    frames.RunFor(3, 0.05);
    ASSERT_TRUE(popup->button.Get()->ActiveSelf()) << Errors();
    ASSERT_TRUE(Tap("Continue"));
    frames.RunFor(1, 0.05);
    EXPECT_EQ(Top<NewTalentModal>(), nullptr);
    EXPECT_TRUE(HudShown());

    // The second stays open as the scene unloads, its camera going first.
    ASSERT_NE(Show<NewTalentModal>(offer.GetData()), nullptr);
    EXPECT_EQ(offer.WaitingCount(), 0u);
    EXPECT_EQ(Read(*Top<NewTalentModal>(), "Panel/Name"), Localizator::Get("research_mindfulness"));
    EXPECT_EQ(Errors(), "");
}

// A talent of a module the scene lacks shows its continue button at once and leaves the camera where it is.
TEST_F(PopupsTest, ATalentWithoutItsModuleShowsTheButtonAtOnce) {
    const TalentResearchInfo& empathy = Talent("Empathy");
    const ModuleId* sector = nullptr;
    ASSERT_TRUE(ModuleIds::TryGet("Sector", sector));
    const TalentResearchInfo elsewhere(empathy.Id(), empathy.Group(), sector, empathy.Grades(), {});
    Ui().Resolve<ResearchesController>().OnResearchFinished().Raise(elsewhere);
    auto* popup = Show<NewTalentModal>(Offer<ResearchedTalentsUI>().GetData());
    ASSERT_NE(popup, nullptr) << Errors();
    EXPECT_FALSE(HudShown());
    EXPECT_TRUE(popup->button.Get()->ActiveSelf());
    EXPECT_TRUE(Camera().PreviousStates().empty()) << "no move";
    ASSERT_TRUE(Tap("Continue"));
    frames.RunFor(1, 0.05);
    EXPECT_EQ(Top<NewTalentModal>(), nullptr);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
