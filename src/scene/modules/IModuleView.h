#pragma once

namespace bw {

class ModuleController;

// What the interactables of a module need of the module's view on their scene object: the module's
// controller once the location has registered it, and whether the module is owned.
class IModuleView {
public:
    virtual ~IModuleView() = default;
    // None until the view is bound to its module.
    virtual ModuleController* Module() const = 0;
    virtual bool IsOwned() const = 0;
};

}  // namespace bw
