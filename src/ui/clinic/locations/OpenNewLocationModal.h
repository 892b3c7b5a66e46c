#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

namespace engine {
class UiElement;
}  // namespace engine

class LocationInfo;
class LocationsController;
class UiButtonPlus;

// The open-location offer's screen (its argument: the vacant location): the travel button owns the
// location and goes there when the build holds its scene (the current location stays otherwise). The
// layout is rebuilt at the end of the first frame, once the texts are in.
class OpenNewLocationModal final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<UiButtonPlus> travelButton;
    engine::Handle<UiButtonPlus> closeButton;
    engine::Handle<engine::UiElement> rect;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    void Travel();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> RebuildAtEndOfFrame(engine::CancellationToken token);

    const LocationInfo* locationInfo = nullptr;
    LocationsController* locations = nullptr;
    engine::CancellationSource life;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
