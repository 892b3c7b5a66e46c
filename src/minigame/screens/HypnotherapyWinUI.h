#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {
class IModalsController;
class MetaGamesController;
}  // namespace bw

namespace bw::minigame {

class InteractablesView;

// Watches the level's portal: the player's first entry shows the win screen and records the level as
// completed. A run is won once: later entries show nothing, pay nothing and complete nothing.
class HypnotherapyWinUI final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

    void Win();
    bool IsWon() const { return won; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init();

    InteractablesView* interactablesView = nullptr;
    IModalsController* modals = nullptr;
    MetaGamesController* metaGames = nullptr;
    engine::Subscription inited;
    engine::Subscription exit;
    bool won = false;
};

}  // namespace bw::minigame
