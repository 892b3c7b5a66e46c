/*
 * Builds the rounded rectangle as one indexed mesh. Build settles the four radii, adds a fan or a
 * single vertex for each corner, then joins the corners with a middle quad and four side bands.
 * AddArc takes its directions from a table cached by segment count and turns them onto its corner.
 * The band triangles rely on the index order in which AddArc lays down its vertices.
 */
#include "ui/effects/RoundedRect.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include <glm/gtc/constants.hpp>

#include "ui/effects/VertexColor.h"

namespace bw {
namespace {

void AddVertex(engine::UiMesh& mesh, glm::vec2 position, engine::Color colour) {
    mesh.vertices.push_back({{position.x, position.y, 0}, colour, {0, 0}});
}

// The directions of an arc of n segments over the right-top quarter, from the top: those of its vertices
// (i/n of the quarter) at even places, those of its fringe (half-way between) at odd places; and how far
// out the fringe lies, in radii. Each count is worked out once (main thread only, as every mesh build).
struct ArcTable {
    std::vector<glm::vec2> directions;
    float fringe = 1;
};

const ArcTable& ArcFor(int n) {
    // Held by pointer so that a returned table stays in place when the list grows for a larger
    // count.
    static std::vector<std::unique_ptr<ArcTable>> tables;
    const auto at = static_cast<size_t>(n);
    if (tables.size() <= at) tables.resize(at + 1);
    if (!tables[at]) {
        auto table = std::make_unique<ArcTable>();
        table->directions.resize(2 * at + 1);
        // For n = 2 the angles are 0, 22.5, 45, 67.5 and 90 degrees: arc vertices at 0, 45 and 90,
        // fringe at 22.5 and 67.5.
        for (size_t j = 0; j <= 2 * at; ++j) {
            const float theta =
                static_cast<float>(j) / (2.0f * static_cast<float>(n)) * glm::half_pi<float>();
            table->directions[j] = {std::sin(theta), std::cos(theta)};
        }
        // This is where the tangents at two neighbouring arc vertices meet. With n = 1 it is 1.414
        // radii, which is the rectangle's own corner.
        table->fringe = 1.0f / std::cos(glm::pi<float>() / (4.0f * static_cast<float>(n)));
        tables[at] = std::move(table);
    }
    return *tables[at];
}

// A direction of the right-top quarter turned clockwise by k quarters, onto corner k.
glm::vec2 Turn(glm::vec2 d, int k) {
    // With y up, k = 1 takes the top direction (0, 1) to (-1, 0), so the left-top arc starts on
    // the left side and ends at the top.
    switch (k) {
        case 1:
            return {-d.y, d.x};
        case 2:
            return {-d.x, -d.y};
        case 3:
            return {d.y, -d.x};
        default:
            return d;
    }
}

// Both radii of a side scaled down together when the side is shorter than their sum.
void Shrink(float length, float& a, float& b) {
    // Radii 80 and 40 on a side of 100 are scaled by 100/120 to about 66.7 and 33.3, keeping their
    // ratio.
    if (length < a + b) {
        const float factor = length / (a + b);
        a *= factor;
        b *= factor;
    }
}

}  // namespace

void RoundedRect::SetRadius(float commonRadius) {
    // The list's length is what tells a common radius from four separate ones, so it must be
    // exactly one here.
    if (radius.size() != 1) radius.assign(1, 0);
    radius[0] = commonRadius;
}

void RoundedRect::SetRadius(float rightTop, float leftTop, float leftBottom, float rightBottom) {
    if (radius.size() != 4) radius.assign(4, 0);
    radius[RT] = rightTop;
    radius[LT] = leftTop;
    radius[LB] = leftBottom;
    radius[RB] = rightBottom;
}

int RoundedRect::Segments(float cornerRadius, float upp) {
    // A radius of 16 at one unit per pixel gives floor(4 * 0.785) + 1 = 4. The added one keeps the
    // count at least 1, which ArcFor needs as it divides by it.
    return static_cast<int>(std::floor(std::sqrt(cornerRadius / upp) * glm::quarter_pi<float>())) + 1;
}

void RoundedRect::Draw(engine::UiContext& context, const engine::RectF& screenRect, float groupAlpha) {
    static const std::vector<engine::MeshEffect*> none;
    DrawAsMesh(context, screenRect, groupAlpha, none);
}

// Answering true also records the new values, so the same change is reported only once.
bool RoundedRect::MeshFieldsChanged() {
    if (radius == drawnRadius && smoothEdge == drawnSmoothEdge) return false;
    drawnRadius = radius;
    drawnSmoothEdge = smoothEdge;
    return true;
}

bool RoundedRect::PopulateMesh(engine::UiContext& context, const engine::RectF& localRect, float groupAlpha,
                               engine::UiMesh& mesh) {
    // Units per pixel is the inverse of the context's scale; a scale that is not positive counts
    // as 1.
    Build(localRect, DisplayColor(groupAlpha), context.scale > 0 ? 1.0f / context.scale : 1.0f, mesh);
    return true;
}

void RoundedRect::Build(const engine::RectF& r, engine::Color displayColour, float upp,
                        engine::UiMesh& mesh) {
    unitsPerPixel = upp;
    mesh.Clear();
    const engine::Color colour = QuantizeColor(displayColour);
    const float w = r.w;
    const float h = r.h;
    std::array<float, 4> radii{};
    if (radius.size() == 4) {
        for (size_t k = 0; k < 4; ++k) radii[k] = radius[k];
    } else {
        // Any count other than four uses the first entry for all corners, and an empty list gives
        // sharp ones.
        radii.fill(radius.empty() ? 0 : radius[0]);
    }
    // Widths first, then heights. A later pass can only reduce a radius, so sides already fitted
    // still fit.
    Shrink(w, radii[RT], radii[LT]);
    Shrink(w, radii[LB], radii[RB]);
    Shrink(h, radii[LB], radii[LT]);
    Shrink(h, radii[RB], radii[RT]);

    const std::array<glm::vec2, 4> corners{glm::vec2{r.XMax(), r.YMax()}, glm::vec2{r.XMin(), r.YMax()},
                                           glm::vec2{r.XMin(), r.YMin()}, glm::vec2{r.XMax(), r.YMin()}};
    // Inwards from each corner on both axes.
    const std::array<glm::vec2, 4> inwards{glm::vec2{-1, -1}, glm::vec2{1, -1}, glm::vec2{1, 1},
                                           glm::vec2{-1, 1}};
    std::array<CornerIndices, 4> at{};
    for (int k = 0; k < 4; ++k) {
        const int base = static_cast<int>(mesh.vertices.size());
        const float cornerRadius = radii[static_cast<size_t>(k)];
        if (cornerRadius > RadiusMin) {
            const int n = Segments(cornerRadius, unitsPerPixel);
            const glm::vec2 centre =
                corners[static_cast<size_t>(k)] + inwards[static_cast<size_t>(k)] * cornerRadius;
            AddArc(k, centre, cornerRadius, n, colour, mesh);
            // The fan's hub comes first, then n + 1 arc vertices. Fringe vertices follow those and
            // so do not disturb these indices.
            at[static_cast<size_t>(k)] = {base, base + 1, base + n + 1};
        } else {
            AddVertex(mesh, corners[static_cast<size_t>(k)], colour);
            // A sharp corner is its own hub, first and last, so band triangles that repeat it
            // collapse to no area.
            at[static_cast<size_t>(k)] = {base, base, base};
        }
    }
    const CornerIndices& rt = at[RT];
    const CornerIndices& lt = at[LT];
    const CornerIndices& lb = at[LB];
    const CornerIndices& rb = at[RB];
    mesh.AddTriangle(lb.centre, lt.centre, rt.centre);
    mesh.AddTriangle(rt.centre, rb.centre, lb.centre);
    // Each side band runs from the two hubs out to the edge. Going round, one corner's first arc
    // vertex faces the next corner's last: here both lie on the top edge.
    mesh.AddTriangle(rt.centre, lt.centre, rt.first);
    mesh.AddTriangle(rt.first, lt.last, lt.centre);
    mesh.AddTriangle(lt.centre, lb.centre, lt.first);
    mesh.AddTriangle(lt.first, lb.last, lb.centre);
    mesh.AddTriangle(lb.centre, rb.centre, lb.first);
    mesh.AddTriangle(lb.first, rb.last, rb.centre);
    mesh.AddTriangle(rb.centre, rt.centre, rb.first);
    mesh.AddTriangle(rb.first, rt.last, rt.centre);
}

void RoundedRect::AddArc(int k, glm::vec2 centre, float r, int n, engine::Color colour,
                         engine::UiMesh& mesh) const {
    const ArcTable& arc = ArcFor(n);
    const int m = static_cast<int>(mesh.vertices.size());
    glm::vec2 fanCentre = centre;
    if (!IsSameRadius()) {
        constexpr float diagonal = std::numbers::sqrt2_v<float> / 2;
        // With separate radii the hub moves half a radius towards the corner, while the arc is
        // still measured from the true centre. Four equal entries count as separate too.
        fanCentre += Turn({diagonal, diagonal}, k) * (r / 2);
    }
    AddVertex(mesh, fanCentre, colour);
    for (int i = 0; i <= n; ++i) {
        const bool end = i == 0 || i == n;
        // Inner arc vertices draw back one pixel to make room for the fade; the two ends keep the
        // full radius to meet the straight edges.
        const float rho = end || !smoothEdge ? r : r - unitsPerPixel;
        AddVertex(mesh, centre + rho * Turn(arc.directions[static_cast<size_t>(2 * i)], k), colour);
        if (i < n) mesh.AddTriangle(m, m + i + 1, m + i + 2);
    }
    if (!smoothEdge) return;
    const int f = static_cast<int>(mesh.vertices.size());
    const float outer = r * arc.fringe;
    const engine::Color clear = colour.WithAlpha(0);
    for (int i = 0; i < n; ++i) {
        AddVertex(mesh, centre + outer * Turn(arc.directions[static_cast<size_t>(2 * i + 1)], k), clear);
        // One triangle fades each arc segment out to its clear vertex, and the next fills the gap
        // between neighbouring clear vertices. For n = 4 that makes 4 + 3 fringe triangles beside
        // the fan's 4.
        mesh.AddTriangle(m + i + 2, m + i + 1, f + i);
        if (i > 0) mesh.AddTriangle(m + i + 1, f + i - 1, f + i);
    }
}

}  // namespace bw
