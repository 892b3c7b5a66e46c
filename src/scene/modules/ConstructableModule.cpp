/*
 * Lets units build a module's upgrade and shows a construction view while build time remains.
 * Start sets up the countdown and listens to the module's remaining time; a crossing of zero
 * raises the vacancy signal, which OnVacancy turns into graph events, a shown or hidden view and
 * ended constructions. ProgressAsync steps the countdown frame by frame, and those steps lead back
 * to the same signal when the time runs out. `oldAllowStartAction` holds the last announced state,
 * so it must be set before the listener on the remaining time is attached.
 */
#include "scene/modules/ConstructableModule.h"

#include "data/modules/ModulesInfo.h"
#include "data/params/ParamIds.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/graph/GraphBehaviour.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "logic/modules/ConstructionsController.h"
#include "logic/modules/LocationConstructions.h"
#include "logic/modules/ModuleController.h"
#include "scene/units/graphs/GraphEvents.h"

namespace bw {

ConstructableModule::ConstructableModule() = default;
ConstructableModule::~ConstructableModule() = default;

void ConstructableModule::Inject(engine::Container& container) {
    InteractableModule::Inject(container);
    constructions = container.TryResolve<ConstructionsController>();
    modulesInfo = container.TryResolve<ModulesInfo>();
    standIn = container.TryResolve<LocationConstructions>();
}

void ConstructableModule::Fields(engine::FieldVisitor& v) {
    InteractableModule::Fields(v);
    v("constructionViewTemplate", constructionViewTemplate);
}

std::vector<const ParamId*> ConstructableModule::ParamIds() const {
    return {ParamIds::UpgradeDuration()};
}

ModuleController* ConstructableModule::Controller() const {
    const IModuleView* view = View();
    return view ? view->Module() : nullptr;
}

float ConstructableModule::UpgradeDurationRemain() const {
    ModuleController* module = Controller();
    // A missing module reads as no time left, so AllowStartAction then refuses builders.
    return module ? module->UpgradeDurationRemain().Value() : 0.0f;
}

bool ConstructableModule::AllowStartAction() const {
    return UpgradeDurationRemain() > 0;
}

float ConstructableModule::DurationRate() const {
    // The rate comes from the countdown where there is one; otherwise time counts unscaled.
    if (countdown) return countdown->Rate();
    return 1.0f;
}

std::unique_ptr<Construction> ConstructableModule::CreateAction(ConstructionInfo& info, IActorView& actor) {
    return std::make_unique<Construction>(info, *this, actor);
}

void ConstructableModule::Start() {
    ModuleController* module = Controller();
    if (module) {
        IParam* duration = nullptr;
        // The countdown needs the duration param and both services; lacking any of them it stays
        // empty, and ProgressAsync reports that.
        if (module->TryGetUpgradeDuration(duration) && constructions && modulesInfo)
            countdown.emplace(*module, *constructions, *modulesInfo);
        // The builders here decide when this module's build runs down, not the stand-in.
        if (standIn) standInYielded = standIn->Yield(*module);
    }
    oldAllowStartAction = AllowStartAction();
    // Bound: the graphs hear at once whether the module is vacant now.
    vacancy = OnAllowStartActionChanged.Subscribe([this](bool vacant) { OnVacancy(vacant); });
    // Called directly because the signal is raised on changes alone. With nothing to build, this
    // first call takes the finish branch, so graphs hear the finish event at startup too.
    OnVacancy(oldAllowStartAction);
    if (module) {
        remainChanged = module->UpgradeDurationRemain().OnChanged().Subscribe([this](const float& remain) {
            const bool allow = remain > 0;
            // Reports crossings instead of ticks: a remainder going from 12 to 11 is silent, from
            // 1 to 0 raises false.
            if (allow == oldAllowStartAction) return;
            oldAllowStartAction = allow;
            OnAllowStartActionChanged.Raise(allow);
        });
        IParam* duration = nullptr;
        const float remain = module->UpgradeDurationRemain().Value();
        // A build in progress resumes its progress after a reload.
        if (remain != 0 && module->TryGetUpgradeDuration(duration) && duration->Value() > 0)
            progress.SetValue(1.0f - remain / static_cast<float>(duration->Value()));
    }
    // The countdown takes the location's bonus only while somebody builds here.
    auto count = [this](Construction&) {
        if (countdown) countdown->SetBuilders(ConstructorsCount());
    };
    builderStarted = SubscribeActionStarted(count);
    builderStopped = SubscribeActionStopped(count);
    // The base starts last, when the countdown and the builder listeners are already in place.
    InteractableModule::Start();
}

void ConstructableModule::OnDestroy() {
    // These callbacks capture this component, and the module they listen to can outlive the scene
    // object.
    standInYielded.Reset();
    remainChanged.Reset();
    vacancy.Reset();
}

void ConstructableModule::OnVacancy(bool vacant) {
    if (vacant) {
        EventConstructionVacant::Trigger(engine::GraphBehaviour::BusOf(Object()), this);
        ShowView();
        return;
    }
    // A copy: a listener may end a construction.
    const std::vector<Construction*> running = RunningActions();
    // Clearing the active flag marks every running construction as over before graphs hear the
    // finish event.
    for (Construction* construction : running) construction->IsActive().SetValue(false);
    EventConstructionFinish::Trigger(engine::GraphBehaviour::BusOf(Object()), this);
    HideView();
}

void ConstructableModule::ShowView() {
    // Vacancy may be announced while a view is up, so a second copy is never made; an empty
    // template path means the module has no view.
    if (constructionView.Value() || constructionViewTemplate.empty()) return;
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    const auto source = assets ? assets->LoadTemplate(constructionViewTemplate) : nullptr;
    engine::SceneObject* copy = source ? source->Instantiate(GetWorld(), &Object()) : nullptr;
    if (!copy) {
        engine::Log::Error("Construction view '" + constructionViewTemplate + "' is not found", LogContext());
        return;
    }
    auto* view = copy->GetComponent<ModuleConstructionView>();
    // A template without the view component gets one added, so the reactive value always holds a
    // usable view once a copy exists.
    constructionView.SetValue(view ? view : &copy->AddComponent<ModuleConstructionView>());
}

void ConstructableModule::HideView() {
    ModuleConstructionView* view = constructionView.Value();
    if (!view) return;
    // Cleared before the object is destroyed, so that listeners let go of the view while it still
    // exists.
    constructionView.SetValue(nullptr);
    GetWorld().Destroy(view->Object());
}

engine::Task<> ConstructableModule::ProgressAsync(engine::CancellationToken token) {
    if (!countdown) {
        const ParamId* id = ParamIds::UpgradeDuration();
        engine::Log::Error("Usable module '" + LogContext() + "' param '" +
                               (id ? id->Name() : std::string()) + "' is not reachable",
                           LogContext());
        co_return;
    }
    const engine::Time& time = GetWorld().Loop().GetTime();
    while (true) {
        // Tested before the first wait, so a build that is already complete ends at once with
        // progress 1.
        if (UpgradeDurationRemain() <= 0) {
            progress.SetValue(1);
            co_return;
        }
        // The wait comes before the step, so the delta read below belongs to the frame just
        // entered.
        co_await engine::NextFrame(token);
        // Refreshed every frame, because builders may join or leave during the wait.
        countdown->SetBuilders(ConstructorsCount());
        countdown->Step(static_cast<float>(time.Delta()));
        progress.SetValue(countdown->Progress());
    }
}

IReadOnlyReactive<float>& Construction::Progress() {
    // A construction without its module still has to return a reference, so a shared value at 0
    // stands in.
    static ReactiveValue<float> none{0.0f};
    ConstructableModule* module = Interactable();
    return module ? module->Progress() : none;
}

const IReadOnlyReactive<float>& Construction::Progress() const {
    static const ReactiveValue<float> none{0.0f};
    const ConstructableModule* module = Interactable();
    return module ? module->Progress() : none;
}

}  // namespace bw
