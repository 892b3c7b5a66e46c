/*
 * Covers the lists that LocationVariables keeps among the scene variables for graphs to read, and
 * the list search in VisualScriptingExtensions. The fixture starts the scene, injects the
 * component from the scene's scope and runs two frames before a test body begins. Several tests
 * then change units, bodies or job signals and look at the same shared list again without fetching
 * it anew, so they also depend on the lists being updated in place.
 */
#include <gtest/gtest.h>

#include "logic/schedule/JobController.h"
#include "scene/units/graphs/LocationVariables.h"
#include "scene/units/graphs/UnitGraphsFixture.h"
#include "scene/units/graphs/VisualScriptingExtensions.h"

namespace bw::test {
namespace {

class LocationVariablesTest : public UnitGraphsFixture {
protected:
    LocationVariablesTest() {
        Start();
        auto& variables = world.CreateObject("Variables", &root).AddComponent<LocationVariables>();
        variables.Inject(*sceneScope);
        Frames(2);
    }
    engine::VariableTable& Scene() { return engine::SceneVariables::Of(root.GetScene()); }
    std::shared_ptr<engine::GraphList> List(const char* name) { return Scene().Get(name, "").AsList(); }
    static ModuleDescriptor DescriptorOf(ModuleView* view) { return view->Module()->Descriptor(); }
};

TEST_F(LocationVariablesTest, UsablesAreTheRegisteredUsableModulesInTheViewsOrder) {
    std::vector<engine::GraphValue> expected;
    for (ModuleView* view : root.GetComponent<LocationView>()->ModuleViews()) {
        if (auto* usable = view->Object().GetComponent<UsableModule>()) expected.push_back(Ref(*usable));
    }
    // The count is pinned so that two empty lists cannot pass as equal. The comparison below is
    // sensitive to order, which is why the expected list is built by walking the views.
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(List(LocationVariables::Usables)->Items(), expected);
}

TEST_F(LocationVariablesTest, ModuledUnitsFollowEveryUnitsModuleAndLoseBodiesAboutToGo) {
    UnitView& body = Patient();
    const auto moduled = List(LocationVariables::ModuledUnits);
    EXPECT_TRUE(moduled->IsEmpty());
    body.Unit()->State().SetModule(DescriptorOf(bed), {});
    body.Unit()->State().SetModule(DescriptorOf(otherBed), {});
    EXPECT_EQ(moduled->Items(), std::vector{Ref(body)}) << "entering twice lists once";
    body.Unit()->State().UnsetModule();
    EXPECT_TRUE(moduled->IsEmpty());

    // A body made for a unit that is in a module already is listed at once.
    UnitController* unit = body.Unit();
    unit->State().SetModule(DescriptorOf(bed), {});
    // The unit stays in its module while its body goes, so the entry has to leave because of the
    // body alone.
    unitsView->DespawnUnit(unit);
    EXPECT_TRUE(moduled->IsEmpty());
    unitsView->SpawnUnit(unit);
    UnitView* again = nullptr;
    ASSERT_TRUE(unitsView->TryGet(*unit, again));
    EXPECT_EQ(moduled->Items(), std::vector{Ref(*again)});

    const auto guests = List(LocationVariables::GuestsOnRegistration);
    // The test puts the body on this list itself; removing the unit must clear it from here as
    // well as from the moduled units.
    guests->Add(Ref(*again));
    units->Remove(*unit);
    EXPECT_TRUE(guests->IsEmpty());
    EXPECT_TRUE(moduled->IsEmpty());
}

TEST_F(LocationVariablesTest, ActiveJobIdsHoldTheRunningJobsFromTheStartUntilTheyFinish) {
    const auto active = List(LocationVariables::ActiveJobIds);
    std::vector<engine::GraphValue> running;
    for (const auto& job : clock->ActiveJobs())
        running.push_back(engine::IdEntry{"JobId", job->Info().Id()->Name()});
    ASSERT_FALSE(running.empty()) << "the town's all-day job runs from the first step";
    EXPECT_EQ(active->Items(), running);
    JobController& allDay = *clock->ActiveJobs().front();
    // Raising the signals by hand stands in for the passing of the job's hours, and the list must
    // follow them at once, with no frame in between.
    clock->OnJobFinished.Raise(allDay);
    EXPECT_FALSE(active->Contains(running.front()));
    clock->OnJobStarted.Raise(allDay);
    EXPECT_TRUE(active->Contains(running.front()));
}

TEST_F(LocationVariablesTest, ListContainsItemComparesSceneObjectsAndFallsBackToEquality) {
    UnitView& body = Patient();
    UnitView& gone = Patient({3, 0, 3});
    // An empty value and a number sit among the references, so the search has to cope with entries
    // that are no scene objects.
    auto bodies = engine::GraphList::Make({engine::GraphValue(), 7, Ref(gone), Ref(body)});
    auto& variables = body.Object().AddComponent<engine::GraphVariables>();
    EXPECT_TRUE(VisualScriptingExtensions::ListContainsItem(*bodies, Ref(variables))) << "another component";
    EXPECT_TRUE(VisualScriptingExtensions::ListContainsItem(*bodies, engine::ObjectRef::Of(body.Object())));
    EXPECT_TRUE(VisualScriptingExtensions::ListContainsItem(*bodies, 7));
    EXPECT_FALSE(VisualScriptingExtensions::ListContainsItem(*bodies, 8));
    EXPECT_FALSE(VisualScriptingExtensions::ListContainsItem(*bodies, Ref(*bed)));
    // Taken while the body is alive, because gone must not be used once the unit is removed and
    // the frame has run.
    const engine::GraphValue goneRef = Ref(gone);
    units->Remove(*gone.Unit());
    Frame();
    ASSERT_FALSE(goneRef.AsObject().IsAlive());
    EXPECT_TRUE(VisualScriptingExtensions::ListContainsItem(*bodies, goneRef))
        << "a destroyed match: the list's own test, which finds the same reference";
}

}  // namespace
}  // namespace bw::test
