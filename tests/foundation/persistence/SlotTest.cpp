/*
 * Exercises slots, the factory that creates them and the state that holds them, with no files and
 * no running loop. A shared fixture registers the two test kinds and captures the log, so a test
 * can check both a result and the message that goes with it. The tests build up from the dirty
 * bits of a single slot, through creation by kind and name, to a state that creates slots on
 * demand and replaces them from JSON text.
 */
#include "foundation/persistence/Slot.h"

#include <gtest/gtest.h>

#include "engine/log/ScopedCapture.h"
#include "foundation/persistence/State.h"
#include "foundation/persistence/TestSlots.h"

using namespace bw;
using namespace bw::test;
using engine::LogLevel;

namespace {

// Inputs for the kind name rule: "Slot" is dropped at both ends, so SlotMachineSlot gives
// "Machine", while Plain has nothing to drop and stays whole.
class SlotMachineSlot final : public Slot {};
class Plain final : public Slot {};

struct SlotFixture : testing::Test {
    SlotFixture() { RegisterTestKinds(factory); }
    // The version the state compares with the "#" of a text: 2 is accepted below, 6 is refused.
    SlotsFactory factory{5};
    JsonSlotSerializer serializer{SecurityText, FixtureIv()};
    engine::ScopedCapture log;
};

bool AnyDirty(const Slot& slot) {
    for (int i = 0; i < Slot::DirtyBitCount; ++i)
        if (slot.IsDirty(i)) return true;
    return false;
}

TEST_F(SlotFixture, ReactiveChangesMarkEveryTargetPlainChangesNothing) {
    auto slot = factory.Create("Profile", "");
    auto& profile = static_cast<ProfileSlot&>(*slot);
    EXPECT_FALSE(AnyDirty(profile));
    // A plain int32_t has nothing that could report the assignment. Code that changes such a
    // member must call SetDirty itself, or the new value waits until something else marks the
    // slot.
    profile.visits = 3;
    EXPECT_FALSE(AnyDirty(profile));
    for (auto change : std::vector<std::function<void()>>{
             [&] { profile.startVersion.SetValue("2"); },
             [&] { profile.owned.Add(std::make_shared<ReactiveValue<std::string>>("x")); },
             [&] { profile.money.Add("Soft", std::make_shared<ReactiveValue<double>>(1)); },
             [&] { profile.unsaved.SetValue(9); },
         }) {
        // Every bit is cleared before each change, so that a bit left by the previous change
        // cannot satisfy the check.
        for (int i = 0; i < Slot::DirtyBitCount; ++i) profile.UnsetDirty(i);
        change();
        for (int i = 0; i < Slot::DirtyBitCount; ++i) EXPECT_TRUE(profile.IsDirty(i)) << i;
    }
    // Reinit twice connects each member once: the listener count of a member stays one.
    profile.Reinit();
    profile.Reinit();
    int calls = 0;
    profile.startVersion.OnChanged().AddListener(
        Listener<const std::string&>([&](const std::string&) { ++calls; }));
    profile.UnsetDirty(0);
    profile.startVersion.SetValue("3");
    EXPECT_TRUE(profile.IsDirty(0));
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(profile.SetDirty(8), std::out_of_range);
    EXPECT_THROW(profile.IsDirty(-1), std::out_of_range);
}

TEST_F(SlotFixture, FactoryNamesAndCreates) {
    EXPECT_EQ(SlotsFactory::KindName<SlotMachineSlot>(), "Machine");
    EXPECT_EQ(SlotsFactory::KindName<Plain>(), "Plain");
    // A name of blanks counts as no name: the unique creator runs and the slot is called after its
    // kind. The kind itself is found with or without its "Slot" ending.
    auto unique = factory.Create("ProfileSlot", " ");
    ASSERT_TRUE(unique);
    EXPECT_EQ(unique->Name(), "Profile");
    auto named = factory.Create("Place", "ward");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Name(), "ward");
    EXPECT_FALSE(factory.Create("Place", ""));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Place is not registered as unique Slot in SlotsFactory"));
    EXPECT_THROW(
        factory.Register<PlaceSlot>([](const std::string&) { return std::make_unique<PlaceSlot>(); }),
        std::invalid_argument);
    // 22 is the length of the expected prefix: 11 for the class, 1 for the colon, 7 for the name
    // and 3 for "={#".
    EXPECT_EQ(unique->ToString().substr(0, 22), "ProfileSlot:Profile={#");
}

TEST_F(SlotFixture, StateCreatesSlotsOnDemand) {
    State state(factory, serializer);
    ASSERT_EQ(state.Slots().size(), 1u);
    EXPECT_EQ(state.Slots()[0].first, "Profile");
    Slot* ward = state.Get("Place", "ward");
    ASSERT_NE(ward, nullptr);
    EXPECT_EQ(state.Get<PlaceSlot>("ward"), ward);
    EXPECT_EQ(state.Get<ProfileSlot>("ward"), nullptr);  // one key space for every named kind
    EXPECT_EQ(state.Get<ProfileSlot>("  "), state.Get<ProfileSlot>());
    EXPECT_EQ(state.Get("Unknown", ""), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Slot (Unknown)Unknown cannot be created"));
    EXPECT_EQ(state.Version(), 0);
}

TEST_F(SlotFixture, AFailedReadLeavesTheHeldSlotAsItWas) {
    State state(factory, serializer);
    auto* before = state.Get<ProfileSlot>();
    // "startVersion" is read before "visits" fails.
    EXPECT_THROW(
        state.Deserialize("Profile", "Profile", R"({"#": 0, "startVersion": "9", "visits": "x"})", true),
        std::exception);
    // The same pointer shows that the failed read did not swap the slot.
    EXPECT_EQ(state.Get<ProfileSlot>(), before);
    EXPECT_EQ(before->startVersion.Value(), "");

    state.Deserialize("Profile", "Profile", R"({"#": 0, "startVersion": "9", "owned": ["home", "ward"]})",
                      true);
    auto* after = state.Get<ProfileSlot>();
    EXPECT_EQ(after->startVersion.Value(), "9");
    // The constructor seeds "home" and the text lists "home" and "ward". Two entries mean that the
    // list was replaced; appending to the seed would give three.
    EXPECT_EQ(after->owned.Count(), 2);

    // The last argument decides how an unknown kind is met: true throws, false logs an error and
    // goes on.
    EXPECT_THROW(state.Deserialize("Nothing", "x", "{}", true), std::runtime_error);
    state.Deserialize("Nothing", "x", "{}", false);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Slot (Nothing)x cannot be deserialized"));
    EXPECT_EQ(state.Slots().size(), 1u);
    state.Deserialize("Place", "ward", R"({"#": 2, "level": 4})", true);
    EXPECT_EQ(state.Get<PlaceSlot>("ward")->level.Value(), 4);
    EXPECT_EQ(state.Version(), 0);
    // A version beyond the build's is refused as a damaged file is, and the slot read before stays.
    EXPECT_THROW(state.Deserialize("Place", "ward", R"({"#": 6, "level": 5})", true), std::runtime_error);
    EXPECT_EQ(state.Get<PlaceSlot>("ward")->level.Value(), 4);
}

}  // namespace
