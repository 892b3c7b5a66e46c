#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/physics/ITriggerListener.h"

namespace bw {

class ModuleView;

// A trigger volume of a module that tells the actors walking in and out which module areas they entered
// or left: the areas on its list, which are itself and every area that names it as its source. An area
// with a source speaks through the source's volume and does not react to its own.
class ModuleArea final : public engine::Component, public engine::ITriggerListener {
public:
    engine::Handle<ModuleArea> sourceArea;

    // The module view on the same object; none without one.
    ModuleView* GetModuleView() const { return moduleView; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Destinations = std::vector<engine::Handle<ModuleArea>>;

    // The list this area speaks to, made when first asked for.
    const std::shared_ptr<Destinations>& OwnDestinations();
    void Notify(engine::Collider& other, bool enter);

    ModuleView* moduleView = nullptr;
    std::shared_ptr<Destinations> destinations;
    std::weak_ptr<Destinations> joined;
};

}  // namespace bw
