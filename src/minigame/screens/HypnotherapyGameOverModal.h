#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {
class IAnalyticsController;
class IModal;
class LocationsController;
class MetaGamesController;
class TradeButton;
class UiTradeButton;
namespace engine {
class UiImage;
class UiText;
}  // namespace engine
}  // namespace bw

namespace bw::minigame {

class UnitsView;

// The game over: a countdown of `startTimer` seconds of game time, shown as whole seconds and as the fill
// of the progress image, and two priced ways to go on (crystals, a rewarded video), each of which revives
// the player where it fell. At the countdown's end the run ends as lost and goes back to the clinic.
class HypnotherapyGameOverModal final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* EndLevelEventName = "Hypno_Level_End";

    float startTimer = 10;
    engine::Handle<engine::UiText> timerText;
    engine::Handle<engine::UiImage> progress;
    engine::Handle<UiTradeButton> hardButton;
    engine::Handle<UiTradeButton> adsButton;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void Respawn();
    void Exit();
    double Timer() const { return timer; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Listen(const UiTradeButton* holder, engine::Subscription& traded);

    MetaGamesController* metaGames = nullptr;
    IModal* modal = nullptr;
    LocationsController* locations = nullptr;
    UnitsView* units = nullptr;
    IAnalyticsController* analytics = nullptr;
    engine::Subscription hardTraded;
    engine::Subscription adsTraded;
    double timer = 0;
    bool timerOn = false;
};

}  // namespace bw::minigame
