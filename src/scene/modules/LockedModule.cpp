/*
 * Gives every lock set on the object one reason per locker module not yet owned, and keeps a lock
 * view in step with them. Awake collects the lock sets, Start adds the reasons and waits on each
 * such locker's ownership, and each wait takes back just the reason it stands for. Start and every
 * finished wait end in UpdateLockView, which reads ownership afresh from the lockers instead of
 * looking at the reasons.
 */
#include "scene/modules/LockedModule.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/objects/HandleField.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "scene/modules/Locking.h"
#include "scene/modules/ModuleLockView.h"

namespace bw {

void LockedModule::Fields(engine::FieldVisitor& v) {
    v("lockerModules", lockerModules);
    v("lockViewTemplate", lockViewTemplate);
}

std::vector<ModuleView*> LockedModule::LockerModules() const {
    std::vector<ModuleView*> result;
    for (const auto& locker : lockerModules) {
        if (ModuleView* alive = locker.Get()) result.push_back(alive);
    }
    return result;
}

ModuleLockView* LockedModule::LockView() const {
    return lockView.Get<ModuleLockView>();
}

void LockedModule::Awake() {
    moduleView = Object().GetComponent<ModuleView>();
    lockables = Object().GetComponents<ILockable>();
}

void LockedModule::Start() {
    for (ModuleView* locker : LockerModules()) {
        ModuleController* module = locker->Module();
        if (!module || module->IsOwned()) continue;
        const std::string reason = module->Descriptor().ToString();
        for (ILockable* lockable : lockables) lockable->Locking().Add(reason);
        // The wait finds its own subscription by index, because a later push_back may move the
        // elements. Finished waits are reset in place, not erased, so the other indexes stay
        // right.
        const size_t at = waits.size();
        waits.push_back(module->Owned().OnChanged().Subscribe([this, reason, at](const bool&) {
            // Once: the wait ends before the locks change anything (what it needs is copied first).
            LockedModule& self = *this;
            const std::string done = reason;
            self.waits[at].Reset();
            for (ILockable* lockable : self.lockables) lockable->Locking().Remove(done);
            self.UpdateLockView();
        }));
    }
    UpdateLockView();
}

void LockedModule::OnDestroy() {
    waits.clear();
}

void LockedModule::UpdateLockView() {
    // A sign already up gets its shorter list here; a new one fills its text in its own Start.
    if (ModuleLockView* view = LockView()) view->RefreshDescription();
    bool missing = false;
    for (ModuleView* locker : LockerModules()) missing = missing || !locker->IsOwned();
    if (missing) {
        lockView.Make(*this, container, lockViewTemplate,
                      [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(*this); });
    } else {
        lockView.Destroy(*this);
    }
}

}  // namespace bw
