/*
 * Feeds three inputs of a body into its animator: the current action, the item in use and the
 * walking speed. Awake looks up the agent and the UnitView and subscribes to action and item
 * changes, which go through SetActionCustom and SetItemCustom, while Update writes the speed each
 * frame. Without a UnitView the two subscriptions are not made, yet the speed is still driven if
 * an agent was found.
 */
#include "scene/units/UnitAnimatorController.h"

#include <glm/geometric.hpp>

#include "data/supplies/ItemsInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "logic/locations/LocationController.h"
#include "scene/AnimationMocks.h"
#include "scene/interaction/ActionExtensions.h"
#include "scene/units/UnitView.h"

namespace bw {

int UnitAnimatorController::SpeedHash() {
    // Hashed once on first use and shared by every instance.
    static const int hash = engine::Animator::StringToHash("Speed");
    return hash;
}

int UnitAnimatorController::ItemHash() {
    static const int hash = engine::Animator::StringToHash("Item");
    return hash;
}

void UnitAnimatorController::Inject(engine::Container& container) {
    AnimatorControllerBase::Inject(container);
    location = container.TryResolve<LocationController>();
    itemsInfo = container.TryResolve<ItemsInfo>();
}

void UnitAnimatorController::Awake() {
    AnimatorControllerBase::Awake();
    agent = Object().GetComponentInParent<engine::NavMeshAgent>();
    UnitView* body = Object().GetComponentInParent<UnitView>();
    if (body == nullptr) return;
    actionChanged = body->Action().OnChanged().Subscribe(
        [this](const std::shared_ptr<IAction>& action) { SetActionCustom(action.get()); });
    // Applied by hand once, for an action that was current before the subscription existed.
    SetActionCustom(body->ActionValue());
    itemChanged = body->OnUsingItemChanged.Subscribe([this](const ItemId* item) { SetItemCustom(item); });
    SetItemCustom(body->UsingItem());
}

void UnitAnimatorController::OnDestroy() {
    actionChanged.Reset();
    itemChanged.Reset();
}

void UnitAnimatorController::Update() {
    engine::Animator* animator = GetAnimator();
    if (animator == nullptr || agent == nullptr) return;
    const engine::NavAgent* walking = agent->Agent();
    // A missing or disabled agent counts as standing still; a velocity of (3, 0, 4) gives 5.
    const float speed = walking && walking->IsEnabled() ? glm::length(walking->Velocity()) : 0.0f;
    animator->SetFloat(SpeedHash(), speed, SpeedDampTime,
                       static_cast<float>(GetWorld().Loop().GetTime().Delta()));
}

bool UnitAnimatorController::TryGetAnimation(const IAction& action,
                                             std::shared_ptr<engine::AnimationClip>& clip,
                                             const IAnimationResolver*& resolver) {
    return ActionExtensions::TryGetActor(action, clip, resolver);
}

void UnitAnimatorController::SetItemCustom(const ItemId* item) {
    engine::Animator* animator = GetAnimator();
    if (item == nullptr) {
        if (animator) animator->SetBool(ItemHash(), false);
        OnItemAnimationChanged.Raise(nullptr);
        return;
    }
    const ItemInfo* info = nullptr;
    if (!itemsInfo || !location || !itemsInfo->TryGet(location->Id(), item, info)) return;
    const std::string* name = info->ActorAnimation();
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    // An item naming "Dig" maps to "Game/Animations/Items/Dig"; no name gives an empty path, which
    // is not looked up.
    const std::string path = name && !name->empty() ? ItemClipsFolder + *name : std::string();
    std::shared_ptr<engine::AnimationClip> clip =
        assets && !path.empty() && assets->Exists(path) ? assets->Load<engine::AnimationClip>(path) : nullptr;
    if (!clip) return;
    // The clip replaces the placeholder before the flag is raised, so the item state does not
    // begin on the placeholder.
    if (Overrides() && Mocks()) Overrides()->Set(Mocks()->Find("Item"), clip);
    if (animator) animator->SetBool(ItemHash(), true);
    OnItemAnimationChanged.Raise(clip);
}

}  // namespace bw
