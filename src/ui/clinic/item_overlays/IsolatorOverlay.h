#pragma once

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiText;
}

class IsolatorController;
class LocationSlot;
class LocationView;
class ModuleId;

// The counter over the isolator: how many of the location's units are held in a module until a set time
// (the isolated ones and, during a visit, the visitors), hidden while there are none. Redrawn at every
// isolation and release; without the isolator module or the counter's text it stays without a counter.
class IsolatorOverlay final : public engine::Component, public engine::IInjectable {
public:
    const ModuleId* isolatorModule = nullptr;
    engine::TemplateRef overlayTemplate;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    engine::SceneObject* Overlay() const { return isolatorUI; }

protected:
    void Start() override;
    void OnDestroy() override { isolated = {}; }

private:
    void UpdateCount();

    LocationView* locationView = nullptr;
    LocationSlot* locationSlot = nullptr;
    IsolatorController* isolator = nullptr;
    engine::SceneObject* isolatorUI = nullptr;
    engine::Handle<engine::UiText> countLabel;
    engine::Subscription isolated;
};

}  // namespace bw
