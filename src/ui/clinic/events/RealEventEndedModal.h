#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class LocationsController;
class UiButtonPlus;

// The screen shown inside an event location once its event is over: its button takes the player to the
// first clinic of the owned ones, in the order they were owned, and hides the screen.
class RealEventEndedModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiButtonPlus> returnButton;

    void Return();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { click.Reset(); }

private:
    LocationsController* locations = nullptr;
    engine::Subscription click;
};

}  // namespace bw
