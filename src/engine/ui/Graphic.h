#pragma once

#include <optional>
#include <vector>

#include "engine/render/Color.h"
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
    // Builds the mesh, lets the effects change it and draws it; draws directly when there is no mesh.
    void DrawAsMesh(UiContext& context, const RectF& screenRect, float groupAlpha,
                    const std::vector<MeshEffect*>& effects);
    // The size the graphic would like, when it has one (for height, at the given width).
    virtual std::optional<LayoutSizes> Sizes(UiContext&, float) { return std::nullopt; }

protected:
    Graphic() = default;
    explicit Graphic(bool feedsLayout) : UiComponent(feedsLayout) {}

private:
    Color tint = Color::White();
};

}  // namespace bw::engine
