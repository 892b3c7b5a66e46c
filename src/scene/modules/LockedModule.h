#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "scene/modules/ScopedCopy.h"

namespace bw {

class ILockable;
class ModuleLockView;
class ModuleView;

// A module that waits for other modules (its lockers) to be owned before it can be bought: each locker not
// owned at the start locks every lock set on the object with the locker's descriptor until it becomes
// owned; while one is missing a lock view floats over the module and names them.
class LockedModule final : public engine::Component, public engine::IInjectable {
public:
    std::vector<engine::Handle<ModuleView>> lockerModules;
    // The path under content/ of the lock view's template.
    std::string lockViewTemplate;

    ModuleView* View() const { return moduleView.Get(); }
    // The lockers still there, in authored order.
    std::vector<ModuleView*> LockerModules() const;
    // None while every locker is owned.
    ModuleLockView* LockView() const;

    void Inject(engine::Container& container) override { this->container = &container; }
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateLockView();

    engine::Handle<ModuleView> moduleView;
    std::vector<ILockable*> lockables;
    engine::Container* container = nullptr;
    ScopedCopy lockView;
    std::vector<engine::Subscription> waits;
};

}  // namespace bw
