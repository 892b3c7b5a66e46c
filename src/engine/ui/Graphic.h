#pragma once

#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Vertex.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/UiMesh.h"

namespace bw::engine {

class MeshEffect;

// Something a node shows. Its colour is the designer's; the tint is set by a control's selection state;
// both multiply, with the alpha of the canvas groups above. Only graphics take pointer hits.
class Graphic : public UiComponent {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    Color DisplayColor(float groupAlpha) const {
        Color c = color * tint;
        c.a *= groupAlpha;
        return c;
    }

    // Draws into the node's rectangle in screen pixels.
    virtual void Draw(UiContext& context, const RectF& screenRect, float groupAlpha) = 0;
    // Builds the graphic as a mesh in local units (pivot at the origin) with its display colour; false for
    // a graphic that can only draw itself directly. Used whenever mesh effects sit on the node.
    virtual bool PopulateMesh(UiContext&, const RectF& /*localRect*/, float /*groupAlpha*/, UiMesh&) {
        return false;
    }
    // The texture the mesh's uv coordinates refer to.
    virtual const Texture* MeshTexture() const { return nullptr; }
    // Draws the mesh, built and changed by the effects when something it is built from changed since the
    // last build, else the one kept from then; draws directly when there is no mesh.
    void DrawAsMesh(UiContext& context, const RectF& screenRect, float groupAlpha,
                    const std::vector<MeshEffect*>& effects);
    // Builds the mesh again at its next draw: a change the graphic cannot see by itself (an effect's).
    // The node's rectangle, the colours, the group alpha and the canvas scale are compared at each draw.
    void SetMeshDirty() { meshDirty = true; }
    // The size the graphic would like, when it has one (for height, at the given width).
    virtual std::optional<LayoutSizes> Sizes(UiContext&, float) { return std::nullopt; }

protected:
    Graphic() = default;
    explicit Graphic(bool feedsLayout) : UiComponent(feedsLayout) {}
    // Whether a field the mesh is built from, set directly, changed since the last time this was asked.
    virtual bool MeshFieldsChanged() { return false; }

private:
    // What the kept mesh was built from, beside the graphic's own fields.
    struct MeshInputs {
        RectF local;
        Color color;
        Color tint;
        float groupAlpha = 0;
        float scale = 0;
        bool operator==(const MeshInputs&) const = default;
    };
    // Where the kept screen vertices were placed.
    struct Placement {
        glm::vec2 pivot{0, 0};
        glm::vec2 worldScale{0, 0};
        glm::vec2 worldOrigin{0, 0};
        float scale = 0;
        float screenHeight = 0;
        bool operator==(const Placement&) const = default;
    };

    Color tint = Color::White();
    UiMesh mesh;
    MeshInputs builtFrom;
    bool meshDirty = true;
    std::vector<Vertex> screen;
    Placement placed;
    bool placedValid = false;
};

}  // namespace bw::engine
