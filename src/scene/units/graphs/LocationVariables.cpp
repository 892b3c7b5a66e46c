/*
 * Gathers facts about the location and publishes them as scene variables for the graphs. The
 * controllers and views are resolved as optional, and a missing one leaves its variables empty or
 * false instead of undefined. Start only launches a wait of one frame; Publish then fills the
 * lists, sets the variables and subscribes to the changes that keep them current. Bodies are
 * tracked through Follow and Forget, which share the map of module watches.
 */
#include "scene/units/graphs/LocationVariables.h"

#include "data/units/UnitState.h"
#include "engine/di/Container.h"
#include "engine/graph/SceneVariables.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "logic/research/ResearchesController.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/UnitController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"
#include "scene/units/graphs/GraphArgument.h"

namespace bw {

void LocationVariables::Inject(engine::Container& container) {
    locationView = container.TryResolve<LocationView>();
    unitsView = container.TryResolve<UnitsView>();
    schedule = container.TryResolve<ScheduleController>();
    researches = container.TryResolve<ResearchesController>();
}

void LocationVariables::Start() {
    PublishAsync(life.Token()).Forget();
}

void LocationVariables::OnDestroy() {
    // Cancels a wait that is still running, so that Publish does not subscribe anything after the
    // resets below.
    life.Cancel();
    added.Reset();
    willRemove.Reset();
    jobStarted.Reset();
    jobFinished.Reset();
    researchStarted.Reset();
    researchFinished.Reset();
    moduleWatches.clear();
}

engine::Task<> LocationVariables::PublishAsync(engine::CancellationToken token) {
    // A cancelled wait comes back as false instead of throwing, and nothing is published then.
    const bool waited = co_await engine::NextFrame(token).NoThrow();
    if (waited) Publish(engine::SceneVariables::Of(Object().GetScene()));
}

void LocationVariables::Publish(engine::VariableTable& scene) {
    if (unitsView) {
        added = unitsView->OnUnitViewAdded.Subscribe([this](UnitView& body) { Follow(body); });
        // Covers the bodies that existed before the subscription, which raise no added event any
        // more.
        for (UnitView* body : unitsView->UnitViews()) Follow(*body);
        willRemove = unitsView->OnUnitViewWillRemove.Subscribe([this](UnitView& body) { Forget(body); });
    }

    auto usables = engine::GraphList::Make();
    if (locationView) {
        for (ModuleView* view : locationView->ModuleViews()) {
            for (UsableModule* usable : view->Object().GetComponents<UsableModule>())
                usables->Add(GraphArgument::From(usable));
        }
    }
    auto constructables = engine::GraphList::Make();
    if (locationView) {
        for (ConstructableModule* constructable : locationView->GetInteractableModules<ConstructableModule>())
            constructables->Add(GraphArgument::From(constructable));
    }
    scene.Set(Usables, usables);
    scene.Set(Constructables, constructables);
    scene.Set(GuestsOnRegistration, guestsOnRegistration);
    scene.Set(ModuledUnits, moduledUnits);

    if (schedule) {
        // Serves both the start event and the jobs already running. The entry is built from the
        // job's id, so the finish handler can build an equal one and remove it.
        auto append = [this](JobController& job) { activeJobs->Add(GraphArgument::From(job.Info().Id())); };
        jobStarted = schedule->OnJobStarted.Subscribe(append);
        for (const auto& job : schedule->ActiveJobs()) append(*job);
        jobFinished = schedule->OnJobFinished.Subscribe(
            [this](JobController& job) { activeJobs->Remove(GraphArgument::From(job.Info().Id())); });
    }
    scene.Set(ActiveJobIds, activeJobs);

    if (researches) {
        researchStarted = researches->OnResearchStarted().Subscribe(
            [&scene](const IResearchInfo&) { scene.Set(IsAnyResearching, true); });
        // The finished research has already left the running ones.
        researchFinished = researches->OnResearchFinished().Subscribe([this, &scene](const IResearchInfo&) {
            // Asks again instead of setting false: with two researches running, the first finish
            // leaves one and the variable stays true, and the second leaves none and turns it
            // false.
            scene.Set(IsAnyResearching, !researches->ActiveResearches().empty());
        });
    }
    scene.Set(IsAnyResearching, researches && !researches->ActiveResearches().empty());
}

void LocationVariables::Follow(UnitView& body) {
    UnitController* unit = body.Unit();
    if (!unit) return;
    // A descriptor without an id means that the unit is in no module. For a unit that goes from
    // module A to module B and then out, A adds the body, B finds it listed and changes nothing,
    // and the missing id removes it.
    auto place = [this, &body](const ModuleDescriptor& descriptor, const engine::DateTime&) {
        const engine::GraphValue entry = GraphArgument::From(&body);
        if (!descriptor.Id()) {
            moduledUnits->Remove(entry);
        } else if (!moduledUnits->Contains(entry)) {
            moduledUnits->Add(entry);
        }
    };
    // Assigning by key replaces an earlier watch, so following a body twice leaves one
    // subscription.
    moduleWatches[&body] = unit->State().ModuleChanged().Subscribe(place);
    // Applies the present state at once, since the subscription reports later changes only.
    place(unit->State().Module(), unit->State().ModuleExpiration());
}

void LocationVariables::Forget(UnitView& body) {
    const engine::GraphValue entry = GraphArgument::From(&body);
    // The graphs fill this list, but the removal is done here, so that no entry outlives its body.
    guestsOnRegistration->Remove(entry);
    moduledUnits->Remove(entry);
    // Ends the watch, whose callback holds a reference to this body.
    moduleWatches.erase(&body);
}

}  // namespace bw
