#pragma once

namespace bw {

class ModuleArea;

// Whatever walks into module areas and wants to know: told once per area the volume speaks for.
class IModuleAreaActor {
public:
    virtual ~IModuleAreaActor() = default;
    virtual void Exit(ModuleArea& area) = 0;
    virtual void Enter(ModuleArea& area) = 0;
};

}  // namespace bw
