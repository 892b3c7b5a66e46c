/*
 * Checks that sick patients are sent to the infirmary and taken out of it as their needs change,
 * and that this survives a restart. Each test calls Start(), which opens the town and then builds
 * the controller on its tree and necessities. Setting a need is enough to move a patient, with no
 * tick between. Restart() shuts everything down and reopens from a serialized slot, so pointers to
 * units taken earlier are dead after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/modules/InfirmaryInfo.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"
#include "logic/supplies/NeedsFixture.h"
#include "logic/units/InfirmaryController.h"

namespace bw {
namespace {

// Recovery stands for sickness (critical at 20, fatal at 5); the two lamps are the infirmary.
class InfirmaryControllerTest : public test::NeedsFixture {
protected:
    void AddModules() override {
        // Open() registers the modules, so withInfirmary has to be set before Start().
        if (!withInfirmary) return;
        lamps[0] = &Add("Lamp", 0);
        lamps[1] = &Add("Lamp", 1);
    }
    void Start() {
        Open();
        infirmary = std::make_unique<InfirmaryController>(info, *tree, *necessities);
        infirmary->Start();
    }
    void Stop() { infirmary.reset(); }
    // Compares the module's id and not its index, so either lamp counts.
    bool InInfirmary(const UnitController& unit) const {
        return unit.State().HasModule() && unit.State().Module().Id() == Module("Lamp");
    }
    // A restart from what the location slot holds on disk.
    void Restart() {
        Stop();
        // The controller goes before the town it was built on, and the slot is written after both.
        // It is then replaced by an empty one, so nothing can reach the new town except through
        // the file.
        Close();
        std::string file;
        serializer.Serialize(*saved, file, false);
        saved = std::make_unique<LocationSlot>();
        serializer.Deserialize(file, *saved, true);
        Start();
    }

    InfirmaryInfo info{Param("Recovery"), Module("Lamp")};
    bool withInfirmary = true;
    ModuleController* lamps[2] = {};
    std::unique_ptr<InfirmaryController> infirmary;
    JsonSlotSerializer serializer{"infirmary-test-security",
                                  SlotCipher::ParseBlock("00112233445566778899aabbccddeeff"),
                                  engine::TypeRegistry::Shared()};
};

TEST_F(InfirmaryControllerTest, ASickPatientGoesInAndAFatalNeedTakesItOutUntilItIsOnlyCriticalAgain) {
    Start();
    UnitController& sick = Patient();
    UnitController& busy = Patient();
    // Occupied before its need falls, so that the same value of 20 sends one patient in and leaves
    // the other alone.
    busy.State().SetModule(rooms[0]->Descriptor(), engine::DateTime());
    Need(sick, "Recovery").SetValue(20);
    Need(busy, "Recovery").SetValue(20);
    EXPECT_TRUE(InInfirmary(sick)) << "exactly at the critical value";
    EXPECT_TRUE(infirmary->IsCritical(sick));
    EXPECT_EQ(busy.State().Module(), rooms[0]->Descriptor()) << "a unit with a module stays where it is";

    // Recovery is still at 20 here, so it is the fatal Hunger alone that empties the bed.
    Need(sick, "Hunger").SetValue(10);
    EXPECT_FALSE(sick.State().HasModule()) << "another need turned fatal";
    Need(sick, "Hunger").SetValue(50);
    // 4 lies below the fatal 5, so the patient stays out; 15 lies between 5 and 20 and brings it
    // back in. Where it is between the two calls before this one is left unchecked.
    Need(sick, "Recovery").SetValue(4);
    EXPECT_FALSE(sick.State().HasModule());
    Need(sick, "Recovery").SetValue(15);
    EXPECT_TRUE(InInfirmary(sick)) << "out of the fatal band, still critical";
}

TEST_F(InfirmaryControllerTest, ARestartResumesAssignmentsAndNeedsAndARestoredPatientIsSickEnough) {
    Start();
    // Beds for the two, so that both are restored (the ward brings its initial patients too).
    rooms[0]->Upgrade();
    rooms[0]->FinishUpgrade();
    UnitController& sick = Patient();
    UnitController& well = Patient();
    Need(sick, "Recovery").SetValue(20);
    Need(well, "Hunger").SetValue(77);
    Need(well, "Recovery").SetValue(88);
    ASSERT_TRUE(InInfirmary(sick));
    // A copy, like the names below: the units are destroyed by Restart(), and the restored ones
    // are found again by name.
    const ModuleDescriptor bed = sick.State().Module();
    intents->Wish(well, Intent("Walk"));
    const std::string sickName = sick.SourceId();
    const std::string wellName = well.SourceId();
    Restart();
    UnitController* restored = nullptr;
    UnitController* other = nullptr;
    for (UnitController* unit : units->Get(test::UnitNamed("Patient"))) {
        if (unit->SourceId() == sickName) restored = unit;
        if (unit->SourceId() == wellName) other = unit;
    }
    ASSERT_TRUE(restored && other);
    EXPECT_EQ(restored->State().Module(), bed);
    const double sickness = Need(*restored, "Recovery").Value();
    // A sick patient's need may come back changed, but only within 20 * 0.618034 = 12.36 to 20.
    // That keeps it critical and clear of the fatal 5, while the healthy values 77 and 88 return
    // exactly.
    EXPECT_GE(sickness, 20 * 0.618034 - 1e-4);
    EXPECT_LE(sickness, 20.0);
    EXPECT_DOUBLE_EQ(Need(*other, "Hunger").Value(), 77);
    EXPECT_DOUBLE_EQ(Need(*other, "Recovery").Value(), 88);
    EXPECT_FALSE(intents->Has(*other, Intent("Walk"))) << "intents are not saved";
    // The one unit is the sick patient; the other patients restored with it are not critical.
    EXPECT_EQ(necessities->GetCriticalUnits(Param("Recovery")).size(), 1u) << "rebuilt from the thresholds";
}

TEST_F(InfirmaryControllerTest, ALocationWithoutInfirmarySendsNobody) {
    withInfirmary = false;
    Start();
    UnitController& sick = Patient();
    // 10 lies in the band that would send a patient in if there were an infirmary.
    Need(sick, "Recovery").SetValue(10);
    EXPECT_FALSE(sick.State().HasModule());
    EXPECT_TRUE(infirmary->InfirmaryModules().empty());
}

}  // namespace
}  // namespace bw
