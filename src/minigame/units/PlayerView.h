#pragma once

#include "engine/core/Subscription.h"
#include "engine/objects/Handle.h"
#include "minigame/units/UnitView.h"

namespace bw {
class MetaGamesController;
}

namespace bw::engine {
class SoundSource;
}

namespace bw::minigame {

class EnemyView;
class InputController;
class InteractableView;

// The player: walks where the drag points, and once it stands fights the nearest living enemy in reach
// or else uses the nearest unopened object in its use reach, on its own; its model's animations call back
// at their hit and use frames. The clinic's upgrades of the run are added to its params as it starts.
class PlayerView final : public UnitView {
public:
    static constexpr const char* UpgradeSource = "Upgrade";

    float findEnemyTimeout = 0.1f;
    const ParamId* meleeDamageId = nullptr;
    const ParamId* meleeSpeedAttackId = nullptr;
    const ParamId* meleeAttackRadiusId = nullptr;
    const ParamId* repairId = nullptr;
    const ParamId* interactRadiusId = nullptr;
    engine::Handle<engine::SoundSource> attackSource;
    engine::Handle<engine::SoundSource> damageSource;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void InitParameters() override;
    void Attack() override;
    void CompleteAttack() override {}
    void Interact() override;

    // Called by enemies, shots and traps; a player without health takes none.
    void Damage(double value);
    // Full health where it fell, moving again as the drag says.
    void Respawn();

    EnemyView* CurrentEnemy() const { return currentEnemy.Get(); }
    InteractableView* CurrentInteractable() const { return currentInteractableView.Get(); }
    float CurrentSpeed() const { return speed; }
    glm::vec3 StartPosition() const { return startPosition; }

    // The drag began (true) or ended (false).
    void DisableMove(bool isActive);
    bool TryFindEnemy();
    bool TryFindInteractableObject();
    void CancelUse();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddUpgrades();
    void CompleteInteract(bool completed);
    void Move();
    void Dead();
    void RestartSearch();
    void StepSearch();
    double Reach() const;

    MetaGamesController* metaGames = nullptr;
    InputController* input = nullptr;
    float speed = 0;
    float minSpeed = 0;
    float smooth = 2;
    engine::Handle<EnemyView> currentEnemy;
    engine::Handle<InteractableView> currentInteractableView;
    engine::Subscription interactableCompleted;
    engine::Subscription inputActive;
    glm::vec3 startPosition{0, 0, 0};
    IParam* damageParam = nullptr;
    IParam* attackSpeedParam = nullptr;
    IParam* reachParam = nullptr;
    IParam* repairParam = nullptr;
    IParam* interactRadiusParam = nullptr;
    // The repeated enemy search while the player stands: running, and the game time waited in this round.
    bool searching = false;
    double searchWaited = 0;
};

}  // namespace bw::minigame
