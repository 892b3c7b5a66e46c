/*
 * Checks module controllers inside a town's tree: how levels, timed upgrades and effects move
 * between a module, its parents and the saved slot. Modules are registered through Add, then Init
 * runs the second phase where a test needs initial grades applied. Upgrades change levels, levels
 * apply grades, and grades act on params held further up, mostly read here at the root. Restart
 * tests drop the tree and build another over the saved slot, after which references into the old
 * tree must not be used.
 */
#include "logic/modules/ModuleController.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "data/modules/RemoteEnabledModulesInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"
#include "logic/modules/ModulesTreeFixture.h"

namespace bw {
namespace {

class ModuleControllerTest : public test::ModulesTreeFixture {
protected:
    // Holding UpgradeDuration is what makes the room's upgrades take time; a module without that
    // param changes level at once.
    ModuleController& Room() { return Add("Room", 0, nullptr, {Param("UpgradeDuration")}); }
    void Init() {
        // The root comes first, then the modules in registry order. Null entries are skipped
        // because the registry keeps empty places for indexes not registered yet.
        tree->RootModule().PostInit({});
        for (ModuleController* module : tree->Modules()) {
            if (module) module->PostInit({});
        }
    }
};

TEST_F(ModuleControllerTest, APricedModuleStartsUnbuiltAndAFreeOneBuilt) {
    ModuleController& room = Room();
    ModuleController& freeBed = Add("Bed", 1, &room);
    Init();
    EXPECT_EQ(room.LevelValue(), 0);
    EXPECT_FALSE(room.IsOwned());
    EXPECT_EQ(freeBed.LevelValue(), 1);
    // Its own level is 1, but being owned also needs a built parent, and the room is still at 0.
    EXPECT_FALSE(freeBed.IsOwned()) << "its parent is not built";
    EXPECT_TRUE(tree->RootModule().IsOwned());
    // The root's first grade holds its before effects at level 0.
    EXPECT_DOUBLE_EQ(RootParam("BedsCapacity").Value(), 10);
}

TEST_F(ModuleControllerTest, ATimedUpgradeIsSavedAppliesItsGradeWhenItEndsAndOwnsTheBuiltSubmodules) {
    ModuleController& room = Room();
    ModuleController& freeBed = Add("Bed", 1, &room);
    Init();
    IParam* duration = nullptr;
    ASSERT_TRUE(room.TryGetUpgradeDuration(duration));
    EXPECT_DOUBLE_EQ(duration->Value(), 30) << "the before effect of grade 1";

    room.Upgrade();
    EXPECT_FLOAT_EQ(room.UpgradeDurationRemain().Value(), 30);
    // The slot holds the same object the controller counts down, so each change is ready to be
    // saved without copying.
    EXPECT_EQ(slot.ModuleUpgradeDurationRemain.Get("Room").get(), &room.UpgradeDurationRemain());
    EXPECT_EQ(room.LevelValue(), 0);
    // The grade costs 50, yet the money stays at 100: Upgrade does not charge, so whoever calls it
    // has to take the price.
    EXPECT_DOUBLE_EQ(Money(), 100) << "grades never pay their price";

    // Reaching zero is what completes the upgrade. The saved countdown is removed and the level
    // rises from 0 to 1 within this call, so the checks below need no frame.
    room.UpgradeDurationRemain().SetValue(0);
    EXPECT_FALSE(slot.ModuleUpgradeDurationRemain.ContainsKey("Room"));
    EXPECT_EQ(room.LevelValue(), 1);
    EXPECT_TRUE(room.IsOwned());
    EXPECT_TRUE(freeBed.IsOwned());
    // The grade adds 2 to the 10 that the root gave at the start.
    EXPECT_DOUBLE_EQ(RootParam("BedsCapacity").Value(), 12);
    EXPECT_DOUBLE_EQ(RootParam("Comfort").Value(), 9) << "the free bed's grade applied with its parent";
    EXPECT_DOUBLE_EQ(duration->Value(), 60) << "the before effect of grade 2 replaces that of grade 1";
    EXPECT_DOUBLE_EQ(slot.ModuleParams.Get("Room")->Get("Level")->Value(), 1);
}

TEST_F(ModuleControllerTest, ARestartContinuesTheSavedCountdownAndKeepsTheSavedLevels) {
    {
        ModuleController& room = Room();
        Init();
        room.Upgrade();
        room.UpgradeDurationRemain().SetValue(12.5f);
    }
    // The old tree is dropped before the new one is built, so two sets of controllers never work
    // on the same slot. The block above keeps its reference from being used after this.
    tree.reset();
    tree = MakeTown(slot);
    ModuleController& room = Room();
    Init();
    EXPECT_FLOAT_EQ(room.UpgradeDurationRemain().Value(), 12.5f);
    EXPECT_TRUE(room.IsUpgrading());
    // Ends the restored countdown early, and the level it reaches is saved, which the second
    // restart relies on.
    room.FinishUpgrade();
    EXPECT_EQ(room.LevelValue(), 1);

    tree.reset();
    tree = MakeTown(slot);
    ModuleController& again = Room();
    Init();
    EXPECT_EQ(again.LevelValue(), 1) << "a saved level replaces the initial one";
    EXPECT_TRUE(again.IsOwned());
    EXPECT_FALSE(again.IsUpgrading());
}

TEST_F(ModuleControllerTest, AProcessKilledMidUpgradeComesBackWithTheRemainOfItsLastSave) {
    JsonSlotSerializer serializer("modules-test-security",
                                  SlotCipher::ParseBlock("00112233445566778899aabbccddeeff"),
                                  engine::TypeRegistry::Shared());
    ModuleController& room = Room();
    Init();
    room.Upgrade();
    room.UpgradeDurationRemain().SetValue(12.5f);
    std::string file;
    serializer.Serialize(slot, file, false);
    // The text was written while the countdown stood at 12.5, so the 5 exists in memory alone and
    // the reloaded slot must know nothing of it.
    room.UpgradeDurationRemain().SetValue(5.0f);  // never saved: the process ends here

    LocationSlot reloaded;
    serializer.Deserialize(file, reloaded, true);
    tree = MakeTown(reloaded);
    ModuleController& restored = Room();
    Init();
    EXPECT_FLOAT_EQ(restored.UpgradeDurationRemain().Value(), 12.5f);
    // The controller takes over the loaded object instead of making its own; otherwise later ticks
    // would not reach the slot.
    EXPECT_EQ(reloaded.ModuleUpgradeDurationRemain.Get("Room").get(), &restored.UpgradeDurationRemain());
    EXPECT_EQ(restored.LevelValue(), 0);
    restored.FinishUpgrade();
    EXPECT_EQ(restored.LevelValue(), 1);
    // The tree belongs to the fixture and would outlive the local slot it works on, so it is
    // dropped here.
    tree.reset();
}

TEST_F(ModuleControllerTest, AModuleSwitchedOffRemotelyLosesItsSavedCountdown) {
    // The countdown is put in the slot before the tree is rebuilt, as if an earlier run had left
    // it. The key value "0" switches the module off, and registering the room then removes the
    // entry.
    slot.ModuleUpgradeDurationRemain.Add("Room", std::make_shared<ReactiveValue<float>>(20.0f));
    RemoteEnabledModulesInfo enabled({{Module("Room"), "room_enabled"}});
    RemoteBalanceKeysInfo keys({KeyInfo("room_enabled", "0")});
    tree.reset();
    tree = MakeTown(slot, &enabled, &keys);
    ModuleController& room = Room();
    EXPECT_FALSE(room.IsUpgrading());
    EXPECT_FALSE(slot.ModuleUpgradeDurationRemain.ContainsKey("Room"));
}

TEST_F(ModuleControllerTest, AModuleSwitchedOnKeepsItsSavedCountdown) {
    slot.ModuleUpgradeDurationRemain.Add("Room", std::make_shared<ReactiveValue<float>>(20.0f));
    RemoteEnabledModulesInfo enabled({{Module("Room"), "room_enabled"}});
    // The same setup as for the switched-off module except for the value "1", so any difference in
    // the result comes from the switch.
    RemoteBalanceKeysInfo keys({KeyInfo("room_enabled", "1")});
    tree.reset();
    tree = MakeTown(slot, &enabled, &keys);
    EXPECT_FLOAT_EQ(Room().UpgradeDurationRemain().Value(), 20.0f);
}

TEST_F(ModuleControllerTest, PersistentParamsSaveTheValueOfSimpleOnesAndTheBaseOfAccumulatedOnes) {
    // Index 0 is saved under the bare id and later ones with the index added: "Room" for the
    // first, "Room_1" for the second. The level must be in the slot before Add, which reads it at
    // registration.
    auto saved = slot.ModuleParams.Get("Room_1", true);
    saved->Add("Level", std::make_shared<ReactiveValue<double>>(2.0));
    ModuleController& savedRoom = Add("Room", 1);
    EXPECT_EQ(savedRoom.LevelValue(), 2);

    ModuleController& bed = Add("Bed", 0, nullptr, {Param("Comfort")});
    auto bedSaved = slot.ModuleParams.Get("Bed");
    ASSERT_TRUE(bedSaved);
    EXPECT_FALSE(bedSaved->ContainsKey("Comfort")) << "no entry before the first change";
    ParamAccumulator* comfort = nullptr;
    ASSERT_TRUE(bed.TryGetParam(Param("Comfort"), comfort));
    comfort->SetBase(3);
    // What other sources add is not saved: the value is 3 + 4 = 7, but the slot keeps the base of
    // 3. Saving 7 would count the patient twice once it is added again.
    comfort->Add("Patient_1", 4);
    EXPECT_DOUBLE_EQ(comfort->Value(), 7);
    EXPECT_DOUBLE_EQ(bedSaved->Get("Comfort")->Value(), 3);
}

TEST_F(ModuleControllerTest, EffectsReachTheNearestHolderAndTheForcedTargets) {
    ModuleController& room = Add("Room", 0, nullptr, {Param("Comfort")});
    ModuleController& bed = Add("Bed", 0, &room, {Param("Comfort")});
    ModuleController& lamp = Add("Lamp", 0, &bed);
    ModuleController& kitchen = Add("Kitchen", 0, nullptr, {Param("Comfort")});
    // The modules passed here are forced targets, reached although they are not parents of the
    // lamp. They come first in the result, followed by the nearest parent holding the param; the
    // room holds it too but lies behind the bed.
    lamp.PostInit({&kitchen});
    std::vector<ModuleController*> holders;
    for (const auto& [param, holder] : lamp.FindEffectedParams(Param("Comfort"))) holders.push_back(holder);
    EXPECT_EQ(holders, (std::vector<ModuleController*>{&kitchen, &bed}));
    EXPECT_TRUE(lamp.FindEffectedParams(nullptr).empty());

    // Other sources act on the node's own accumulated params only.
    lamp.AddEffect("Patient_1", ParamEffect(Param("Comfort"), false, 4));
    bed.AddEffect("Patient_1", ParamEffect(Param("Comfort"), false, 4));
    room.AddEffect("Patient_1", ParamEffect(Param("Level"), false, 4));
    bed.AddEffect("Patient_1", ParamEffect(Param("MoneySoft"), false, 4));
    ParamAccumulator* bedComfort = nullptr;
    ASSERT_TRUE(bed.TryGetParam(Param("Comfort"), bedComfort));
    EXPECT_DOUBLE_EQ(bedComfort->Value(), 4);
    EXPECT_EQ(room.LevelValue(), 0);
    EXPECT_DOUBLE_EQ(Money(), 100);
    // An effect is found by its source and param; the amount of 0 given here does not have to
    // match the 4 that was added.
    bed.RemoveEffect("Patient_1", ParamEffect(Param("Comfort"), false, 0));
    EXPECT_DOUBLE_EQ(bedComfort->Value(), 0);

    EXPECT_TRUE(room.Contains(lamp));
    EXPECT_FALSE(lamp.Contains(room));
    ModuleController* found = nullptr;
    // The search starts with the module itself and goes upwards, so a bed finds itself, while the
    // room cannot find the lamp below it.
    EXPECT_TRUE(bed.TryGetParent(Module("Bed"), found));
    EXPECT_EQ(found, &bed);
    EXPECT_TRUE(lamp.TryGetParent(Module("Room"), found));
    EXPECT_EQ(found, &room);
    EXPECT_FALSE(room.TryGetParent(Module("Lamp"), found));
    EXPECT_EQ(tree->RootModule().EnumerateSubmodules(Module("Lamp")),
              (std::vector<ModuleController*>{&lamp}));
    EXPECT_EQ(lamp.ToString(), "ModuleController[Lamp]");
}

TEST_F(ModuleControllerTest, UpgradesWithoutDurationAndCrashes) {
    ModuleController& bed = Add("Bed", 0);
    ModuleController& freeBed = Add("Bed", 1);
    Init();
    EXPECT_EQ(bed.LevelValue(), 0);
    bed.FinishUpgrade();
    EXPECT_EQ(bed.LevelValue(), 0) << "no countdown runs";
    bed.Upgrade();
    EXPECT_EQ(bed.LevelValue(), 1);
    EXPECT_TRUE(bed.IsOwned());
    EXPECT_DOUBLE_EQ(RootParam("Comfort").Value(), 5 + 9);

    // A crash goes to -1, not back to 0, and takes the grade's 5 out of 14, leaving the 9 of the
    // free bed. The next upgrade goes from -1 straight to 1.
    bed.DownUpgrade();
    EXPECT_EQ(bed.LevelValue(), -1);
    EXPECT_FALSE(bed.IsOwned());
    EXPECT_DOUBLE_EQ(RootParam("Comfort").Value(), 9) << "the crash withdraws its grade";
    bed.Upgrade();
    EXPECT_EQ(bed.LevelValue(), 1) << "built again from grade 1";

    // The free bed does not crash: its level stays at 1.
    freeBed.DownUpgrade();
    EXPECT_EQ(freeBed.LevelValue(), 1);
}

TEST_F(ModuleControllerTest, TheNextGradeIsTestedAgainstRangesAndCapacities) {
    ModuleController& room = Room();
    Add("Bed", 0, &room);
    Add("Bed", 1, &room);
    Init();
    std::vector<const ParamId*> fails;
    EXPECT_TRUE(room.CanApplyNextGrade(fails));
    EXPECT_TRUE(fails.empty());

    // Taking 50 from 40 would leave -10, so the grade is refused and the param that stops it is
    // named. The list is filled anew at each call, which lets the test reuse it.
    RootParam("MoneySoft").SetValue(40);
    EXPECT_FALSE(room.CanApplyNextGrade(fails)) << "the price of 50 is not affordable";
    EXPECT_EQ(fails, (std::vector<const ParamId*>{Param("MoneySoft")}));

    // The merged effects of the room's first grade with its built submodules: the free bed only.
    const auto merged = room.GetEffectsSinceGradingAccumulated(1);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].ParamId(), Param("MoneySoft"));
    EXPECT_DOUBLE_EQ(merged[0].Value(), -50);
    EXPECT_EQ(merged[2].ParamId(), Param("Comfort"));
    EXPECT_DOUBLE_EQ(merged[2].Value(), 9);

    RootParam("MoneySoft").SetValue(1000);
    room.Upgrade();
    room.FinishUpgrade();
    room.Upgrade();
    room.FinishUpgrade();
    EXPECT_EQ(room.LevelValue(), 2);
    EXPECT_FALSE(room.IsNextGradeAvailable());
    EXPECT_TRUE(room.CanApplyNextGrade(fails)) << "nothing left to test";
    EXPECT_TRUE(fails.empty());
}

TEST_F(ModuleControllerTest, TwoSubmodulesOnOneParamMergeIntoOneEffect) {
    ModuleController& room = Add("Room", 0);
    ModuleController& first = Add("Bed", 0, &room);
    Add("Bed", 1, &room);
    // Sets the level directly, without Init or an upgrade: the merge reads the current levels of
    // the submodules and not the effects already applied.
    first.Level().SetValue(1);
    const auto merged = room.GetEffectsSinceGradingAccumulated(1);
    const auto comfort =
        std::ranges::find_if(merged, [&](const ParamEffect& e) { return e.ParamId() == Param("Comfort"); });
    ASSERT_NE(comfort, merged.end());
    EXPECT_DOUBLE_EQ(comfort->Value(), 5 + 9);
    // Grades 1 and 2 exist, so the numbers on either side of them give an empty list and not an
    // error.
    EXPECT_TRUE(room.GetEffectsSinceGradingAccumulated(0).empty());
    EXPECT_TRUE(room.GetEffectsSinceGradingAccumulated(3).empty());
}

TEST_F(ModuleControllerTest, AParamWithoutRecordIsRefused) {
    ModuleController& room = Add("Room", 0);
    EXPECT_FALSE(room.TryAddParam(nullptr, 1));
    EXPECT_FALSE(room.TryAddParam(Param("Orphan"), 1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "No info about param 'Orphan'"));
    EXPECT_TRUE(room.TryAddParam(Param("Recovery"), 1));
    EXPECT_FALSE(room.TryAddParam(Param("Recovery"), 1)) << "already held";
    IParam* param = nullptr;
    EXPECT_FALSE(room.TryGetParam(Param("Comfort"), param));
    // A failed lookup leaves null in the output, so callers can test the pointer as well as the
    // result.
    EXPECT_EQ(param, nullptr);
}

TEST_F(ModuleControllerTest, TheRegistryKeepsEachInstanceOnceInItsPlace) {
    // Registering index 3 first makes the list four long with three empty places, so an index is
    // also a position. Code walking the list must expect nulls.
    ModuleController& fourth = Add("Bed", 3);
    const auto& beds = tree->Get(Module("Bed"));
    ASSERT_EQ(beds.size(), 4u);
    ModuleController* found = nullptr;
    for (int32_t index = 0; index < 3; ++index) {
        EXPECT_EQ(beds[static_cast<size_t>(index)], nullptr);
        EXPECT_FALSE(tree->TryGet(ModuleDescriptor(Module("Bed"), index), found)) << index;
    }
    EXPECT_EQ(&Add("Bed", 3), &fourth) << "a second registration gives the first controller";
    EXPECT_TRUE(tree->TryGet(ModuleDescriptor(Module("Bed"), 3), found));
    EXPECT_EQ(found, &fourth);
    EXPECT_FALSE(tree->TryGet(ModuleDescriptor(Module("Bed"), 4), found));
    EXPECT_FALSE(tree->TryGet(ModuleDescriptor(Module("Bed"), -1), found));
    EXPECT_TRUE(tree->Get(nullptr).empty());
    EXPECT_TRUE(tree->Get(Module("Kitchen")).empty());

    Add("Kitchen", 0);  // no row in the table: a placeholder record
    EXPECT_TRUE(log->Contains(engine::LogLevel::Information, "Module Town/Kitchen/0 is not found"));
    // A negative index is refused outright. Moving it to 0 would hand the first place to the wrong
    // instance.
    EXPECT_EQ(tree->Register(ModuleDescriptor(Module("Lamp"), -1), nullptr, {}), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "Module Town/Lamp/-1 is not registered: its index is negative"));
    EXPECT_TRUE(tree->Get(Module("Lamp")).empty()) << "nor does it take the first place";
    Add("Lamp", 0);
    // Fills one of the empty places, so neither the length of the list nor the order of the kinds
    // changes.
    Add("Bed", 1);
    // The kinds in the order they were first registered, whatever their records' places in memory.
    EXPECT_EQ(tree->ModuleIds(),
              (std::vector<const ModuleId*>{Module("Bed"), Module("Kitchen"), Module("Lamp")}));
    const std::vector<ModuleController*> all = tree->Modules();
    // Four places for beds, two of them still empty, plus one kitchen and one lamp make 6. The
    // kinds follow each other in full, so the kitchen starts at 4.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[3], &fourth);
    EXPECT_EQ(all[4], &Add("Kitchen", 0));
    EXPECT_EQ(all[5], &Add("Lamp", 0));

    bool finished = false;
    auto subscription = tree->OnRegistrationFinished().Subscribe([&] { finished = true; });
    tree->FinishRegistration();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(tree->IsRegistrationFinished());
}

}  // namespace
}  // namespace bw
