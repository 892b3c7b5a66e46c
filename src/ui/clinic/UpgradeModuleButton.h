#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IModalsController;
class LocationView;
class ModuleId;
class ModuleUpgradeModal;

// A button elsewhere in the UI that opens the upgrade screen of the first owned room of one kind; the
// camera comes back to where it was once the screen closes.
class UpgradeModuleButton final : public engine::Component, public engine::IInjectable {
public:
    const ModuleId* module = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // The screen it opened; nullptr when the location has no owned room of the kind.
    ModuleUpgradeModal* Open();

protected:
    void Start() override;

private:
    IModalsController* modals = nullptr;
    LocationView* locationView = nullptr;
    engine::Subscription click;
};

}  // namespace bw
