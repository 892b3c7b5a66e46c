#pragma once

#include "engine/objects/Component.h"
#include "scene/IModuleAreaActor.h"

namespace bw {

class UnitView;

// While the unit stands inside a module's area, each of its params that the module also has grows at the
// module's value per game hour, under the module's name: the same source as a use of that module, so a
// use and an area of one module do not add up.
class ModuleAreaUnitEffects final : public engine::Component, public IModuleAreaActor {
public:
    void Enter(ModuleArea& area) override;
    void Exit(ModuleArea& area) override;

protected:
    void Awake() override;

private:
    UnitView* body = nullptr;
};

}  // namespace bw
