#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {
namespace engine {
class UiButton;
}
class IModal;
class LocationsController;
class MetaGamesController;
}  // namespace bw

namespace bw::minigame {

// The mini-game's pause: while it is open the game's time stands; its resume button goes back to play,
// its leave button back to the clinic the run came from, with no result.
class HypnotherapyPauseModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiButton> returnButton;
    engine::Handle<engine::UiButton> exitButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void Return();
    void Exit();
    void SetTimeScale(double scale);

protected:
    void Start() override;

private:
    MetaGamesController* metaGames = nullptr;
    IModal* modal = nullptr;
    LocationsController* locations = nullptr;
    engine::Subscription returnClick;
    engine::Subscription exitClick;
};

}  // namespace bw::minigame
