#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace bw {

// A rectangle with rounded corners, built as a mesh: one radius for all corners or four (right-top,
// left-top, left-bottom, right-bottom, in canvas units), shrunk to fit the element, each corner an arc
// whose segment count grows with the square root of its radius in pixels, and an optional one-pixel
// fringe of transparent vertices that smooths the curved edges.
class RoundedRect final : public engine::Graphic {
public:
    enum Corner { RT = 0, LT = 1, LB = 2, RB = 3 };
    static constexpr float RadiusMin = 0.001f;

    std::vector<float> radius{0};
    bool smoothEdge = true;

    // Neither asks for a redraw by itself: the graphic compares its radii and edge at each draw.
    void SetRadius(float commonRadius);
    void SetRadius(float rightTop, float leftTop, float leftBottom, float rightBottom);
    bool IsSameRadius() const { return radius.size() == 1; }
    bool SmoothEdge() const { return smoothEdge; }
    void SetSmoothEdge(bool value) { smoothEdge = value; }
    float UnitsPerPixel() const { return unitsPerPixel; }
    // The segments of an arc of that radius.
    static int Segments(float cornerRadius, float unitsPerPixel);

    void Draw(engine::UiContext& context, const engine::RectF& screenRect, float groupAlpha) override;
    bool PopulateMesh(engine::UiContext& context, const engine::RectF& localRect, float groupAlpha,
                      engine::UiMesh& mesh) override;
    // The mesh of a rectangle (pivot at the origin) in that colour, at that many canvas units per pixel.
    void Build(const engine::RectF& localRect, engine::Color colour, float unitsPerPixel,
               engine::UiMesh& mesh);

protected:
    bool MeshFieldsChanged() override;

private:
    struct CornerIndices {
        int centre;
        int first;
        int last;
    };
    void AddArc(int corner, glm::vec2 centre, float r, int segments, engine::Color colour,
                engine::UiMesh& mesh) const;

    float unitsPerPixel = 1;
    // The radii and edge of the last draw.
    std::vector<float> drawnRadius;
    bool drawnSmoothEdge = true;
};

}  // namespace bw
