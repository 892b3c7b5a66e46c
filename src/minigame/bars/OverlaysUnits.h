#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw::engine {
class ContainerBuilder;
}

namespace bw::minigame {

class InteractablesView;
class UnitView;
class UnitsView;

// Makes the bars once, after the units and objects have spawned and the player has read its params: a
// health bar over the player and each enemy, a progress bar over each object that asks for one, each in a
// scope of its own that holds its unit or object. Units and objects made later get none.
class OverlaysUnits final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::SceneObject> parent;
    engine::TemplateRef unitOverlay;
    engine::TemplateRef objectOverlay;

    OverlaysUnits();
    ~OverlaysUnits() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    bool IsCreated() const { return created; }

protected:
    void Update() override;

private:
    bool Ready() const;
    void Create();
    void Make(const engine::TemplateRef& source, const std::function<void(engine::ContainerBuilder&)>& holds,
              const std::string& name);

    engine::Container* container = nullptr;
    UnitsView* units = nullptr;
    InteractablesView* interactables = nullptr;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    bool created = false;
};

}  // namespace bw::minigame
