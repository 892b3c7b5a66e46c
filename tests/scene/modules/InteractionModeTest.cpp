#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/modules/InteractionMode.h"

namespace bw {
namespace {

using Slot = InteractionModeRules::Slot;

// "." free, "t" taken, "A" taken and active.
std::vector<Slot> Slots(const std::string& text) {
    std::vector<Slot> slots;
    for (char c : text) slots.push_back({c != '.', c == 'A'});
    return slots;
}

struct ModeCase {
    InteractionMode mode;
    const char* slots;
    bool progressing;
    bool waiting;
};

class ModeRules : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeRules, TellProgressAndWaiting) {
    const auto slots = Slots(GetParam().slots);
    EXPECT_EQ(InteractionModeRules::IsProgressing(GetParam().mode, slots), GetParam().progressing);
    EXPECT_EQ(InteractionModeRules::IsWaitingCompanion(GetParam().mode, slots), GetParam().waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModeRules,
    testing::Values(
        // Collective with three places: the third active user starts progress.
        ModeCase{InteractionMode::Collective, "AA.", false, true},
        ModeCase{InteractionMode::Collective, "AAA", true, false},
        ModeCase{InteractionMode::Collective, "AAt", false, false},
        ModeCase{InteractionMode::Collective, "...", false, false},
        // Solo: one active user is enough and nobody ever waits.
        ModeCase{InteractionMode::Solo, "t.A", true, false},
        ModeCase{InteractionMode::Solo, "tt.", false, false},
        // FirstServesOther: the patient alone waits, the doctor alone waits, both active progress.
        ModeCase{InteractionMode::FirstServesOther, ".A", false, true},
        ModeCase{InteractionMode::FirstServesOther, "A.", false, true},
        ModeCase{InteractionMode::FirstServesOther, "AA", true, false},
        ModeCase{InteractionMode::FirstServesOther, "tA", false, false},
        ModeCase{InteractionMode::FirstServesOther, "", false, false},
        ModeCase{InteractionMode::FirstServesOther, "..", false, false},
        // OddServesEven: a half-taken pair waits; a complete active pair progresses whatever the other holds.
        ModeCase{InteractionMode::OddServesEven, "t...", false, true},
        ModeCase{InteractionMode::OddServesEven, "AAt.", true, true},
        ModeCase{InteractionMode::OddServesEven, "AtAA", true, false},
        ModeCase{InteractionMode::OddServesEven, "AAAt", true, false},
        ModeCase{InteractionMode::OddServesEven, "tt", false, false},
        // A fifth place has no partner: it never makes the module wait or progress.
        ModeCase{InteractionMode::OddServesEven, "....A", false, false},
        ModeCase{InteractionMode::OddServesEven, "tt..A", false, false}));

TEST(ModeRules, AModeOutsideTheEnumerationHasNoRule) {
    const auto slots = Slots("AA");
    EXPECT_EQ(InteractionModeRules::IsProgressing(static_cast<InteractionMode>(9), slots), std::nullopt);
    EXPECT_EQ(InteractionModeRules::IsWaitingCompanion(static_cast<InteractionMode>(9), slots), std::nullopt);
}

}  // namespace
}  // namespace bw
