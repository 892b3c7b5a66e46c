#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "data/modules/ModuleId.h"
#include "data/params/ParamId.h"
#include "data/supplies/ItemId.h"
#include "engine/di/IInjectable.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/Task.h"
#include "foundation/Event.h"
#include "foundation/ReactiveValue.h"
#include "framework/extensions/UniqueCancellationTokenSource.h"
#include "logic/supplies/IItemsContainer.h"
#include "scene/interaction/IAction.h"
#include "scene/interaction/IActorView.h"
#include "scene/interaction/Picking.h"
#include "scene/units/MoveSpeed.h"
#include "scene/units/SkinPreset.h"

namespace bw {

class BattlesController;
class ConstructableModule;
class Fightable;
class GarbageItemView;
class GarbageView;
class IParam;
class InteractableCart;
class InteractablePlace;
class InteractableUnit;
class LocationView;
class ModuleView;
class Moveable;
class NecessitiesController;
class QueueView;
class UnitController;
class UnitsController;
class UnitsGroup;
class UnitsView;
class UsableModule;
class Usage;

// The body of one unit in the location scene: the unit's navigation agent, the actor of its interactions
// and the holder of what it carries, whose verbs its behaviour graph calls. It follows its unit's
// controller, which the units view's child scope gives it; the unit's saved state is the truth about
// where it lives and stays. A body is made unspawned (its agent off) and spawned by a verb. Every verb that
// starts a behaviour cancels the one before through the body's one cancellation source, which also ends
// with the body; a behaviour's temporary changes (current action, speed, active flags) are undone the
// moment it is cancelled.
class UnitView final : public engine::Component,
                       public IActorView,
                       public IItemsContainer,
                       public engine::IInjectable {
public:
    // The share of the template's speed a walking unit moves at.
    static constexpr float WalkShare = 0.618034f;
    // A standing agent keeps a speed just above none, so that it keeps its path.
    static constexpr float StaySpeed = 0.000244140625f;

    engine::Handle<engine::SceneObject> bodyAnchor;
    const ParamId* speedParamId = nullptr;
    // The looks the template carries for itself, switched by the unit's graph.
    std::vector<SkinPreset> skins;

    // Skin presets: the first of the id; an id the body does not list finds none and changes nothing.
    bool TryGet(const UnitSkinId* skinId, SkinPreset*& skinPreset);
    void ApplySkin(const UnitSkinId* skinId);
    void DiscardSkin(const UnitSkinId* skinId);

    // Configuration and services.
    engine::SceneObject* BodyAnchor() const { return bodyAnchor.Get(); }
    // None for a body made outside a units view.
    UnitController* Unit() const { return unit; }
    UnitsController* Units() const { return units; }
    UnitsView* GetUnitsView() const { return unitsView; }
    LocationView* GetLocationView() const { return locationView; }
    // None in a scene without garbage.
    GarbageView* GetGarbageView() const { return garbageView; }
    // None outside a location.
    BattlesController* Battles() const { return battles; }
    engine::NavMeshAgent* Agent() const { return agent; }
    float AgentSpeedInitial() const { return agentSpeedInitial; }
    IParam* SpeedParam() const { return speedParam; }

    // IActorView.
    engine::SceneObject& Node() const override { return Object(); }
    IParamsContainer& Params() override;
    engine::LifetimeRef ActorLife() const override { return Life(); }

    // What the unit does now.
    ReactiveValue<std::shared_ptr<IAction>>& Action() { return action; }
    IAction* ActionValue() const { return action.Value().get(); }
    IInteractable* ActionInteractable() const;
    std::vector<IActorView*> ActionCompanions() const;
    UsableModule* CurrentUsable() const { return currentUsable.Get(); }
    void SetCurrentUsable(UsableModule* usable);
    // Set by the escort: the escorting unit is (not yet) near, and none before any escort.
    ReactiveValue<std::optional<bool>>& IsFollowing() { return isFollowing; }
    ReactiveValue<std::optional<bool>>& IsFollowed() { return isFollowed; }
    bool IsBeingFollowed() const { return isFollowed.Value().has_value(); }

    // Speed of the agent.
    float AgentSpeed() const;
    void SetAgentSpeed(float speed);
    void SetMoveSpeed(MoveSpeed speed);

    // Where the unit lives and stays.
    // The module view of the unit's saved assignment; none without one.
    ModuleView* Module() const;
    // Assigns the unit to the view's module without an expiration; none clears the assignment.
    void SetModule(ModuleView* view);
    // Looked up again while the kept view is gone.
    ModuleView* HomeModule();
    int64_t RecoveryThreshold() const;
    bool IsFatal() const;
    const UnitsGroup* GetGroup() const;
    bool IsContained(const UnitsGroup* group) const;

    // Persistence and removal through the units controller.
    bool IsPersistent() const;
    void Persist();
    void Unpersist();
    void RemoveSelf(bool silentExit = false);
    void Disappear();

    // Spawning: a body stands on the navigation mesh while its agent is enabled.
    bool IsSpawned() const;
    void SetSpawned(bool spawned);
    bool TrySpawn(glm::vec3 worldPosition);
    void Spawn(glm::vec3 worldPosition) { TrySpawn(worldPosition); }
    // False for no view.
    bool TrySpawn(ModuleView* moduleView);
    bool TrySpawnHome() { return TrySpawn(HomeModule()); }
    // With no view the agent is enabled where the body stands.
    void Spawn(ModuleView* moduleView);
    void SpawnHome() { Spawn(HomeModule()); }
    // At the first view of the kind on the walk outwards from home; nothing without one.
    void Spawn(const ModuleId* moduleId);

    // IItemsContainer: the unit's items; the hand shows the last item added while some of it is left.
    const Items& HeldItems() const override;
    bool AddItem(const ItemId* item) override;
    bool TakeItem(const ItemId* item) override;
    void DropItems();
    const ItemId* UsingItem() const { return usingItem.Value(); }

    // Placement.
    // Within the module's floor grown by 0.5 on every side, at any height; false for no view.
    bool IsInside(const ModuleView* moduleView) const;
    bool IsInsideHomeModule() { return IsInside(HomeModule()); }
    void UpdateInteractionPlace(const engine::SceneObject& place);
    // Snaps to the position and turns towards the rotation at the agent's turning speed.
    void UpdateInteractionPlace(glm::vec3 position, glm::quat rotation);

    // Use verbs. Candidates by kind lie near home (nearest in the module tree, then in a straight line) or
    // below a parent view; each returns true when a use started, cancelling the behaviour before.
    bool TryUse(const ModuleId* moduleId, MoveSpeed speed = MoveSpeed::Unchanged,
                bool reuseOnComplete = false) {
        return TryUse(moduleId, Picking::Random, speed, reuseOnComplete);
    }
    bool TryUse(const ModuleId* moduleId, Picking picking, MoveSpeed speed, bool reuseOnComplete);
    // False for no parent view.
    bool TryUse(const ModuleId* moduleId, ModuleView* parentView, MoveSpeed speed = MoveSpeed::Unchanged,
                bool reuseOnComplete = false);
    bool TryUseHome(const ModuleId* moduleId, MoveSpeed speed = MoveSpeed::Unchanged,
                    bool reuseOnComplete = false) {
        return TryUse(moduleId, HomeModule(), speed, reuseOnComplete);
    }
    bool TryUse(UsableModule& usable, MoveSpeed speed = MoveSpeed::Unchanged, bool reuseOnComplete = false) {
        return TryUse(usable, Picking::Random, speed, reuseOnComplete);
    }
    bool TryUse(UsableModule& usable, Picking picking, MoveSpeed speed, bool reuseOnComplete);
    // Sends the unit into the waiting line of the first slot near home that admits it; never while it is
    // being followed.
    bool TryQueue(const ModuleId* moduleId, bool reuseOnComplete = false);
    bool TryGetUsable(UsableModule*& usable) const;

    // Movement verbs. Each starts a walk that cancels the behaviour before, except where it finds nothing
    // to go to: then the behaviour before goes on.
    // To the nearest module view of the kind in a straight line.
    void Go(const ModuleId* targetModuleId, MoveSpeed moveSpeed = MoveSpeed::Unchanged);
    // To a free floor point of the module.
    void Go(ModuleView* targetModuleView, MoveSpeed moveSpeed = MoveSpeed::Unchanged);
    // Leads `followUnitView` to the nearest module view of the kind, or to a free floor point of the module.
    void Go(const ModuleId* targetModuleId, UnitView* followUnitView, MoveSpeed moveSpeed);
    void Go(ModuleView* targetModuleView, UnitView* followUnitView,
            MoveSpeed moveSpeed = MoveSpeed::Unchanged);
    void GoHome(MoveSpeed moveSpeed = MoveSpeed::Unchanged) { Go(HomeModule(), moveSpeed); }
    // Keeps following the other body until the next behaviour.
    void Follow(UnitView* followUnitView);
    // The walk to a point in the space of a scene object as an awaitable: true on arrival, false when the
    // space is gone or the point cannot be reached, cancelled by the body's next behaviour.
    engine::Task<bool> GoAsync(engine::SceneObject* targetSpace, glm::vec3 targetPosition,
                               MoveSpeed moveSpeed = MoveSpeed::Unchanged);

    // Work verbs: true when the work started (cancelling the behaviour before), false when there was none
    // to start (the behaviour before goes on).
    // Carries the nearest movable object whose name holds `match` (any case) that can go that way: back to
    // its start, or on to its end.
    bool TryMove(const std::string& match, bool back);
    // Builds where it is needed most: the constructable module with the fewest builders, then the one
    // nearest to completion; gives the module chosen, or none.
    bool TryConstruct(ConstructableModule*& constructable);
    bool TryConstruct(ConstructableModule& constructable);
    // Interact verbs. A place verb tries the scene's places whose name contains `match` (any letter case;
    // blank matches all) in a new random order each time; a unit verb acts on the first interactable of
    // the other body (at Stay speed); a cart verb takes one item from the nearest matching cart, or from
    // the farthest matching one that still holds some when the nearest is empty by then. Each returns
    // true when an interaction started, cancelling the behaviour before.
    bool TryInteract(MoveSpeed speed) { return TryInteract(std::string(), Picking::Random, speed); }
    bool TryInteract(const std::string& match, MoveSpeed speed) {
        return TryInteract(match, Picking::Random, speed);
    }
    bool TryInteract(const std::string& match, Picking picking, MoveSpeed speed);
    // False for no body.
    bool TryInteract(UnitView* other);
    bool TryInteractSelf() { return TryInteract(this); }
    bool TryInteractWithCart(const std::string& match, MoveSpeed speed);

    // Cleans the nearest garbage item that is not cleaned yet; true when the cleaning started,
    // cancelling the behaviour before.
    bool TryClean(MoveSpeed speed);

    // Fight verbs, in the riot the unit takes part in. Joining counts the unit in on its side; false outside
    // every riot.
    bool TryJoinBattle();
    // The living fightables of the unit's enemies, nearest first; none outside every riot.
    std::vector<Fightable*> FindEnemies() const;
    // Fights the nearest enemy that admits the body, cancelling the behaviour before; false with no enemy
    // (the behaviour before goes on).
    bool TryFight(Fightable*& enemy);

    // Cancellation: the running behaviour ends (undoing what it set) and nothing new starts; the clean-up
    // also stops the current action on its interactable.
    void Cancel() { cancellation.Cancel(); }
    void CancelAndCleanUp();
    // For the units view, when the unit leaves: the body ends what it does at once and calls into its
    // unit no more, though its object goes only at the end of the frame.
    void Release();

    // "Unit[{descriptor}]", or the object's name without a unit.
    std::string ToString() const;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

    Event<bool> OnPersisted;
    Event<UsableModule*> OnUsageStart;
    Event<UsableModule*> OnUsageFinish;
    Event<InteractablePlace*> OnInteractPlaceStart;
    Event<InteractablePlace*> OnInteractPlaceFinish;
    Event<InteractableUnit*> OnInteractUnitStart;
    Event<InteractableUnit*> OnInteractUnitFinish;
    Event<InteractableCart*> OnInteractCartStart;
    Event<InteractableCart*> OnInteractCartFinish;
    // The unit has reached the garbage and starts cleaning, and the cleaning is complete.
    Event<GarbageItemView*> OnCleanStart;
    Event<GarbageItemView*> OnCleanFinish;
    // A walk to a point of a target begins, and the unit has arrived there; with the target's node.
    Event<engine::SceneObject*> OnGoStart;
    Event<engine::SceneObject*> OnGoFinish;
    // A carry begins (before the walk to the object), and the object has been put down at its end.
    Event<Moveable*> OnMoveStart;
    Event<Moveable*> OnMoveFinish;
    Event<const ItemId*> OnUsingItemChanged;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class UnitUseRoutines;

    void SetUsingItem(const ItemId* item);

    UnitController* unit = nullptr;
    UnitsController* units = nullptr;
    UnitsView* unitsView = nullptr;
    LocationView* locationView = nullptr;
    GarbageView* garbageView = nullptr;
    BattlesController* battles = nullptr;
    NecessitiesController* necessities = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    float agentSpeedInitial = 0;
    IParam* speedParam = nullptr;
    UniqueCancellationTokenSource cancellation{*this};
    ReactiveValue<std::shared_ptr<IAction>> action;
    ReactiveValue<std::optional<bool>> isFollowing;
    ReactiveValue<std::optional<bool>> isFollowed;
    engine::Handle<ModuleView> homeModule;
    engine::Handle<UsableModule> currentUsable;
    ReactiveValue<const ItemId*> usingItem{nullptr};
};

}  // namespace bw
