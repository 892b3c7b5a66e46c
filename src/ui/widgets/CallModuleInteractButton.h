#pragma once

#include "data/modules/ModuleId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class LocationView;

// A shortcut to a module: a click on the button of its object taps the first owned module of its kind in
// the shown location, as a tap on that module in the scene would, which opens the module's screen.
class CallModuleInteractButton final : public engine::Component, public engine::IInjectable {
public:
    const ModuleId* moduleId = nullptr;

    void Inject(engine::Container& container) override;
    // Taps the module; false when the location has no owned module of the kind.
    bool Show();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<LocationView> locationView;
    engine::Subscription click;
};

}  // namespace bw
