#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"
#include "minigame/ILevelPopulation.h"

namespace bw {
class UnitId;
}

namespace bw::minigame {

class CameraFollow;
class EnemyView;
class LevelView;
class LevelsView;
class PlayerView;
class UnitView;
class UnitsInfo;

// Makes the units of the run's level at its spawn points, in their order, each in a scope of its own that
// holds its record: the player (whom the camera follows) and the enemies, each started with the level.
// A point whose unit has no record, or a record without bodies, stays empty.
class UnitsView final : public engine::Component, public engine::IInjectable, public ILevelPopulation {
public:
    const UnitId* playerId = nullptr;

    UnitsView();
    ~UnitsView() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    PlayerView* Player() const { return player.Get(); }
    std::vector<EnemyView*> Enemies() const;
    bool IsInitialized() const override { return isInitialized; }

    Event<UnitView&> OnUnitCreate;
    Event<const UnitId*> OnUnitDead;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Spawn(LevelView& level);

    engine::Container* container = nullptr;
    CameraFollow* camera = nullptr;
    LevelsView* levels = nullptr;
    const UnitsInfo* units = nullptr;
    engine::Handle<PlayerView> player;
    std::vector<engine::Handle<EnemyView>> enemies;
    std::vector<engine::Subscription> deaths;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    engine::Subscription levelCreate;
    bool isInitialized = false;
};

}  // namespace bw::minigame
