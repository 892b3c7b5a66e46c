#pragma once

#include <memory>

#include "data/supplies/ItemId.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Subscription.h"
#include "engine/nav/NavMeshAgent.h"
#include "foundation/Event.h"
#include "scene/interaction/AnimatorControllerBase.h"

namespace bw {

class ItemsInfo;
class LocationController;
class UnitView;

// The animator of a unit's body: it plays the clip of the body's current action, the clip of the item in
// the unit's hand (in place of the placeholder clip "Item", with the boolean "Item"), and drives the walk
// by the float "Speed", the agent's speed damped over an eighth of a second.
class UnitAnimatorController final : public AnimatorControllerBase {
public:
    static constexpr float SpeedDampTime = 0.125f;
    // Where the clips that items name for their holders lie under content/.
    static constexpr const char* ItemClipsFolder = "Game/Animations/Items/";

    static int SpeedHash();
    static int ItemHash();

    void Inject(engine::Container& container) override;

    // Raised with the item's clip when it starts, and with none when the hand empties.
    Event<const std::shared_ptr<engine::AnimationClip>&> OnItemAnimationChanged;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool TryGetAnimation(const IAction& action, std::shared_ptr<engine::AnimationClip>& clip,
                         const IAnimationResolver*& resolver) override;

private:
    void SetItemCustom(const ItemId* item);

    engine::NavMeshAgent* agent = nullptr;
    LocationController* location = nullptr;
    const ItemsInfo* itemsInfo = nullptr;
    engine::Subscription actionChanged;
    engine::Subscription itemChanged;
};

}  // namespace bw
