/*
 * Checks that free patients are sent to free visit rooms while the visiting job runs, and that a
 * purchase or a release during the job is answered at once. Open() finishes the town, buys the
 * ward so that two patients exist, and only then builds the controller and listens to it. Tests
 * move the clock with At() and read the result from the patients' own states. Each change of the
 * visits is recorded together with the assignments of that moment, which shows what had already
 * happened when it was raised.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/supplies/VisitingInfo.h"
#include "engine/core/Random.h"
#include "logic/supplies/VisitingController.h"
#include "logic/units/LocationUnitsFixture.h"

namespace bw {
namespace {

using test::GroupNamed;
using test::UnitNamed;

// Visits in the town during its breakfast (08:00 to 09:00) for the patients, at three visit rooms that
// have a price, so none is there before it is bought; one ward is bought, which brings two patients.
class VisitingControllerTest : public test::LocationUnitsFixture {
protected:
    VisitingControllerTest() {
        for (int32_t i = 0; i < 3; ++i) places.push_back(&Add("VisitRoom", i));
        bed = &Add("Bed", 0);
    }

    void Open() {
        Finish();
        Buy(*ward);
        visiting = std::make_unique<VisitingController>(info, Location(), *clock, *units);
        // Takes the assignments inside the callback, giving texts such as "on Patient@VisitRoom
        // Patient_1@VisitRoom_1". Reading them after At() would not show whether the patients were
        // sent before or after the event.
        changes = visiting->OnVisitingChanged.Subscribe([this](bool on) {
            std::string visits = on ? "on" : "off";
            for (const auto& [unit, place] : Assignments()) visits += " " + unit + "@" + place;
            news.push_back(visits);
        });
    }
    // Patient to assigned module, for those with an assignment.
    std::map<std::string, std::string> Assignments() const {
        std::map<std::string, std::string> assigned;
        for (UnitController* unit : units->Get(GroupNamed("Guests"))) {
            if (unit->State().HasModule()) assigned[unit->SourceId()] = unit->State().Module().ToString();
        }
        return assigned;
    }
    // Patients by their order in the units list; at() throws if there are not enough of them.
    UnitController& Patient(int n) { return *units->Get(UnitNamed("Patient")).at(static_cast<size_t>(n)); }

    VisitingInfo info{Job("Breakfast"), UnitNamed("Manager"), GroupNamed("Guests"), Module("VisitRoom")};
    std::vector<ModuleController*> places;
    ModuleController* bed = nullptr;
    std::unique_ptr<VisitingController> visiting;
    std::vector<std::string> news;
    // Declared last, so the subscription ends before the controller and the recorded news are
    // destroyed.
    engine::Subscription changes;
};

TEST_F(VisitingControllerTest, FreePatientsGoToFreePlacesWhileTheVisitingJobRuns) {
    Open();
    Buy(*places[0]);
    Buy(*places[1]);
    Buy(*places[2]);
    EXPECT_FALSE(visiting->IsVisiting());
    EXPECT_TRUE(Assignments().empty()) << "no visits outside the job";

    At(8, 30);
    EXPECT_TRUE(visiting->IsVisiting());
    const auto assigned = Assignments();
    ASSERT_EQ(assigned.size(), 2u) << "two patients, three places";
    // Which patient gets which room is drawn at random, so only the set of rooms used is compared.
    std::set<std::string> taken;
    for (const auto& [unit, place] : assigned) taken.insert(place);
    EXPECT_EQ(taken, (std::set<std::string>{"VisitRoom", "VisitRoom_1"}))
        << "the places in the location's order";
    const engine::DateTime nine = clock->CurrentTime().Value().Date() + engine::TimeSpan(9, 0, 0);
    EXPECT_EQ(Patient(0).State().ModuleExpiration(), nine) << "until the job's end";
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].substr(0, 2), "on") << "raised once the patients are sent";

    // The released patient's own room is free again and comes before the unused third one, so the
    // assignments end up exactly as they were.
    Patient(0).State().UnsetModule();
    EXPECT_EQ(Assignments(), assigned) << "a released patient takes the first free place again";

    At(9, 30);
    ASSERT_EQ(news.size(), 2u);
    // At the moment of the event both patients still hold their rooms. They are free only after
    // At() returns, because the assignments expire at nine.
    EXPECT_EQ(news[1], "off Patient@" + assigned.at("Patient") + " Patient_1@" + assigned.at("Patient_1"))
        << "the end of the job clears no assignment";
    EXPECT_TRUE(Assignments().empty()) << "the assignments ran out with the clock";
    EXPECT_FALSE(visiting->IsVisiting());
}

TEST_F(VisitingControllerTest, APlaceBoughtOrAPatientReleasedDuringTheJobIsFilledAtOnce) {
    Open();
    // The bed assignment has a default time as its expiration and still stands at 08:10, so this
    // patient counts as occupied when the visits start.
    Patient(1).State().SetModule(bed->Descriptor(), engine::DateTime());
    At(8, 10);
    EXPECT_EQ(Assignments(), (std::map<std::string, std::string>{{"Patient_1", "Bed"}}))
        << "no place bought yet";
    // The second room is bought first: when the first one follows, a controller that reshuffled
    // its patients would move the visitor there, and this one must not.
    Buy(*places[1]);
    EXPECT_EQ(Assignments().at("Patient"), "VisitRoom_1") << "bought during the job";
    Buy(*places[0]);
    EXPECT_EQ(Assignments().at("Patient"), "VisitRoom_1") << "a patient at a place keeps it";
    EXPECT_EQ(Assignments().at("Patient_1"), "Bed") << "a patient elsewhere is not free";
    Patient(1).State().UnsetModule();
    EXPECT_EQ(Assignments().at("Patient_1"), "VisitRoom")
        << "released from elsewhere, sent to the free place";
}

// Builds its controllers itself instead of calling Open(), because the job must already be running
// when each one is constructed.
TEST_F(VisitingControllerTest, AJobRunningAtConstructionStartsTheVisitsAndTheDrawIsRandom) {
    Finish();
    Buy(*ward);
    Buy(*places[0]);
    At(8, 10);
    std::set<std::string> visitors;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // Seeded before the construction, since the draw takes place inside the constructor.
        engine::Random::Seed(seed);
        // Frees the patient sent in the previous pass. That pass's controller is already
        // destroyed, so nothing sends the patient back before the new one draws.
        for (int n = 0; n < 2; ++n) Patient(n).State().UnsetModule();
        VisitingController late(info, Location(), *clock, *units);
        EXPECT_TRUE(late.IsVisiting());
        const auto assigned = Assignments();
        // One room for two free patients, so exactly one is sent.
        ASSERT_EQ(assigned.size(), 1u);
        visitors.insert(assigned.begin()->first);
    }
    EXPECT_EQ(visitors, (std::set<std::string>{"Patient", "Patient_1"})) << "either patient may be drawn";
}

}  // namespace
}  // namespace bw
