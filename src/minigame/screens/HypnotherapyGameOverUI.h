#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {
class IModalsController;
}

namespace bw::minigame {

class PlayerView;
class UnitView;
class UnitsView;

// Watches the player's health: when it falls to 0 the game-over screen is shown, once per death; health
// above 0 again (a respawn) arms it for the next.
class HypnotherapyGameOverUI final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Take(UnitView* unit);
    void OnHealth(double value);

    UnitsView* playerView = nullptr;
    IModalsController* modals = nullptr;
    engine::Handle<PlayerView> player;
    engine::Subscription created;
    engine::Subscription health;
    bool isDead = false;
};

}  // namespace bw::minigame
