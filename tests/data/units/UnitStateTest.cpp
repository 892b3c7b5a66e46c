/*
 * Covers the saved state of units: descriptors that name a unit by kind and index, the state's
 * module and params with the change signals they raise, and the slots that store them. State is
 * changed in memory, written to text by Save, and read back through the same serializer into a new
 * slot. Some checks search the saved text for member names, to show that empty values are not
 * written. The change counts matter as well, since they separate record changes from changes that
 * raise no such signal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/locations/LocationSlot.h"
#include "data/units/UnitDescriptor.h"
#include "data/units/UnitState.h"
#include "data/units/UnitsFixture.h"
#include "data/units/UnitsSlot.h"
#include "engine/reflect/TypeRegistry.h"
#include "foundation/persistence/JsonSlotSerializer.h"
#include "foundation/persistence/SlotCipher.h"

namespace bw {
namespace {

class UnitStateTest : public test::UnitsFixture {
protected:
    // Returns the file as text in which member names can be searched, which the checks for
    // left-out members rely on.
    std::string Save(Slot& slot) {
        std::string file;
        serializer.Serialize(slot, file, false);
        return file;
    }

    // One serializer both writes and reads in these tests, so the two directions share the same
    // settings.
    JsonSlotSerializer serializer{"units-test-security",
                                  SlotCipher::ParseBlock("00112233445566778899aabbccddeeff"),
                                  engine::TypeRegistry::Shared()};
};

TEST_F(UnitStateTest, DescriptorsByKindAndIndex) {
    const UnitId* patient = Unit("Patient");
    EXPECT_EQ(UnitDescriptor(patient, 0).ToString(), "Patient");
    EXPECT_EQ(UnitDescriptor(patient, 1).ToString(), "Patient_1");
    struct Case {
        const char* text;
        const UnitId* id;
        int32_t index;
        bool valid;
    };
    // The id and the index are read separately. "Patient_x" has no number and falls back to index
    // 0, which is valid, while "Patient_-2" keeps its -2 and is not. "Nobody_1" keeps index 1 but
    // has no id, and a blank text gets NoIndex.
    for (const Case& c : std::vector<Case>{{"Patient", patient, 0, true},
                                           {"Patient_3", patient, 3, true},
                                           {"Patient_x", patient, 0, true},
                                           {"Patient_-2", patient, -2, false},
                                           {"Nobody_1", nullptr, 1, false},
                                           {"  ", nullptr, UnitDescriptor::NoIndex, false}}) {
        const UnitDescriptor descriptor(c.text);
        EXPECT_EQ(descriptor.Id(), c.id) << c.text;
        EXPECT_EQ(descriptor.Index(), c.index) << c.text;
        EXPECT_EQ(descriptor.IsValid(), c.valid) << c.text;
        EXPECT_EQ(descriptor.ToString(), c.text) << "the text stays as it was given";
    }
    // "07" and "7" both parse to index 7, so the descriptors are equal although their texts
    // differ. The hash must agree, or equal descriptors would miss each other as keys in an
    // unordered container.
    EXPECT_EQ(UnitDescriptor("Patient_07"), UnitDescriptor("Patient_7")) << "the texts take no part";
    EXPECT_NE(UnitDescriptor("Patient_7"), UnitDescriptor(Unit("Vip"), 7));
    EXPECT_EQ(std::hash<UnitDescriptor>()(UnitDescriptor("Patient_07")),
              std::hash<UnitDescriptor>()(UnitDescriptor(patient, 7)));
}

TEST_F(UnitStateTest, AssignmentsParamsAndTheirRecordChanges) {
    UnitState loaded;
    EXPECT_EQ(loaded.EnterTime.Value(), engine::DateTime::MinValue());
    int recordChanges = 0;
    std::vector<std::string> assignments;
    // The subscriptions are kept in variables so that they last until the end of the test.
    engine::Subscription changes = loaded.OnChanged().Subscribe([&](const UnitState&) { ++recordChanges; });
    engine::Subscription moves =
        loaded.ModuleChanged().Subscribe([&](const ModuleDescriptor& module, const engine::DateTime&) {
            assignments.push_back(module.ToString());
        });

    // Any time other than the default will do here: a default DateTime stands for no expiration,
    // as the saved file in the next test shows.
    const engine::DateTime noon(1, 1, 2, 12, 0, 0);
    loaded.SetModule(ModuleDescriptor(Module("Room"), 1), noon);
    EXPECT_TRUE(loaded.HasModule());
    EXPECT_TRUE(loaded.HasModuleExpiration());
    EXPECT_EQ(loaded.Module(), ModuleDescriptor(Module("Room"), 1));
    // Setting the module it already has does nothing, even with another expiration. The
    // assignments list below therefore holds "Room_1" once.
    loaded.SetModule(ModuleDescriptor(Module("Room"), 1), engine::DateTime());
    EXPECT_EQ(loaded.ModuleExpiration(), noon) << "the same module keeps its old expiration";
    // Leaving a module is reported as an assignment with an empty descriptor, which gives the ""
    // in the list. With the first SetModule that makes two record changes.
    loaded.UnsetModule();
    EXPECT_FALSE(loaded.HasModule());
    EXPECT_FALSE(loaded.HasModuleExpiration());
    EXPECT_EQ(assignments, (std::vector<std::string>{"Room_1", ""}));
    EXPECT_EQ(recordChanges, 2);

    // The second argument is only the starting value for a param that does not exist yet. The
    // later call with 99 returns the same object, still at 40.
    auto hunger = loaded.Get(ParamDescriptor(Param("Hunger")), 40);
    EXPECT_DOUBLE_EQ(hunger->Value(), 40);
    EXPECT_EQ(loaded.Get(ParamDescriptor(Param("Hunger")), 99), hunger) << "created once";
    hunger->SetValue(41);
    loaded.EnterTime.SetValue(noon);
    EXPECT_EQ(recordChanges, 2) << "the enter time and the param values are no record changes";

    // A state built with an enter time is runtime-only, unlike the default-built one above. Its
    // module can be set, but OnChanged stays silent.
    UnitState walking(noon);
    int walkingChanges = 0;
    engine::Subscription walkingWatch =
        walking.OnChanged().Subscribe([&](const UnitState&) { ++walkingChanges; });
    walking.SetModule(ModuleDescriptor(Module("Room"), 0), engine::DateTime());
    EXPECT_EQ(walking.EnterTime.Value(), noon);
    EXPECT_EQ(walkingChanges, 0) << "a runtime-only state's assignment is no record change";
}

TEST_F(UnitStateTest, TheLocationSlotSavesUnitsAndTheGivenKindsAndReadsOlderFiles) {
    LocationSlot slot;
    // Passing true adds the unit when it is missing. The new state has no params, so the first
    // save shows the file without that member.
    auto state = slot.Units.Get("Patient_2", true);
    EXPECT_EQ(Save(slot).find("\"params\""), std::string::npos) << "no params, no member";
    state->Get(ParamDescriptor(Param("Hunger")), 12.5);
    // The default DateTime gives the unit a module without an expiration, and no expiration is
    // written.
    state->SetModule(ModuleDescriptor(Module("Room"), 1), engine::DateTime());
    slot.givenInitialUnits.push_back("Chef");
    const std::string file = Save(slot);
    EXPECT_EQ(file.find("moduleExpiration"), std::string::npos);

    LocationSlot reloaded;
    serializer.Deserialize(file, reloaded, true);
    auto restored = reloaded.Units.Get("Patient_2");
    ASSERT_NE(restored, nullptr);
    EXPECT_DOUBLE_EQ(restored->Get(ParamDescriptor(Param("Hunger")), 0)->Value(), 12.5);
    EXPECT_EQ(restored->module, "Room_1");
    EXPECT_EQ(reloaded.givenInitialUnits, std::vector<std::string>{"Chef"});
    // Hunger was the only param, so removing it leaves an empty map, which is saved like one that
    // never existed.
    restored->Remove(ParamDescriptor(Param("Hunger")));
    EXPECT_EQ(Save(reloaded).find("\"params\""), std::string::npos)
        << "removing the last value drops the map";

    LocationSlot older;
    // Clearing the list makes the slot save a file without that member, just as a file from before
    // the member existed would look. Reading it must leave the list empty and still restore the
    // units.
    slot.givenInitialUnits.clear();
    const std::string olderFile = Save(slot);
    EXPECT_EQ(olderFile.find("givenInitialUnits"), std::string::npos) << "an empty list is left out";
    serializer.Deserialize(olderFile, older, true);
    EXPECT_TRUE(older.givenInitialUnits.empty());
    EXPECT_TRUE(older.Units.ContainsKey("Patient_2"));
}

TEST_F(UnitStateTest, PresentedKindsAreMarkedOnce) {
    UnitsSlot slot;
    // "Gone" matches no unit id. It stays in the stored list without disturbing the checks and is
    // passed over when the names are turned into ids.
    slot.presentedUnits.push_back("Gone");
    EXPECT_FALSE(slot.IsPresented(Unit("Chef")));
    EXPECT_TRUE(slot.SetPresented(Unit("Chef")));
    EXPECT_TRUE(slot.IsDirty(0));
    // The flag is cleared so that the next check shows the second call alone: it returns false and
    // does not make the slot dirty again, so nothing new has to be saved.
    slot.UnsetDirty(0);
    EXPECT_FALSE(slot.SetPresented(Unit("Chef")));
    EXPECT_FALSE(slot.IsDirty(0));
    EXPECT_TRUE(slot.IsPresented(Unit("Chef")));
    EXPECT_EQ(slot.GetPresentedUnitIds(), std::vector<const UnitId*>{Unit("Chef")})
        << "names of no entry are skipped";
}

}  // namespace
}  // namespace bw
