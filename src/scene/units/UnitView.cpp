/*
 * Turns calls on a unit's body into running behaviours, and keeps the body's speed, place and
 * items in step with its unit. The verbs that use, interact, clean, fight, carry or build first
 * win an action from a target, then take a token from the shared cancellation source, which ends
 * the behaviour before, and hand both to a routine that runs on as a detached task. Walks and
 * queueing have no action to win, so they check their target before they take the token. Inject
 * brings the services, Awake records the agent's speed and Start binds the unit's speed parameter
 * to it. Release cuts the tie to the unit again, after which the methods that need one do nothing
 * or return an empty value.
 */
#include "scene/units/UnitView.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/nav/SceneNavigation.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "foundation/ExtensionsList.h"
#include "logic/supplies/CartController.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/BattlesController.h"
#include "logic/units/UnitController.h"
#include "logic/units/UnitsController.h"
#include "scene/GarbageItemView.h"
#include "scene/GarbageView.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/interaction/InteractableCart.h"
#include "scene/interaction/InteractablePlace.h"
#include "scene/interaction/Moveable.h"
#include "scene/modules/ConstructableModule.h"
#include "scene/modules/QueueView.h"
#include "scene/modules/UsableModule.h"
#include "scene/units/Fightable.h"
#include "scene/units/InteractableUnit.h"
#include "scene/units/UnitCleanRoutines.h"
#include "scene/units/UnitFightRoutines.h"
#include "scene/units/UnitInteractRoutines.h"
#include "scene/units/UnitMoveRoutines.h"
#include "scene/units/UnitUseRoutines.h"
#include "scene/units/UnitWorkRoutines.h"
#include "scene/units/UnitsView.h"

namespace bw {

namespace {

// Degrees to radians.
constexpr float Radians = 0.017453292f;

// Stands in for the unit's parameters while the body has no unit, so Params can return a reference
// in every case. Lookups fail and writes are dropped, which is why one static instance can serve
// all bodies: nothing one body does to it can show in another.
IParamsContainer& NoParams() {
    struct None final : IParamsContainer {
        const ParamsInfo& Info() const override {
            static const ParamsInfo none;
            return none;
        }
        void AddParam(std::unique_ptr<IParam>) override {}
        bool TryAddParam(const ParamId*, double) override { return false; }
        // The result is cleared on failure too, so a caller that skips the return value reads null
        // and not an old pointer.
        bool TryGetParam(const ParamId*, IParam*& param) override {
            param = nullptr;
            return false;
        }
        void AddEffect(const std::string&, const ParamEffect&) override {}
        void RemoveEffect(const std::string&, const ParamEffect&) override {}
    };
    static None none;
    return none;
}

}  // namespace

void UnitView::Fields(engine::FieldVisitor& v) {
    v("bodyAnchor", bodyAnchor);
    v("speedParamId", speedParamId);
    v("skins", skins);
}

// Gives a pointer into `skins` itself, so it holds only until that vector is resized or replaced.
// The null check comes before the search, so a preset without an id can never be matched by a null
// id.
bool UnitView::TryGet(const UnitSkinId* skinId, SkinPreset*& skinPreset) {
    skinPreset = nullptr;
    if (!skinId) return false;
    for (SkinPreset& preset : skins) {
        if (preset.Id() != skinId) continue;
        skinPreset = &preset;
        return true;
    }
    return false;
}

void UnitView::ApplySkin(const UnitSkinId* skinId) {
    SkinPreset* preset = nullptr;
    if (TryGet(skinId, preset)) preset->Apply();
}

void UnitView::DiscardSkin(const UnitSkinId* skinId) {
    SkinPreset* preset = nullptr;
    if (TryGet(skinId, preset)) preset->Discard();
}

// The pointers are borrowed, not owned. Some stay null depending on where the body lives, so the
// methods below test the ones they need before use.
void UnitView::Inject(engine::Container& container) {
    unit = container.TryResolve<UnitController>();
    units = container.TryResolve<UnitsController>();
    unitsView = container.TryResolve<UnitsView>();
    locationView = container.TryResolve<LocationView>();
    garbageView = container.TryResolve<GarbageView>();
    battles = container.TryResolve<BattlesController>();
    necessities = container.TryResolve<NecessitiesController>();
}

// Disabling the agent makes the body begin unspawned, since IsSpawned reads nothing but the
// agent's state. The speed must be read here, before SetAgentSpeed first overwrites the setting,
// because Walk and the fallback of Run are measured from it. Without an agent it stays 0.
void UnitView::Awake() {
    agent = GetComponent<engine::NavMeshAgent>();
    if (agent == nullptr) return;
    agent->SetEnabled(false);
    agentSpeedInitial = agent->settings.speed;
}

void UnitView::Start() {
    if (unit == nullptr) return;
    Object().SetName(unit->Descriptor().ToString());
    if (speedParamId != nullptr && unit->TryGetParam(speedParamId, speedParam)) {
        // The template's speed replaces whatever value the parameter had. From here on Run reads
        // the parameter, so a later change to it reaches the agent at the next SetMoveSpeed(Run),
        // not at once.
        speedParam->SetValue(agentSpeedInitial);
    } else {
        // Clears anything a failed lookup may have written, so that Run falls back to
        // agentSpeedInitial.
        speedParam = nullptr;
    }
}

void UnitView::OnDestroy() {
    CancelAndCleanUp();
}

IParamsContainer& UnitView::Params() {
    return unit ? static_cast<IParamsContainer&>(*unit) : NoParams();
}

IInteractable* UnitView::ActionInteractable() const {
    IAction* current = ActionValue();
    return current ? current->Interactable() : nullptr;
}

std::vector<IActorView*> UnitView::ActionCompanions() const {
    return ActionExtensions::GetCompanions(ActionValue());
}

void UnitView::SetCurrentUsable(UsableModule* usable) {
    currentUsable = engine::Handle<UsableModule>(usable);
}

// The crowd agent's speed wins where one exists; the setting answers for an agent that has none at
// the moment.
float UnitView::AgentSpeed() const {
    if (agent == nullptr) return 0;
    if (engine::NavAgent* crowdAgent = agent->Agent()) return crowdAgent->Speed();
    return agent->settings.speed;
}

// Writes the setting as well as the crowd agent, because AgentSpeed reads the setting whenever
// there is no crowd agent.
void UnitView::SetAgentSpeed(float speed) {
    if (agent == nullptr) return;
    agent->settings.speed = speed;
    if (engine::NavAgent* crowdAgent = agent->Agent()) crowdAgent->SetSpeed(speed);
}

// Walk is a share of the template's speed and ignores the speed parameter, while Run follows it.
// With a template speed of 3.5 and a parameter raised to 5, Run gives 5 and Walk still about 2.16.
void UnitView::SetMoveSpeed(MoveSpeed speed) {
    switch (speed) {
        case MoveSpeed::Stay:
            SetAgentSpeed(StaySpeed);
            break;
        case MoveSpeed::Run:
            SetAgentSpeed(speedParam ? static_cast<float>(speedParam->Value()) : agentSpeedInitial);
            break;
        case MoveSpeed::Walk:
            SetAgentSpeed(agentSpeedInitial * WalkShare);
            break;
        case MoveSpeed::Unchanged:
            break;
    }
}

ModuleView* UnitView::Module() const {
    ModuleView* view = nullptr;
    if (unit == nullptr || locationView == nullptr) return nullptr;
    return locationView->TryGet(unit->State().Module(), view) ? view : nullptr;
}

// A view that is being destroyed counts as none, so passing one clears the assignment instead of
// leaving the earlier one in place.
void UnitView::SetModule(ModuleView* view) {
    if (unit == nullptr) return;
    const ModuleController* module = view && !view->IsDestroying() ? view->Module() : nullptr;
    unit->State().SetModule(module ? module->Descriptor() : ModuleDescriptor(), engine::DateTime());
}

// While the kept handle resolves, the unit's home descriptor is not read again. A failed lookup is
// not remembered, so a home whose view appears later is found by a later call.
ModuleView* UnitView::HomeModule() {
    if (ModuleView* kept = homeModule.Get()) return kept;
    ModuleView* found = nullptr;
    if (unit && locationView && locationView->TryGet(unit->HomeModuleDescriptor(), found))
        homeModule = engine::Handle<ModuleView>(found);
    return homeModule.Get();
}

int64_t UnitView::RecoveryThreshold() const {
    return unit ? unit->Record().StayParamThreshold() : 0;
}

bool UnitView::IsFatal() const {
    return unit && necessities && necessities->IsFatalUnit(*unit);
}

const UnitsGroup* UnitView::GetGroup() const {
    return unit ? unit->Group() : nullptr;
}

// A body without a group is contained in none, and a null group contains nobody.
bool UnitView::IsContained(const UnitsGroup* group) const {
    const UnitsGroup* own = GetGroup();
    return own && group && *own <= *group;
}

bool UnitView::IsPersistent() const {
    return unit && units && !units->IsRuntimeOnly(*unit);
}

// The event follows the controller's call, so listeners find the change already made. It is raised
// on every call that passes the guard, even if the unit was persistent before.
void UnitView::Persist() {
    if (!unit || !units) return;
    units->Persist(*unit);
    OnPersisted.Raise(true);
}

void UnitView::Unpersist() {
    if (!unit || !units) return;
    units->Unpersist(*unit, false);
    OnPersisted.Raise(false);
}

void UnitView::RemoveSelf(bool silentExit) {
    if (unit && units) units->Remove(*unit, true, silentExit);
}

// Differs from RemoveSelf in passing false as the second argument and in always asking for a
// silent exit.
void UnitView::Disappear() {
    if (unit && units) units->Remove(*unit, false, true);
}

bool UnitView::IsSpawned() const {
    return agent != nullptr && agent->Enabled();
}

// Switches the agent where the body stands, without looking for a point on the navigation mesh;
// TrySpawn is the way to place it there.
void UnitView::SetSpawned(bool spawned) {
    if (agent) agent->SetEnabled(spawned);
}

bool UnitView::TrySpawn(glm::vec3 worldPosition) {
    if (IsSpawned() || agent == nullptr) return false;
    engine::NavMeshQuery& query = engine::SceneNavigation::Of(Object()).Query();
    // The search has no distance limit, so a point far off the mesh is still moved onto it. The
    // point is used as given only when the query finds nothing.
    const auto sampled = query.SamplePosition(worldPosition, std::numeric_limits<float>::max());
    Object().GetTransform().SetPosition(sampled ? sampled->position : worldPosition);
    // Comes after the move, so that the agent starts from the new position and not from where the
    // body stood before.
    agent->SetEnabled(true);
    return true;
}

bool UnitView::TrySpawn(ModuleView* moduleView) {
    if (IsSpawned() || moduleView == nullptr || moduleView->IsDestroying()) return false;
    return TrySpawn(moduleView->GetFreeFloorPoint());
}

// Unlike TrySpawn, a missing or dying module does not stop the spawn: the agent is enabled in
// place.
void UnitView::Spawn(ModuleView* moduleView) {
    if (IsSpawned()) return;
    if (moduleView == nullptr || moduleView->IsDestroying()) {
        SetSpawned(true);
        return;
    }
    TrySpawn(moduleView->GetFreeFloorPoint());
}

void UnitView::Spawn(const ModuleId* moduleId) {
    if (IsSpawned() || locationView == nullptr) return;
    ModuleView* home = HomeModule();
    if (home == nullptr) return;
    auto walk = locationView->EnumerateNearestSkippingFarRepeatedIds(*home);
    LocationView::Found found;
    // The walk is advanced one view at a time and ends at the first match, so nothing beyond it is
    // visited.
    while (walk.Next(found)) {
        if (found.first->Id() == moduleId) return Spawn(found.first);
    }
}

const IItemsContainer::Items& UnitView::HeldItems() const {
    // A static empty collection, because the method returns a reference that must outlive the
    // call.
    static const Items none;
    return unit ? unit->HeldItems() : none;
}

bool UnitView::AddItem(const ItemId* item) {
    if (unit == nullptr || !unit->AddItem(item)) return false;
    SetUsingItem(item);
    return true;
}

// The hand changes only when the last piece of the item it shows is gone. With two of A held and
// then one B added, the hand shows B: taking an A leaves it alone, while taking B empties it,
// although A is still held.
bool UnitView::TakeItem(const ItemId* item) {
    if (unit == nullptr || !unit->TakeItem(item)) return false;
    if (usingItem.Value() == item && !unit->HeldItems().contains(item)) SetUsingItem(nullptr);
    return true;
}

void UnitView::DropItems() {
    std::vector<const ItemId*> held;
    // The ids are copied first because TakeItem changes the collection, which must not happen
    // while it is being iterated.
    for (const auto& [item, count] : HeldItems()) held.push_back(item);
    for (const ItemId* item : held) {
        // Repeats until TakeItem refuses, so every piece of the item goes and the hand is emptied
        // along the way.
        while (TakeItem(item)) {
        }
    }
}

// The value is set before the event, so a listener that calls UsingItem gets the new item. Adding
// the same item twice raises the event twice.
void UnitView::SetUsingItem(const ItemId* item) {
    usingItem.SetValue(item);
    OnUsingItemChanged.Raise(item);
}

bool UnitView::IsInside(const ModuleView* moduleView) const {
    if (moduleView == nullptr) return false;
    engine::Bounds bounds = moduleView->LocalBounds();
    bounds.extents += glm::vec3(0.5f);
    const glm::mat4 toLocal = glm::inverse(moduleView->Object().GetTransform().LocalToWorld());
    glm::vec3 local = glm::vec3(toLocal * glm::vec4(Object().GetTransform().Position(), 1.0f));
    local.y = bounds.center.y;
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    return local.x >= min.x && local.x <= max.x && local.z >= min.z && local.z <= max.z;
}

void UnitView::UpdateInteractionPlace(const engine::SceneObject& place) {
    UpdateInteractionPlace(place.GetTransform().Position(), place.GetTransform().Rotation());
}

// Meant to be called every frame, as the turn depends on the frame's time.
void UnitView::UpdateInteractionPlace(glm::vec3 position, glm::quat rotation) {
    engine::Transform& transform = Object().GetTransform();
    transform.SetPosition(position);
    const float angularSpeed = agent ? agent->settings.angularSpeed : 0.0f;
    // The step is used as the share of the remaining turn, so the turn slows as it nears its end.
    // At 120 degrees a second and a frame of 0.02 seconds it is about 0.042, or 4.2 percent of
    // what is left. The cap at 1 below keeps a long frame from turning past the target, and
    // without an agent the step is 0 and the rotation stays.
    const float step = static_cast<float>(GetWorld().Loop().GetTime().Delta()) * angularSpeed * Radians;
    transform.SetRotation(glm::slerp(transform.Rotation(), rotation, std::min(step, 1.0f)));
}

// Candidates are tried in the order NearHome gives, and one that refuses passes the turn to the
// next. `picking` goes to the candidate's TryStartAction and has no part in that order.
bool UnitView::TryUse(const ModuleId* moduleId, Picking picking, MoveSpeed speed, bool reuseOnComplete) {
    for (UsableModule* usable : UnitUseRoutines::NearHome(*this, moduleId)) {
        if (TryUse(*usable, picking, speed, reuseOnComplete)) return true;
    }
    return false;
}

bool UnitView::TryUse(const ModuleId* moduleId, ModuleView* parentView, MoveSpeed speed,
                      bool reuseOnComplete) {
    if (parentView == nullptr || parentView->IsDestroying()) return false;
    for (UsableModule* usable : UnitUseRoutines::Below(*this, moduleId, *parentView)) {
        if (TryUse(*usable, Picking::Random, speed, reuseOnComplete)) return true;
    }
    return false;
}

// The other use verbs end up here. The action is won before the token is taken, so a refusal
// returns with the behaviour before still running.
bool UnitView::TryUse(UsableModule& usable, Picking picking, MoveSpeed speed, bool reuseOnComplete) {
    std::shared_ptr<Usage> usage;
    if (!usable.TryStartAction(*this, picking, usage)) return false;
    // Must come before the new routine starts: cancelling undoes the temporary changes of the
    // behaviour before, and done later it could undo those of the new one.
    engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
    // Nobody awaits the task, so the token is the means by which the body stops it.
    UnitUseRoutines::UseAsync(this, std::move(usage), speed, reuseOnComplete, std::move(token)).Forget();
    return true;
}

// Starts no action here: the routine waits in the line first. The followed check precedes the
// token, so a refused call leaves the running behaviour untouched.
bool UnitView::TryQueue(const ModuleId* moduleId, bool reuseOnComplete) {
    if (IsBeingFollowed()) return false;
    for (UsableModule* usable : UnitUseRoutines::NearHome(*this, moduleId)) {
        for (UsageInfo& activity : usable->activities) {
            QueueView* queue = activity.Queue();
            if (queue == nullptr || !activity.MatchActor(*this)) continue;
            engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
            // The queue is passed as a handle because the wait spans many frames, in which the
            // queue may be destroyed.
            UnitUseRoutines::QueueAsync(this, engine::Handle<QueueView>(queue), reuseOnComplete,
                                        std::move(token))
                .Forget();
            return true;
        }
    }
    return false;
}

bool UnitView::TryInteract(const std::string& match, Picking picking, MoveSpeed speed) {
    if (locationView == nullptr) return false;
    std::vector<engine::Handle<InteractablePlace>> places = locationView->GetInteractablePlaces();
    ExtensionsList::Shuffle(places);
    // An empty string also counts as blank, since all_of over no characters is true. The unsigned
    // char parameter matters because isspace is undefined for negative values, which a plain char
    // can give for letters outside ASCII.
    const bool any = std::ranges::all_of(match, [](unsigned char c) { return std::isspace(c) != 0; });
    for (const engine::Handle<InteractablePlace>& handle : places) {
        InteractablePlace* place = handle.Get();
        if (!place || (!any && !UnitInteractRoutines::NameContains(place->Object().Name(), match))) continue;
        std::shared_ptr<PlaceAction> action;
        if (!place->TryStartAction(*this, picking, action)) continue;
        engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
        UnitInteractRoutines::RunAsync(this, std::move(action), speed, std::move(token)).Forget();
        return true;
    }
    return false;
}

// `other` may be this very body, as TryInteractSelf passes it. A refusal leaves the behaviour
// before running.
bool UnitView::TryInteract(UnitView* other) {
    if (other == nullptr || other->IsDestroying()) return false;
    auto* interactable = other->Object().GetComponent<IInteractable>();
    std::shared_ptr<IAction> action;
    if (!interactable || !interactable->TryStartAction(*this, Picking::Fast, action)) return false;
    engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
    UnitInteractRoutines::RunAsync(this, std::move(action), MoveSpeed::Stay, std::move(token)).Forget();
    return true;
}

// Chooses two carts before setting out: the nearest one, whose action is started, and a stocked
// one to turn to. For carts at distances 2, 5 and 9 that hold 0, 3 and 0 items, the main cart is
// the one at 2, and the alternative is the one at 5, as the search from the far end passes over
// the empty one at 9.
bool UnitView::TryInteractWithCart(const std::string& match, MoveSpeed speed) {
    if (locationView == nullptr) return false;
    std::vector<InteractableCart*> matching;
    for (const engine::Handle<InteractableCart>& handle : locationView->GetInteractableCarts()) {
        InteractableCart* cart = handle.Get();
        // A cart listed twice is kept once, so the nearest cart cannot turn up again as its own
        // alternative.
        if (cart && std::ranges::find(matching, cart) == matching.end() &&
            UnitInteractRoutines::NameContains(cart->Object().Name(), match))
            matching.push_back(cart);
    }
    const glm::vec3 from = Object().GetTransform().Position();
    // Squared distances sort like the distances themselves and need no square root. The stable
    // sort keeps carts at equal distance in the location view's order.
    std::ranges::stable_sort(matching, {}, [from](const InteractableCart* cart) {
        const glm::vec3 d = cart->Object().GetTransform().Position() - from;
        return glm::dot(d, d);
    });
    if (matching.empty()) return false;
    InteractableCart* main = matching.front();
    // Stays empty when no other matching cart holds anything.
    engine::Handle<InteractableCart> alternative;
    for (auto it = matching.rbegin(); it != matching.rend(); ++it) {
        if (*it == main) break;
        if ((*it)->Cart() && !(*it)->Cart()->IsEmpty()) {
            alternative = engine::Handle<InteractableCart>(*it);
            break;
        }
    }
    std::shared_ptr<InteractableCartAction> action;
    // The nearest cart alone is asked; if it refuses, the verb fails without trying the
    // alternative.
    if (!main->TryStartAction(*this, Picking::Fast, action)) return false;
    engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
    UnitInteractRoutines::InteractWithCartAsync(this, std::move(action), alternative, speed, std::move(token))
        .Forget();
    return true;
}

bool UnitView::TryClean(MoveSpeed speed) {
    for (GarbageItemView* item : UnitCleanRoutines::Candidates(*this)) {
        std::shared_ptr<CleanAction> action;
        if (!item->TryStartAction(*this, Picking::Fast, action)) continue;
        engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
        UnitCleanRoutines::CleanAsync(this, std::move(action), speed, std::move(token)).Forget();
        return true;
    }
    return false;
}

// Takes no token, so whatever the unit is doing goes on after it has joined.
bool UnitView::TryJoinBattle() {
    IBattleController* battle = nullptr;
    if (!unit || !battles || !battles->TryGet(*unit, battle)) return false;
    battle->AddParticipant(*unit);
    return true;
}

std::vector<Fightable*> UnitView::FindEnemies() const {
    return UnitFightRoutines::FindEnemies(*this);
}

// The result is cleared first, so it is null whenever the method returns false.
bool UnitView::TryFight(Fightable*& enemy) {
    enemy = nullptr;
    for (Fightable* candidate : FindEnemies()) {
        std::shared_ptr<FightAction> fight;
        if (!candidate->TryStartAction(*this, Picking::Fast, fight)) continue;
        enemy = candidate;
        engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
        UnitFightRoutines::FightAsync(this, std::move(fight), std::move(token)).Forget();
        return true;
    }
    return false;
}

// The usable is kept through a handle, so one that has been destroyed reads as none.
bool UnitView::TryGetUsable(UsableModule*& usable) const {
    usable = CurrentUsable();
    return usable != nullptr;
}

// Only the first view of the list is tried: if it is being destroyed, the body goes nowhere and
// its behaviour continues.
void UnitView::Go(const ModuleId* targetModuleId, MoveSpeed moveSpeed) {
    const std::vector<ModuleView*> nearest = UnitMoveRoutines::Nearest(*this, targetModuleId);
    if (!nearest.empty()) Go(nearest.front(), moveSpeed);
}

void UnitView::Go(ModuleView* targetModuleView, MoveSpeed moveSpeed) {
    if (targetModuleView == nullptr || targetModuleView->IsDestroying()) return;
    // The floor point is in the module's own space and is passed with the module's object, so the
    // two must be kept together. GoAsync takes the token, hence no token here.
    GoAsync(&targetModuleView->Object(), targetModuleView->GetFreeFloorPoint(ModuleView::Space::Self),
            moveSpeed)
        .Forget();
}

void UnitView::Go(const ModuleId* targetModuleId, UnitView* followUnitView, MoveSpeed moveSpeed) {
    const std::vector<ModuleView*> nearest = UnitMoveRoutines::Nearest(*this, targetModuleId);
    if (!nearest.empty()) Go(nearest.front(), followUnitView, moveSpeed);
}

void UnitView::Go(ModuleView* targetModuleView, UnitView* followUnitView, MoveSpeed moveSpeed) {
    if (targetModuleView == nullptr || targetModuleView->IsDestroying() || followUnitView == nullptr) return;
    engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
    UnitMoveRoutines::EscortAsync(this, followUnitView, &targetModuleView->Object(),
                                  targetModuleView->GetFreeFloorPoint(ModuleView::Space::Self), moveSpeed,
                                  std::move(token))
        .Forget();
}

// A body cannot follow itself; such a call returns before the token is taken.
void UnitView::Follow(UnitView* followUnitView) {
    if (followUnitView == nullptr || followUnitView == this) return;
    engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
    UnitMoveRoutines::FollowAsync(this, followUnitView, {}, std::move(token)).Forget();
}

// A plain function, not a coroutine, so the behaviour before is cancelled at the call itself, even
// if the caller never awaits the returned task.
engine::Task<bool> UnitView::GoAsync(engine::SceneObject* targetSpace, glm::vec3 targetPosition,
                                     MoveSpeed moveSpeed) {
    engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
    return UnitMoveRoutines::WalkAsync(this, targetSpace, targetPosition, moveSpeed, std::move(token));
}

// `back` goes to both the start of the action and the carry, which must agree on the direction.
bool UnitView::TryMove(const std::string& match, bool back) {
    for (Moveable* moveable : UnitWorkRoutines::Moveables(*this, match)) {
        std::shared_ptr<MoveableAction> move;
        if (!moveable->TryStartAction(*this, back, move)) continue;
        engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
        UnitWorkRoutines::CarryAsync(this, std::move(move), back, std::move(token)).Forget();
        return true;
    }
    return false;
}

// The overload below takes the token only once a candidate accepts, so refused candidates do not
// disturb the running behaviour.
bool UnitView::TryConstruct(ConstructableModule*& constructable) {
    for (ConstructableModule* candidate : UnitWorkRoutines::Constructables(*this)) {
        if (TryConstruct(*candidate)) {
            constructable = candidate;
            return true;
        }
    }
    constructable = nullptr;
    return false;
}

bool UnitView::TryConstruct(ConstructableModule& constructable) {
    std::shared_ptr<Construction> construction;
    if (!constructable.TryStartAction(*this, Picking::Nearest, construction)) return false;
    engine::CancellationToken token = cancellation.GetTokenAndCancelPrevious();
    UnitWorkRoutines::BuildAsync(this, std::move(construction), std::move(token)).Forget();
    return true;
}

// Cancelling comes first, so the behaviour can undo its own changes; an action still set after
// that is stopped on its interactable.
void UnitView::CancelAndCleanUp() {
    Cancel();
    // A copy of the shared pointer keeps the action alive through StopAction, even if that call
    // clears the body's current action.
    std::shared_ptr<IAction> current = action.Value();
    if (!current) return;
    if (IInteractable* interactable = current->Interactable()) interactable->StopAction(*current);
}

// The order matters: the clean-up may still need the unit, so the pointer is cleared last. The
// speed parameter came from the unit and must be dropped with it.
void UnitView::Release() {
    CancelAndCleanUp();
    SetSpawned(false);
    unit = nullptr;
    speedParam = nullptr;
}

// The HasObject check lets a component that is not on an object yet be printed too.
std::string UnitView::ToString() const {
    return unit ? unit->ToString() : (HasObject() ? Object().Name() : std::string("UnitView"));
}

}  // namespace bw
