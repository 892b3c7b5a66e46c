#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "ui/effects/RoundedRect.h"

using namespace bw;
using engine::RectF;
using engine::UiMesh;

namespace {

// 100 x 40 with the pivot in the middle.
const RectF Panel{-50, -20, 100, 40};

float Area(const UiMesh& mesh, size_t triangle) {
    const glm::vec2 a(mesh.vertices[static_cast<size_t>(mesh.indices[triangle * 3])].position);
    const glm::vec2 b(mesh.vertices[static_cast<size_t>(mesh.indices[triangle * 3 + 1])].position);
    const glm::vec2 c(mesh.vertices[static_cast<size_t>(mesh.indices[triangle * 3 + 2])].position);
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

TEST(RoundedRect, RadiiShrinkToFitAndArcsGrowWithTheSquareRootOfTheirPixels) {
    RoundedRect rect;
    rect.SetRadius(30);
    UiMesh mesh;
    rect.Build(Panel, engine::Color::White(), 1, mesh);
    // The height checks scale both pairs by 40/60: radius 20, floor(sqrt(20) * pi/4) + 1 = 4 segments,
    // each corner a centre, 5 arc vertices and 4 fringe vertices.
    EXPECT_EQ(RoundedRect::Segments(20, 1), 4);
    ASSERT_EQ(mesh.vertices.size(), 4u * 10);
    EXPECT_EQ(mesh.indices.size(), 3u * (4 * (4 + 7) + 10));
    // With one radius the fan centres are the arc centres.
    EXPECT_EQ(glm::vec2(mesh.vertices[0].position), glm::vec2(30, 0));
    EXPECT_EQ(glm::vec2(mesh.vertices[10].position), glm::vec2(-30, 0));
    // The right-top arc: from the top to the right, the ends on the radius, the inner vertices a pixel in.
    const glm::vec2 centre(30, 0);
    EXPECT_NEAR(mesh.vertices[1].position.x, 30, 1e-4);
    EXPECT_NEAR(mesh.vertices[1].position.y, 20, 1e-4);
    EXPECT_NEAR(mesh.vertices[5].position.x, 50, 1e-4);
    EXPECT_NEAR(mesh.vertices[5].position.y, 0, 1e-4);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_NEAR(glm::length(glm::vec2(mesh.vertices[static_cast<size_t>(i)].position) - centre), 19,
                    1e-4);
    }
    // The fringe lies outside at the half angles, transparent; everything else is opaque and flat.
    for (int i = 6; i <= 9; ++i) {
        const engine::UiVertex& v = mesh.vertices[static_cast<size_t>(i)];
        EXPECT_NEAR(glm::length(glm::vec2(v.position) - centre), 20 / std::cos(3.14159265f / 16), 1e-3);
        EXPECT_EQ(v.color.a, 0);
    }
    for (const engine::UiVertex& v : mesh.vertices) {
        EXPECT_EQ(v.position.z, 0);
        EXPECT_EQ(v.uv, glm::vec2(0, 0));
    }

    // Twice as many pixels per unit: more segments for the same corner.
    rect.Build(Panel, engine::Color::White(), 0.5f, mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u * (2 * 5 + 2));
    EXPECT_EQ(rect.UnitsPerPixel(), 0.5f);
}

TEST(RoundedRect, SharpCornersFourRadiiAndNoFringe) {
    RoundedRect rect;
    rect.SetRadius(0.001f, 10, 10, 10);
    EXPECT_FALSE(rect.IsSameRadius());
    UiMesh mesh;
    rect.Build(Panel, engine::Color::White(), 1, mesh);
    // The sharp right-top corner is one vertex at the corner; its edge triangles have no area.
    EXPECT_EQ(glm::vec2(mesh.vertices[0].position), glm::vec2(50, 20));
    const size_t closing = mesh.indices.size() / 3 - 10;
    EXPECT_EQ(Area(mesh, closing + 2), 0);  // top edge: (C.RT, C.LT, F.RT)
    EXPECT_EQ(Area(mesh, closing + 9), 0);  // right edge: (F.RB, L.RT, C.RT)
    EXPECT_GT(Area(mesh, closing + 3), 0);
    // With four radii the fan centre sits r/2 towards its corner: the left-top arc centre is (-40, 10).
    const glm::vec2 leftTop(mesh.vertices[1].position);
    EXPECT_NEAR(leftTop.x, -40 - 5 * std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(leftTop.y, 10 + 5 * std::sqrt(0.5f), 1e-4);

    rect.SetRadius(10);
    rect.SetSmoothEdge(false);
    rect.Build(Panel, engine::Color{1, 1, 1, 0.5f}, 1, mesh);
    const int n = RoundedRect::Segments(10, 1);
    EXPECT_EQ(mesh.vertices.size(), 4u * static_cast<size_t>(n + 2));
    for (size_t i = 1; i <= static_cast<size_t>(n) + 1; ++i) {
        EXPECT_NEAR(glm::length(glm::vec2(mesh.vertices[i].position) - glm::vec2(40, 10)), 10, 1e-4);
    }
    for (const engine::UiVertex& v : mesh.vertices) EXPECT_EQ(v.color.a, 128.0f / 255);
}

TEST(RoundedRect, SetRadiusReusesItsValues) {
    RoundedRect rect;
    rect.SetRadius(4);
    const float* one = rect.radius.data();
    rect.SetRadius(6);
    EXPECT_EQ(rect.radius.data(), one);
    EXPECT_EQ(rect.radius, std::vector<float>{6});
    rect.SetRadius(1, 2, 3, 4);
    const float* four = rect.radius.data();
    rect.SetRadius(5, 6, 7, 8);
    EXPECT_EQ(rect.radius.data(), four);
    EXPECT_EQ(rect.radius, (std::vector<float>{5, 6, 7, 8}));
}

}  // namespace
