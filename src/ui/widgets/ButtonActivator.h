#pragma once

#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class LocationController;
class RemoteBalanceKeysInfo;

// Shows its elements once the player owns a module of its kind in the current location, and keeps them
// shown. A remote key, when set and listed, can switch the rule off: a value below 1 (or one that does not
// parse) keeps the elements hidden whatever is owned.
class ButtonActivator final : public engine::Component, public engine::IInjectable {
public:
    const ModuleId* moduleId = nullptr;
    std::string remoteBalanceKey;
    std::vector<engine::Handle<engine::SceneObject>> activateElements;

    void Inject(engine::Container& container) override;
    bool IsActive() const { return isActive; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Activate(bool owned);
    void SetElementsActive(bool value) const;

    LocationController* location = nullptr;
    engine::LifetimeRef scopeLife;
    const RemoteBalanceKeysInfo* keys = nullptr;
    std::vector<engine::Subscription> ownedChanged;
    bool isActive = false;
};

}  // namespace bw
