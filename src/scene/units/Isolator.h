#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class IsolatorController;
class UnitController;
class UnitsView;

// The isolator of the location scene: an isolated unit's body leaves the scene for the length of its stay,
// and the released unit's body is made again at the isolator's exit, not inside the isolator.
class Isolator final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::SceneObject> exitPlace;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUnitIsolated(UnitController* unit, bool isolated);

    IsolatorController* isolator = nullptr;
    UnitsView* unitsView = nullptr;
    engine::Subscription isolations;
};

}  // namespace bw
