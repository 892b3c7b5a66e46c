/*
 * Builds a recovery bar under a unit's overlay and shows or hides it with the exit job. Inject
 * gathers the collaborators, and Start makes a child scope carrying the unit's recovery param,
 * through which the bar's NecessityUI sets itself up. From then on the schedule's start and finish
 * events drive the visibility of the UnitOverlayElement added to the bar.
 */
#include "ui/clinic/RecoveryOverlay.h"

#include "data/params/IParam.h"
#include "data/params/ParamInfo.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/units/UnitInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/NecessityUI.h"
#include "ui/clinic/UnitOverlay.h"
#include "ui/clinic/UnitOverlayElement.h"

namespace bw {

RecoveryOverlay::RecoveryOverlay() = default;
// Defined here because destroying barScope needs the complete Container type.
RecoveryOverlay::~RecoveryOverlay() = default;

void RecoveryOverlay::Fields(engine::FieldVisitor& v) {
    v("recoveryScaleTemplate", recoveryScaleTemplate);
}

void RecoveryOverlay::Inject(engine::Container& scope) {
    container = &scope;
    recoveryInfo = scope.TryResolve<RecoveryInfo>();
    schedule = scope.TryResolve<ScheduleController>();
    if (auto* view = scope.TryResolve<UnitView>()) unitView = engine::Handle<UnitView>(view);
}

void RecoveryOverlay::Start() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    IParam* recovery = nullptr;
    if (!unit || !recoveryInfo || !container || !recoveryScaleTemplate ||
        !unit->TryGetParam(recoveryInfo->RecoveryParamId(), recovery) || !recovery->Info()) {
        // The component removes itself if anything the bar needs is missing, a recovery param with
        // a record included.
        GetWorld().Destroy(*this);
        return;
    }
    const ParamInfo& info = *recovery->Info();
    // Registers the param under the two types that NecessityUI::Inject looks up. NecessitiesInfo
    // is not registered here, so it has to come from the parent scope.
    barScope = container->CreateChild("Recovery", [&info, recovery](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(const_cast<ParamInfo&>(info));
        builder.RegisterInstance(*recovery).As<IReadOnlyReactive<double>>();
    });
    engine::SceneObject* bar = recoveryScaleTemplate->Instantiate(GetWorld(), &Object());
    if (!bar) return;
    barScope->InjectObject(*bar);
    // Must follow the injection: Init sets the needs' range, which would otherwise replace this
    // one. The bar is full at the unit's stay threshold.
    if (auto* scale = bar->GetComponent<NecessityUI>())
        scale->SetScaleRange(0, static_cast<float>(unit->Record().StayParamThreshold()));
    element = engine::Handle<UnitOverlayElement>(&bar->AddComponent<UnitOverlayElement>());
    if (schedule) {
        subscriptions.push_back(schedule->OnJobStarted.Subscribe(
            Listener<JobController&>(ListenerKey::Of<&RecoveryOverlay::StartJob>(this), Life(),
                                     [this](JobController& job) { StartJob(job); })));
        subscriptions.push_back(schedule->OnJobFinished.Subscribe(
            Listener<JobController&>(ListenerKey::Of<&RecoveryOverlay::FinishJob>(this), Life(),
                                     [this](JobController& job) { FinishJob(job); })));
        // Jobs already running send no new start event, so they go through the same handler, which
        // picks out the exit job.
        for (const auto& job : schedule->ActiveJobs()) {
            if (job) StartJob(*job);
        }
    }
    // Comes last, so that the new element is already on the bar when the overlay counts.
    if (auto* overlay = Object().GetComponent<UnitOverlay>()) overlay->UpdateElementsCount();
}

void RecoveryOverlay::OnDestroy() {
    subscriptions.clear();
}

void RecoveryOverlay::StartJob(JobController& job) {
    UnitOverlayElement* shown = element.Get();
    // recoveryInfo needs no check, because Start subscribes only after finding it.
    if (!shown || job.Info().Id() != recoveryInfo->ExitJobId()) return;
    UnitView* view = unitView.Get();
    // Persistence is read once, when the job starts; a later change does not alter the bar until
    // another start.
    shown->IsVisible().SetValue(view && view->IsPersistent());
}

void RecoveryOverlay::FinishJob(JobController& job) {
    UnitOverlayElement* shown = element.Get();
    if (shown && job.Info().Id() == recoveryInfo->ExitJobId()) shown->IsVisible().SetValue(false);
}

}  // namespace bw
