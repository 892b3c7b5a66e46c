#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/Renderer.h"

namespace bw {

// One shader value of a renderer: its key and its value.
struct RendererProperty {
    std::string key;
    float value = 0;

    void Fields(engine::FieldVisitor& v);
};

// A renderer with the shader values it accepts and their starting values, kept in the renderer's own
// property block (so the shared materials stay as they are).
class RendererData {
public:
    engine::Handle<engine::Renderer> renderer;
    std::vector<RendererProperty> properties;

    // Puts the starting values into the renderer's block, once.
    void Apply();
    // Sets an accepted key (compared exactly); a key the renderer does not list changes nothing.
    void SetProperty(const std::string& key, float value);

    void Fields(engine::FieldVisitor& v);

private:
    bool applied = false;
};

// The renderers of an object whose shader values the scene and the units' graphs change by key.
class DayCycleRendererController final : public engine::Component {
public:
    static constexpr const char* TypeName = "Game.Scene.DayCycleRendererController";

    std::vector<RendererData> rendererDatas;

    void SetProperty(const RendererProperty& property) { SetProperty(property.key, property.value); }
    // On every renderer that accepts the key.
    void SetProperty(const std::string& key, float value);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace bw
