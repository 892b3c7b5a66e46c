/*
 * Chooses which of four signs a unit's overlay shows, from the unit's generators, its current
 * action and its follow state. Start subscribes to all three sources, and SetAction moves a second
 * set of listeners from the old action to the new one. Changes of the action, its activity or the
 * follow state end in UpdateState, which rereads everything and sets the signs anew. The map of
 * generator bars is shared: AddGenerator and RemoveGenerator fill it, and UpdateState lets bars
 * win over the ring while it holds entries.
 */
#include "ui/clinic/BusyOverlay.h"

#include <optional>

#include "data/params/IParam.h"
#include "data/params/ParamAccumulator.h"
#include "data/params/ParamInfo.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/units/UnitInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/units/UnitController.h"
#include "scene/interaction/IAction.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/NecessityUI.h"
#include "ui/clinic/UnitOverlayElement.h"

namespace bw {

BusyOverlay::BusyOverlay() = default;
BusyOverlay::~BusyOverlay() = default;

void BusyOverlay::Fields(engine::FieldVisitor& v) {
    v("waitingUI", waitingUI);
    v("warningUI", warningUI);
    v("progressUI", progressUI);
    v("generatorsUI", generatorsUI);
    v("fill", fill);
    v("generatorsPlace", generatorsPlace);
    v("generatorTemplate", generatorTemplate);
}

// Runs before Start, which needs the unit view resolved here. The container is kept because
// AddGenerator makes a child scope of it for each bar.
void BusyOverlay::Inject(engine::Container& scope) {
    container = &scope;
    recoveryInfo = scope.TryResolve<RecoveryInfo>();
    if (auto* view = scope.TryResolve<UnitView>()) unitView = engine::Handle<UnitView>(view);
}

void BusyOverlay::Start() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    if (!unit) return;
    subscriptions.push_back(unit->OnGenerationStarted.Subscribe(Listener<const ParamId*, IParam&>(
        ListenerKey::Of<&BusyOverlay::AddGenerator>(this), Life(),
        [this](const ParamId* id, IParam& generator) { AddGenerator(id, generator); })));
    subscriptions.push_back(unit->OnGenerationFinished.Subscribe(
        Listener<const ParamId*>(ListenerKey::Of<&BusyOverlay::RemoveGenerator>(this), Life(),
                                 [this](const ParamId* id) { RemoveGenerator(id); })));
    // Generators already running get their bars here; the subscriptions above bring the later
    // ones. One that arrives both ways is stopped by the contains check in AddGenerator.
    for (const auto& [param, generator] : unit->AllGenerators()) {
        if (param && param->Info() && generator) AddGenerator(param->Info()->Id(), *generator);
    }
    for (auto* follow : {&view->IsFollowing(), &view->IsFollowed()}) {
        subscriptions.push_back(follow->OnChanged().Subscribe(
            Listener<const std::optional<bool>&>(ListenerKey::Of<&BusyOverlay::UpdateState>(this), Life(),
                                                 [this](const std::optional<bool>&) { UpdateState(); })));
    }
    subscriptions.push_back(view->Action().OnChanged().Subscribe(Listener<const std::shared_ptr<IAction>&>(
        ListenerKey::Of<&BusyOverlay::SetAction>(this), Life(),
        [this](const std::shared_ptr<IAction>& next) { SetAction(next.get()); })));
    // Comes last, as SetAction ends in UpdateState, which has to find the bars above already in
    // the map to choose them over the ring.
    SetAction(view->ActionValue());
}

// Listeners go first, so that no callback reaches the map while it is cleared. Clearing it frees
// the bars' scopes.
void BusyOverlay::OnDestroy() {
    actionListeners.clear();
    subscriptions.clear();
    paramGenerators.clear();
}

// The generator argument goes unused: the bar shows the unit's own param with this id, not the
// generator that changes it. A repeated id is refused before anything is instantiated; otherwise
// emplace would keep the first entry and the second bar would stay on screen with nothing tracking
// it.
void BusyOverlay::AddGenerator(const ParamId* id, IParam&) {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    IParam* own = nullptr;
    engine::UiElement* place = generatorsPlace.Get();
    if (!unit || !place || !generatorTemplate || !container || paramGenerators.contains(id) ||
        !unit->TryGetParam(id, own) || !own->Info())
        return;
    const ParamInfo& info = *own->Info();
    // Each bar gets a scope of its own, so that its components resolve this param's info and value
    // and not those of a neighbouring bar. The param is registered as a read-only reactive number.
    auto scope = container->CreateChild("Generator", [&info, own](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(const_cast<ParamInfo&>(info));
        builder.RegisterInstance(*own).As<IReadOnlyReactive<double>>();
    });
    engine::SceneObject* bar = generatorTemplate->Instantiate(GetWorld(), &place->Object());
    if (!bar) return;
    scope->InjectObject(*bar);
    // The recovery param is measured against the unit's threshold: with a StayParamThreshold of 40
    // the scale runs from 0 to 40. Bars of other params are not rescaled here.
    if (recoveryInfo && id == recoveryInfo->RecoveryParamId()) {
        if (auto* scale = bar->GetComponent<NecessityUI>())
            scale->SetScaleRange(0, static_cast<float>(unit->Record().StayParamThreshold()));
    }
    // The scope moves into the map entry because the bar's components were injected from it; it
    // lives until the entry is erased.
    paramGenerators.emplace(id, Bar{engine::Handle<engine::SceneObject>(bar), std::move(scope)});
}

// An id without a bar is ignored. The object is destroyed before the erase, which frees the scope
// it was injected from.
void BusyOverlay::RemoveGenerator(const ParamId* id) {
    const auto found = paramGenerators.find(id);
    if (found == paramGenerators.end()) return;
    if (engine::SceneObject* bar = found->second.object.Get()) GetWorld().Destroy(*bar);
    paramGenerators.erase(found);
}

void BusyOverlay::SetAction(IAction* next) {
    // Dropped first, so that the previous action can no longer move the fill or the signs.
    actionListeners.clear();
    // The two raw pointers set below point into this same action and are usable only while it
    // lives. The weak pointer lets UpdateState notice its end and null them. For a null action it
    // is empty, and both casts give null as well.
    action = next ? next->weak_from_this() : std::weak_ptr<IAction>();
    actionWithProgress = dynamic_cast<IActionWithProgress*>(next);
    usage = dynamic_cast<Usage*>(next);
    // A Construction reports progress too, but it is taken out here: it neither moves the fill nor
    // reaches the branch of UpdateState that shows bars or the ring.
    if (dynamic_cast<Construction*>(actionWithProgress)) {
        actionWithProgress = nullptr;
    } else if (actionWithProgress) {
        actionListeners.push_back(actionWithProgress->Progress().OnChanged().Subscribe(
            Listener<const float&>(ListenerKey::Of<&BusyOverlay::UpdateProgress>(this), Life(),
                                   [this](const float& p) { UpdateProgress(p); })));
        // Writes the progress the action already has, so that the fill does not keep the previous
        // action's share until the next change.
        UpdateProgress(actionWithProgress->Progress().Value());
        actionListeners.push_back(actionWithProgress->InProgress().OnChanged().Subscribe(
            Listener<const bool&>(ListenerKey::Of<&BusyOverlay::UpdateState>(this), Life(),
                                  [this](const bool&) { UpdateState(); })));
    }
    if (usage) {
        actionListeners.push_back(usage->IsActive().OnChanged().Subscribe(
            Listener<const bool&>(ListenerKey::Of<&BusyOverlay::UpdateState>(this), Life(),
                                  [this](const bool&) { UpdateState(); })));
    }
    UpdateState();
}

// A fill method that is already set is kept; only None is turned into Horizontal.
void BusyOverlay::UpdateProgress(float progress) {
    engine::UiImage* image = fill.Get();
    engine::Image* graphic = image ? image->Get() : nullptr;
    if (!graphic) return;
    // The image shows the share done from its left edge.
    if (graphic->fillMethod == engine::Image::FillMethod::None)
        graphic->fillMethod = engine::Image::FillMethod::Horizontal;
    graphic->fillAmount = progress;
}

// Decides whether this unit is the one of a module's users that carries the ring. An action that
// is not a Usage has no one to share with and shows it; a usage without a module does not.
bool BusyOverlay::ShowsRing() const {
    if (!usage) return true;
    const UsableModule* module = usage->Interactable();
    if (!module) return false;
    switch (module->Mode()) {
        case InteractionMode::Solo:
            return usage->IsActive().Value();
        case InteractionMode::OddServesEven: {
            const auto& activities = module->Activities();
            // The position comes from pointer subtraction, so Info() must refer to an element of
            // this very vector, not to a copy. Positions 0 and 2 carry the ring while active, 1
            // and 3 do not.
            const auto index = &usage->Info() - activities.data();
            return usage->IsActive().Value() && index % 2 == 0;
        }
        case InteractionMode::Collective:
        case InteractionMode::FirstServesOther: {
            const std::vector<IActorView*> companions = usage->Companions();
            // Only the first companion carries the ring, so a group of three shows one ring and
            // not three. An empty list shows none.
            return !companions.empty() && companions.front() == unitView.Get();
        }
    }
    return false;
}

void BusyOverlay::SetVisible(const engine::Handle<UnitOverlayElement>& element, bool visible) {
    if (UnitOverlayElement* found = element.Get()) found->IsVisible().SetValue(visible);
}

// The branches are tried in order and each sets all four signs, so none is left over from an
// earlier state. Keep that when adding a branch.
void BusyOverlay::UpdateState() {
    // Must precede any use of the two raw pointers, which dangle once the action is gone.
    if (action.expired()) {
        actionWithProgress = nullptr;
        usage = nullptr;
    }
    if (actionWithProgress && actionWithProgress->InProgress().Value()) {
        const bool bars = !paramGenerators.empty();
        SetVisible(generatorsUI, bars);
        // May leave every sign hidden: no bars, and another user of the module carries the ring.
        SetVisible(progressUI, !bars && ShowsRing());
        SetVisible(warningUI, false);
        SetVisible(waitingUI, false);
        return;
    }
    // Reached when nothing is in progress. In a shared module with two or more activities the
    // warning stands until the usage becomes active, then the waiting sign replaces it.
    const UsableModule* module = usage ? usage->Interactable() : nullptr;
    if (module &&
        (module->Mode() == InteractionMode::Collective || module->Mode() == InteractionMode::OddServesEven) &&
        module->Activities().size() >= 2) {
        SetVisible(generatorsUI, false);
        SetVisible(progressUI, false);
        SetVisible(warningUI, !usage->IsActive().Value());
        SetVisible(waitingUI, usage->IsActive().Value());
        return;
    }
    SetVisible(generatorsUI, false);
    SetVisible(progressUI, false);
    UnitView* view = unitView.Get();
    const std::optional<bool> following = view ? view->IsFollowing().Value() : std::nullopt;
    const std::optional<bool> followed = view ? view->IsFollowed().Value() : std::nullopt;
    // The optionals have three states. Any value of IsFollowing, true or false, raises the
    // warning; the waiting sign needs IsFollowed to hold false. Empty means no following at all
    // and hides both.
    SetVisible(warningUI, following.has_value());
    SetVisible(waitingUI, followed.has_value() && !*followed);
}

}  // namespace bw
