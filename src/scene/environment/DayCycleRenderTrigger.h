#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/physics/ITriggerListener.h"
#include "scene/DayCycleRendererController.h"

namespace bw {

// A trigger zone that changes the shader values of what walks through it: the enter values when a body
// with day-cycle renderers comes in, the exit values when it leaves. A body that is being destroyed is
// left alone.
class DayCycleRenderTrigger final : public engine::Component, public engine::ITriggerListener {
public:
    std::vector<RendererProperty> EnterProperties;
    std::vector<RendererProperty> ExitProperties;

    void OnTriggerEnter(engine::Collider& other) override { Set(other, EnterProperties); }
    void OnTriggerExit(engine::Collider& other) override { Set(other, ExitProperties); }

    void Fields(engine::FieldVisitor& v) override;

private:
    static void Set(engine::Collider& other, const std::vector<RendererProperty>& properties);
};

}  // namespace bw
