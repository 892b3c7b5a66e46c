#pragma once

#include <vector>

#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class LocationView;
class ModuleView;
class UnitView;

namespace engine {
class GraphEventBus;
class GraphVariables;
}  // namespace engine

// The bridge from one unit's body to the behaviour graphs: it raises the unit's graph events from the
// body's events, its follow flags and its saved module, and keeps the unit's object variables current:
// "module" (the view of the module the saved state names) and one variable per listed param, named by the
// param's lower-case name. It works only beside a body and a graph-variables component; without either it
// disables itself and raises nothing.
class UnitBroker final : public engine::Component, public engine::IInjectable {
public:
    // The unit params published as variables, set in the template.
    std::vector<const ParamId*> paramsAsVars;

    static constexpr const char* ModuleVariable = "module";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::GraphEventBus& Bus() const;
    void SetModuleVariable(ModuleView* view);

    LocationView* locationView = nullptr;
    UnitView* unitView = nullptr;
    engine::GraphVariables* variables = nullptr;
    // Every subscription ends with the broker, so no event of a unit that outlives its body reaches it.
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
