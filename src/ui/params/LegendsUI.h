#pragma once

#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
}

class ParamId;
class ParamLegendUI;

// The legend of a screen: one injected copy of the row template per listed param, in order, under the
// legend's place, shown and hidden on demand together with its background.
class LegendsUI final : public engine::Component, public engine::IInjectable {
public:
    engine::Handle<engine::UiElement> hintLegendPlace;
    // A template whose root carries a ParamLegendUI.
    engine::TemplateRef legendParamTemplate;
    engine::Handle<engine::SceneObject> view;
    engine::Handle<engine::SceneObject> background;
    std::vector<const ParamId*> locationParams;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& scope) override { container = &scope; }

    void ChangeVisible();
    const std::vector<engine::Handle<ParamLegendUI>>& Rows() const { return rows; }

protected:
    void Start() override;

private:
    engine::Container* container = nullptr;
    std::vector<engine::Handle<ParamLegendUI>> rows;
};

}  // namespace bw
