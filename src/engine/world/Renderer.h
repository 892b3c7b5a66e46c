#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/world/Bounds.h"
#include "engine/world/Material.h"
#include "engine/world/PropertyBlock.h"
#include "engine/world/WorldDrawContext.h"

namespace bw::engine {

// What draws a scene object through the world camera. The drawn world draws the enabled renderers of
// active objects back to front: by sorting layer, then order in the layer, then depth (see
// WorldProjection), and skips those outside the camera's view. A renderer draws once per material slot
// (an appended highlight material is drawn over the others); with no slot it draws once as authored.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Multiplies whatever the renderer draws.
    Color color = Color::White();

    const std::vector<MaterialRef>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<MaterialRef> value) { materials = std::move(value); }
    // The first slot's material, or nullptr.
    Material* SharedMaterial() const { return materials.empty() ? nullptr : materials.front().Get(); }

    // The block of values that override this renderer's materials (empty until one is set).
    const PropertyBlock& GetPropertyBlock() const { return block; }
    void SetPropertyBlock(PropertyBlock value) { block = std::move(value); }

    // The point whose depth and height sort the renderer: its object's position.
    glm::vec3 SortPoint() const { return Object().GetTransform().Position(); }
    // Called each drawn frame before the renderer's bounds are asked for (a sprite finds its size here).
    virtual void Prepare(WorldDrawContext&) {}
    // The world box the renderer covers now.
    virtual Bounds WorldBounds() const = 0;
    virtual void Draw(WorldDrawContext& context) = 0;

    void Fields(FieldVisitor& v) override;

protected:
    // The tint of one pass: `color` times the slot material's colour (or the block's "_Color") times the
    // light at the sort point.
    Color PassColor(const Material* material, const Color& light) const;
    // Calls draw(material) once per slot, or once with nullptr without slots.
    template <class F>
    void ForEachPass(F&& draw) const {
        if (materials.empty()) {
            draw(static_cast<const Material*>(nullptr));
            return;
        }
        for (const MaterialRef& material : materials) draw(static_cast<const Material*>(material.Get()));
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialRef> materials;
    PropertyBlock block;
    Subscription listed;
};

}  // namespace bw::engine
