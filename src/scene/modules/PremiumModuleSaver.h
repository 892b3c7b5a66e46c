#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class ModuleView;
class PremiumModulesSlot;

// Records in the saved premium modules that its module is owned, at the start and whenever it becomes
// owned; a module that stops being owned stays recorded.
class PremiumModuleSaver final : public engine::Component, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { ownedChanged.Reset(); }

private:
    void Save(bool owned);

    PremiumModulesSlot* slot = nullptr;
    engine::Handle<ModuleView> view;
    engine::Subscription ownedChanged;
};

}  // namespace bw
