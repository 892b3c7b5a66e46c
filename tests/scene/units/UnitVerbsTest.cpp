/*
 * Runs a table of verb calls on one patient's body and checks, right after each, which module is
 * in use, how fast the agent goes and whether the line gave out a ticket. A row carries its own
 * setup and verb as functions, and a single test body runs every row. The setup can act on the
 * same patient or let a second one take places first. The test runs no frame between the verb and
 * the checks, so they see what the call itself did and not what a walk or a wait brings later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scene/units/UnitBodiesFixture.h"

namespace bw::test {
namespace {

// The speed comes last and has a default, so a row that leaves the agent at the template's speed
// can end with the module's name.
struct VerbCase {
    const char* name;
    // Before the verb: a second patient, `other`, may take slots or the body be set up.
    std::function<void(UnitBodiesFixture&, UnitView& body, UnitView& other)> setup;
    std::function<bool(UnitBodiesFixture&, UnitView& body)> verb;
    bool started;
    // The module in use right after the verb, by its object's name; none while waiting or for no use.
    const char* inUse;
    // The agent's speed right after the verb (the template's is 4, the speed param is set to 6).
    float speed = 4;
};

class UnitVerbs : public UnitBodiesFixture, public testing::WithParamInterface<VerbCase> {};

// GoogleTest makes this part of the test's own name, so the rows need distinct names of letters,
// digits and underscores.
std::string NameOf(const testing::TestParamInfo<VerbCase>& info) {
    return info.param.name;
}

// An unknown name is a test failure, so a misspelt kind cannot pass for a verb that rightly
// refuses. "Kitchen" goes through here too: its row asks for a known kind of which no module is
// found.
const ModuleId* Kind(const char* name) {
    const ModuleId* id = nullptr;
    EXPECT_TRUE(ModuleIds::TryGet(name, id)) << name;
    return id;
}

void Occupy(UnitBodiesFixture&, UnitView& other, ModuleView* view) {
    ASSERT_TRUE(other.TryUse(*view->Object().GetComponent<UsableModule>()));
}

// The table is built before the scene exists, so the kinds and the fixture's views are looked up
// inside the lambdas, when a row runs.
const VerbCase VerbCases[] = {
    {"UseByKindNearestInTheTree", {}, [](auto&, UnitView& b) { return b.TryUse(Kind("Bed")); }, true, "Bed"},
    {"UseByKindRunning",
     {},
     [](auto&, UnitView& b) { return b.TryUse(Kind("Bed"), MoveSpeed::Run); },
     true,
     "Bed",
     6},
    {"UseByKindWalkingAndStaying",
     {},
     [](auto&, UnitView& b) { return b.TryUse(Kind("Bed"), MoveSpeed::Walk, true); },
     true,
     "Bed",
     4 * UnitView::WalkShare},
    {"UseByKindPickedFastStanding",
     {},
     [](auto&, UnitView& b) { return b.TryUse(Kind("Bed"), Picking::Fast, MoveSpeed::Stay, false); },
     true,
     "Bed",
     UnitView::StaySpeed},
    {"UseByKindPassesATakenModule", [](auto& f, UnitView&, UnitView& o) { Occupy(f, o, f.bed); },
     [](auto&, UnitView& b) { return b.TryUse(Kind("Bed")); }, true, "Bed_1"},
    {"UseByKindNeverAModuleOfAnotherRoom",
     [](auto& f, UnitView&, UnitView& o) {
         // With "Bed" and "Bed_1" both taken, the free "Bed_2" is still there, but below the
         // second room; the verb has to refuse rather than send the patient there.
         Occupy(f, o, f.bed);
         f.Hold(f.farBed, o, 2);
     },
     [](auto&, UnitView& b) { return b.TryUse(Kind("Bed")); }, false, nullptr},
    {"UseOfHomeItself", {}, [](auto&, UnitView& b) { return b.TryUse(Kind("Room")); }, true, "Room"},
    {"UseOfAnUnknownKind", {}, [](auto&, UnitView& b) { return b.TryUse(Kind("Kitchen")); }, false, nullptr},
    {"UseBelowAParent",
     {},
     [](auto& f, UnitView& b) { return b.TryUse(Kind("Bed"), f.secondRoom); },
     true,
     "Bed_2"},
    {"UseBelowAParentWalking",
     {},
     [](auto& f, UnitView& b) { return b.TryUse(Kind("Bed"), f.secondRoom, MoveSpeed::Walk); },
     true,
     "Bed_2",
     4 * UnitView::WalkShare},
    {"UseBelowAParentRunningAndStaying",
     {},
     [](auto& f, UnitView& b) { return b.TryUse(Kind("Bed"), f.secondRoom, MoveSpeed::Run, true); },
     true,
     "Bed_2",
     6},
    {"UseBelowNoParent",
     {},
     [](auto&, UnitView& b) { return b.TryUse(Kind("Bed"), nullptr); },
     false,
     nullptr},
    {"UseBelowAParentNeverTheParent",
     {},
     [](auto& f, UnitView& b) { return b.TryUse(Kind("Room"), f.room); },
     false,
     nullptr},
    {"UseHome", {}, [](auto&, UnitView& b) { return b.TryUseHome(Kind("Bed")); }, true, "Bed"},
    {"UseHomeRunning",
     {},
     [](auto&, UnitView& b) { return b.TryUseHome(Kind("Bed"), MoveSpeed::Run); },
     true,
     "Bed",
     6},
    {"UseHomeWalkingAndStaying",
     {},
     [](auto&, UnitView& b) { return b.TryUseHome(Kind("Bed"), MoveSpeed::Walk, true); },
     true,
     "Bed",
     4 * UnitView::WalkShare},
    {"UseHomeNeverTheHomeItself",
     {},
     [](auto&, UnitView& b) { return b.TryUseHome(Kind("Room")); },
     false,
     nullptr},
    {"UseAModule",
     {},
     [](auto& f, UnitView& b) { return b.TryUse(UnitBodiesFixture::Usable(f.farBed)); },
     true,
     "Bed_1"},
    {"UseAModuleRunning",
     {},
     [](auto& f, UnitView& b) { return b.TryUse(UnitBodiesFixture::Usable(f.farBed), MoveSpeed::Run); },
     true,
     "Bed_1",
     6},
    {"UseAModuleWalkingAndStaying",
     {},
     [](auto& f, UnitView& b) {
         return b.TryUse(UnitBodiesFixture::Usable(f.otherBed), MoveSpeed::Walk, true);
     },
     true,
     "Bed_2",
     4 * UnitView::WalkShare},
    {"UseAModulePicked",
     {},
     [](auto& f, UnitView& b) {
         // Nearest, Unchanged and no staying, spelled out, end like the short form: "Bed_1" at
         // speed 4.
         return b.TryUse(UnitBodiesFixture::Usable(f.farBed), Picking::Nearest, MoveSpeed::Unchanged, false);
     },
     true,
     "Bed_1"},
    {"UseOfATakenModuleLeavesTheRunningUse",
     [](auto& f, UnitView& b, UnitView& o) {
         Occupy(f, o, f.bed);
         // The running use that the refused verb must not disturb: afterwards the patient is still
         // bound for "Bed_2", and still at 6.
         ASSERT_TRUE(b.TryUse(UnitBodiesFixture::Usable(f.otherBed), MoveSpeed::Run));
     },
     [](auto& f, UnitView& b) { return b.TryUse(UnitBodiesFixture::Usable(f.bed)); }, false, "Bed_2", 6},
    {"QueueWaitsWithoutAUse", {}, [](auto&, UnitView& b) { return b.TryQueue(Kind("Bed")); }, true, nullptr},
    {"QueueStaying", {}, [](auto&, UnitView& b) { return b.TryQueue(Kind("Bed"), true); }, true, nullptr},
    {"QueueNeverWhileFollowed", [](auto&, UnitView& b, UnitView&) { b.IsFollowed().SetValue(false); },
     [](auto&, UnitView& b) { return b.TryQueue(Kind("Bed")); }, false, nullptr},
    {"QueueOfAKindWithoutALine",
     {},
     [](auto&, UnitView& b) { return b.TryQueue(Kind("Room")); },
     false,
     nullptr},
};

TEST_P(UnitVerbs, StartTheRightUseOrNone) {
    const VerbCase& c = GetParam();
    Start();
    UnitView& body = Patient();
    UnitView& other = Patient({2, 0, 4});
    // The param alone does not touch the agent: rows without a speed still expect 4 and running
    // rows 6. Walking rows expect a share of the template's 4, not of this 6.
    body.SpeedParam()->SetValue(6);
    if (c.setup) c.setup(*this, body, other);
    // A fatal assertion inside a setup lambda returns from that lambda and not from this test, so
    // it is asked for here; otherwise the verb would run on a half-made scene.
    if (HasFatalFailure()) return;
    const size_t ticketsBefore = line->TicketCount();

    EXPECT_EQ(c.verb(*this, body), c.started);
    // Stays null when nothing is in use. Both names are then compared as "none", and as strings,
    // since two char pointers would be compared by address.
    UsableModule* usable = nullptr;
    EXPECT_EQ(body.TryGetUsable(usable), c.inUse != nullptr);
    EXPECT_EQ(usable ? usable->Object().Name() : std::string("none"), c.inUse ? c.inUse : "none");
    EXPECT_FLOAT_EQ(body.AgentSpeed(), c.speed);
    // The row's name decides whether a ticket is expected: a row that starts a wait must have a
    // name beginning with "Queue", and no other row may.
    const bool queued = std::string(c.name).starts_with("Queue") && c.started;
    EXPECT_EQ(line->TicketCount(), ticketsBefore + (queued ? 1 : 0))
        << "a queue verb takes a place in the line";
    // A use must also be the body's action, even when the verb was refused and the use is an
    // earlier one. A refusal without a use must leave no action. A started wait falls through both
    // branches, so its action is not checked.
    if (c.inUse) {
        ASSERT_NE(body.ActionValue(), nullptr);
        EXPECT_EQ(body.ActionInteractable(), static_cast<IInteractable*>(usable))
            << "the usage is the action";
    } else if (!c.started) {
        EXPECT_EQ(body.ActionValue(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, UnitVerbs, testing::ValuesIn(VerbCases), NameOf);

}  // namespace
}  // namespace bw::test
