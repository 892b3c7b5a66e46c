#pragma once

#include <string>

#include "engine/objects/Handle.h"
#include "ui/tutorial/Scenario.h"

namespace bw {

class CameraController;
class LocationEventsController;
class OffersUIController;
class UnitsDeliveryView;
class UnitsGroup;
class UnitsView;
class UnitView;

// The lesson "guestspecial": it holds back the guests of uncertain arrival until its turn, then brings one
// for sure, waits until a guest of the special group heads for its home room, follows it in a short
// cutscene with the offers and the location events off, and explains it in speech.
class GuestSpecial final : public Scenario {
public:
    const UnitsGroup* specialGroup = nullptr;
    // Seconds of game time the camera follows the guest before it frames the guest with its home room.
    float followDuration = 1;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScenarioName() const override { return "guestspecial"; }
    void Inject(engine::Container& container, engine::World& gameWorld, engine::LifetimeRef scope) override;

    UnitView* SpecialUnitView() const { return specialUnitView.Get(); }

protected:
    void Prepare() override;
    engine::Task<> WaitForStartAsync(engine::CancellationToken token) override;
    engine::Task<> ExecuteAsync(engine::CancellationToken token) override;
    void CleanUp() override;

private:
    engine::Task<> WaitForSpecialGuestAsync(engine::CancellationToken token);

    engine::Handle<CameraController> camera;
    engine::Handle<UnitsView> unitsView;
    engine::Handle<UnitsDeliveryView> unitsDelivery;
    OffersUIController* offersUIController = nullptr;
    LocationEventsController* locationEvents = nullptr;
    engine::Handle<UnitView> specialUnitView;
};

}  // namespace bw
