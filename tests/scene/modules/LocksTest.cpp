/*
 * Checks when a module can be bought and what shows it: its vacant sign, its lock sign and whether
 * it takes taps. A lock is a set of reasons, such as an earlier sibling or a locker module not yet
 * owned, and the module opens when the last reason is removed. Tests add the parts first, call
 * Start(), then raise levels or change locks and read the signs and taps. The same rules hold for
 * a module that waits its turn and for one that waits for named lockers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <set>

#include "framework/localization/LocalizeText.h"
#include "logic/modules/ModuleController.h"
#include "scene/ParamsContainer.h"
#include "scene/modules/LockedModule.h"
#include "scene/modules/ModuleInteractionTypes.h"
#include "scene/modules/ModuleLockView.h"
#include "scene/modules/ModuleSceneFixture.h"
#include "scene/modules/ModuleVacantView.h"
#include "scene/modules/UpgradableModule.h"

namespace bw {
namespace {

// Three dining rooms of one kind under the location's root, each to be bought (they build at once), beside a
// ward (Room) without an upgradable part.
class LocksTest : public test::ModuleSceneFixture {
protected:
    // With ownSequential false the module waits for earlier siblings of its kind; with true it is
    // for sale whatever they are.
    UpgradableModule& Upgradable(ModuleView& moduleView, bool ownSequential = false) {
        auto& upgradable = Add<UpgradableModule>(moduleView);
        upgradable.vacantViewTemplate = VacantSign;
        upgradable.isOwnSequential = ownSequential;
        return upgradable;
    }
    // Has to run before Start(). The floors lie at x 10, 15 and 20 and are 4 wide, so they do not
    // overlap. Both lists are filled in step, so one index means the same bed in each.
    void Beds(bool ownSequential) {
        for (int i = 0; i < 3; ++i) {
            beds.push_back(&AddView("Dining" + std::to_string(i), "DinningRoom", nullptr,
                                    {10.0f + 5.0f * static_cast<float>(i), 0, 4, 2}));
            upgradables.push_back(&Upgradable(*beds.back(), ownSequential));
        }
    }
    // Per bed: "vacant" when it shows its sign, "tap" when it takes taps, joined by "+".
    std::vector<std::string> Look() const {
        // A bed for sale reads "vacant+tap", a bought one that can be upgraded reads "-+tap", and
        // one still locked reads "-".
        std::vector<std::string> look;
        for (UpgradableModule* upgradable : upgradables) {
            std::string state = upgradable->VacantView() ? "vacant" : "-";
            if (upgradable->View()->TakesTaps()) state += "+tap";
            look.push_back(state);
        }
        return look;
    }

    ModuleView& ward = AddView("Ward", "Room", nullptr, {0, 0, 10, 10});
    std::vector<ModuleView*> beds;
    std::vector<UpgradableModule*> upgradables;
};

TEST_F(LocksTest, ModulesOfOneKindUnderOneParentAreBoughtInOrderUnlessOwnSequential) {
    Beds(false);
    Start();
    using Look = std::vector<std::string>;
    ASSERT_NE(beds[0]->Module(), nullptr);
    // The alias above hides the member function of the same name, so the call has to go through
    // this.
    EXPECT_EQ(this->Look(), (Look{"vacant+tap", "-", "-"}))
        << "only the first is for sale; level " << beds[0]->Module()->LevelValue();
    ASSERT_TRUE(upgradables[1]->Locking().IsLocked());
    // Lockers() is null when nothing locks the module, so the ASSERT before this line guards the
    // dereference.
    EXPECT_EQ(*upgradables[1]->Locking().Lockers(), std::set<std::string>{UpgradableModule::SiblingReason});
    // The object takes its name from the module kind and its place among the siblings, not from
    // the "Dining1" it was added with.
    EXPECT_EQ(upgradables[1]->Object().Name(), "DinningRoom_1");

    beds[0]->Module()->Upgrade();
    EXPECT_EQ(this->Look(), (Look{"-+tap", "vacant+tap", "-"})) << "the first one bought opens the second";
    EXPECT_FALSE(upgradables[1]->Locking().IsLocked());
    EXPECT_TRUE(upgradables[2]->Locking().IsLocked()) << "the third waits for the second";
    beds[1]->Module()->Upgrade();
    EXPECT_EQ(this->Look(), (Look{"-+tap", "-+tap", "vacant+tap"}));
}

TEST_F(LocksTest, OwnSequentialModulesAreAllForSaleAtOnce) {
    Beds(true);
    Start();
    EXPECT_EQ(Look(), (std::vector<std::string>{"vacant+tap", "vacant+tap", "vacant+tap"}));
    for (UpgradableModule* upgradable : upgradables) EXPECT_FALSE(upgradable->Locking().IsLocked());
}

TEST_F(LocksTest, WhatABuiltModuleTakesTapsForDependsOnWhatCanBeBought) {
    struct Case {
        const char* name;
        int32_t upgrades;
        int32_t level;
        bool taps;
    };
    Beds(true);
    ModuleView& flat = AddView("Flat", "Lamp", nullptr, {0, 0, 0, 0});
    UpgradableModule& flatUpgradable = Upgradable(flat);
    Start();
    // Among these cases, level 0 takes taps with Own and level 1 with Upgrade. The values 3 and 0
    // match neither and give no taps at either level.
    for (const Case& c : {Case{"own, not built", UpgradableModule::Own, 0, true},
                          Case{"own, built", UpgradableModule::Own, 1, false},
                          Case{"upgrade, built", UpgradableModule::Upgrade, 1, true},
                          Case{"neither, not built", 3, 0, false}, Case{"neither, built", 0, 1, false}}) {
        UpgradableModule& upgradable = *upgradables[0];
        // This is a plain field, and from the second case to the third the level stays at 1. The
        // lock added and removed below is what brings the new setting into effect.
        upgradable.upgrades = c.upgrades;
        beds[0]->Module()->Level().SetValue(c.level);
        // The level applied again with the new setting, as every lock change does.
        upgradable.Locking().Add("again");
        // The reason has to go again before the check, because a locked module takes no taps
        // whatever its setting.
        upgradable.Locking().Remove("again");
        EXPECT_EQ(beds[0]->TakesTaps(), c.taps) << c.name;
    }
    EXPECT_FALSE(flat.TakesTaps()) << "an empty floor takes no taps";
    EXPECT_FALSE(flatUpgradable.HasTapTarget());
    EXPECT_TRUE(ward.TakesTaps()) << "a module without an upgradable part keeps its taps";
}

TEST_F(LocksTest, ABuildAtLevelZeroHidesTheSignUntilItEnds) {
    Beds(true);
    // Without this parameter the beds build at once. With a duration of 30, Upgrade() only starts
    // a build, and the level stays at 0 until FinishUpgrade().
    auto& duration = Add<ParamsContainer>(*beds[0]);
    duration.params = {Param("UpgradeDuration")};
    Start();
    ModuleController& bed = *beds[0]->Module();
    ParamOf(bed, "UpgradeDuration").SetValue(30);
    bed.Upgrade();
    EXPECT_EQ(upgradables[0]->VacantView(), nullptr) << "a build pending hides the sign at once";
    // Moves the remaining time from 30 to 10 while the level is still 0. That level alone would
    // call for the sign, so the running build has to keep it hidden.
    bed.UpgradeDurationRemain().SetValue(10);
    EXPECT_EQ(upgradables[0]->VacantView(), nullptr) << "and it does not come back while the build runs";
    bed.FinishUpgrade();
    EXPECT_EQ(bed.LevelValue(), 1);
    EXPECT_EQ(upgradables[0]->VacantView(), nullptr);
}

TEST_F(LocksTest, TheVacantSignNamesTheModuleAndReadsTheRightWayRoundOnAMirroredModule) {
    Beds(true);
    // Mirrored before Start(), so the sign is made under a parent that is already flipped.
    beds[0]->Object().GetTransform().SetLocalScale({-1, 1, 1});
    Start();
    ModuleVacantView* sign = upgradables[0]->VacantView();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->Object().Parent(), &beds[0]->Object());
    EXPECT_EQ(sign->moduleNameLabel->ID(), beds[0]->Module()->Info().LocalizationNameId());
    EXPECT_GT(sign->Object().GetTransform().LossyScale().x, 0) << "the sign is not mirrored";
    // The sign's own -1 times the module's -1 gives a positive world scale, which keeps its text
    // readable.
    EXPECT_EQ(sign->Object().GetTransform().LocalScale().x, -1);
}

TEST_F(LocksTest, AMissingSignTemplateGivesNoSignAndOneLineNamingTheModule) {
    Beds(true);
    upgradables[0]->vacantViewTemplate = "Game/Signs/None";
    Start();
    // Leaving level 0 and coming back asks for the sign a second time. The count of one below
    // shows that the missing template is not logged again.
    beds[0]->Module()->Level().SetValue(-1);
    beds[0]->Module()->Level().SetValue(0);
    EXPECT_EQ(upgradables[0]->VacantView(), nullptr);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "'DinningRoom' is not found"), 1u);
}

TEST_F(LocksTest, ALockReasonThatIsNotThereIsStillToldToTheListeners) {
    Locking locking;
    int added = 0;
    int removed = 0;
    const auto a = locking.OnAdded.Subscribe([&] { ++added; });
    const auto r = locking.OnRemoved.Subscribe([&] { ++removed; });
    locking.Remove("sibling");
    EXPECT_EQ(removed, 0) << "no set yet: nothing happens";
    locking.Add("sibling");
    // The reason is already in the set, so its size stays at 1, but the listeners are told a
    // second time.
    locking.Add("sibling");
    EXPECT_EQ(added, 2);
    EXPECT_EQ(locking.Lockers()->size(), 1u);
    // The set exists now, so removing an unknown reason raises OnRemoved, unlike the first Remove
    // above. The lock itself stays as it was.
    locking.Remove("other");
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(locking.IsLocked());
    // Reasons are not counted, so one Remove undoes both Adds. The emptied set is dropped, and
    // Lockers() is null again.
    locking.Remove("sibling");
    EXPECT_FALSE(locking.IsLocked());
    EXPECT_EQ(locking.Lockers(), nullptr);
}

// A bathroom that waits for two of the three dining rooms: its lock sign lists them and leads the camera to
// them.
TEST_F(LocksTest, AModuleWaitingForTwoLockersListsThemAndOpensWhenBothAreOwned) {
    Beds(true);
    ModuleView& kitchen = AddView("Bath", "Bathroom", nullptr, {30, 0, 4, 4});
    UpgradableModule& upgradable = Upgradable(kitchen);
    auto& locked = Add<LockedModule>(kitchen);
    locked.lockViewTemplate = LockSign;
    // The order matters: the sign leads to the first entry that is still missing. The middle bed
    // is left out and has no say in this lock.
    locked.lockerModules = {beds[0], beds[2]};
    Start();
    ModuleLockView* sign = locked.LockView();
    ASSERT_NE(sign, nullptr);
    frames.Frame();  // the sign's start
    // Reads the first argument of the sign's text, or an empty string when there is none. std::get
    // throws if the argument holds something other than a string.
    const auto needs = [&] {
        const auto& arguments = sign->description->Arguments();
        return arguments.empty() ? std::string() : std::get<std::string>(arguments[0].Get());
    };
    const std::string bed = beds[0]->Module()->Info().LocalizationNameId();
    // Both lockers are of one kind and share one name id, so the same line appears twice instead
    // of being merged.
    EXPECT_EQ(needs(), bed + "\r\n" + bed) << "both lockers, one a line";
    EXPECT_EQ(sign->title->ID(), kitchen.Module()->Info().LocalizationNameId());
    // While the lock holds, the module shows no vacant sign and takes no taps itself; the lock
    // sign takes them instead.
    EXPECT_EQ(upgradable.VacantView(), nullptr);
    EXPECT_FALSE(kitchen.TakesTaps());

    // A tap on the sign leads the camera to the first locker still missing, then lets it go.
    sign->OnTap();
    EXPECT_TRUE(camera->HasTarget(beds[0]->Object()));
    // The camera needs some frames to finish and let go, so the wait is capped at 600 to fail
    // rather than hang.
    ASSERT_TRUE(FramesUntil([&] { return !camera->HasTarget(beds[0]->Object()); }, 600));
    EXPECT_TRUE(camera->PreviousStates().empty()) << "released without going back";

    beds[0]->Module()->Upgrade();
    EXPECT_EQ(needs(), bed);
    // Each missing locker is a reason of its own, named by its descriptor. Buying the first bed
    // removes its entry and leaves the other.
    EXPECT_EQ(*upgradable.Locking().Lockers(),
              std::set<std::string>{beds[2]->Module()->Descriptor().ToString()});
    sign->OnTap();
    EXPECT_TRUE(camera->HasTarget(beds[2]->Object())) << "the first one still missing";

    beds[2]->Module()->Upgrade();
    // With the last reason gone the lock sign is removed, and the module goes up for sale with its
    // vacant sign and taps.
    EXPECT_EQ(locked.LockView(), nullptr);
    EXPECT_FALSE(upgradable.Locking().IsLocked());
    EXPECT_NE(upgradable.VacantView(), nullptr);
    EXPECT_TRUE(kitchen.TakesTaps());
}

}  // namespace
}  // namespace bw
