/*
 * Checks the effects that rewrite a graphic's mesh after it is built: outline, gradient,
 * distortion and the colour rounding they share. Most tests build a plain quad centred on the
 * origin, pass its mesh through one effect's ModifyMesh and compare vertices with values worked
 * out by hand. One test stacks the effects on a rounded panel and draws whole frames, to show that
 * a change to a panel already drawn gives the same vertices as a new panel. The outline also uses
 * a static list shared by its instances, whose storage is checked across rebuilds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/log/ScopedCapture.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecordingRenderer.h"
#include "engine/ui/UiRoot.h"
#include "ui/effects/AdvancedOutline.h"
#include "ui/effects/Distortion.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/RoundedRect.h"
#include "ui/effects/VertexColor.h"

using namespace bw;
using engine::UiMesh;

namespace {

// An image of a given size on a screen, whose mesh the effects change.
struct Quad {
    engine::NullRenderer renderer;
    engine::UiRoot ui{renderer.Fonts()};
    engine::UiNode& node = ui.AddCanvas("Canvas").AddChild("Quad");
    engine::Image& image = node.AddComponent<engine::Image>();

    explicit Quad(glm::vec2 size) { node.Rect().sizeDelta = size; }
    // Returns the quad's mesh before any effect; a test applies the effect itself by calling
    // ModifyMesh on the result.
    UiMesh Mesh() {
        UiMesh mesh;
        Build(mesh);
        return mesh;
    }
    // Fills a mesh owned by the caller, so a test can build twice into the same storage. The
    // layout update comes first because the size is read from the laid out rectangle.
    void Build(UiMesh& mesh) {
        ui.Update(0);
        engine::UiContext context = ui.ContextFor(*ui.Roots().front());
        const glm::vec2 size = node.LayoutRect().Size();
        // The rectangle is centred on the origin, so the sign of x and y tells which corner a
        // vertex is.
        image.PopulateMesh(context, {-size.x / 2, -size.y / 2, size.x, size.y}, 1, mesh);
    }
};

// A rounded panel with an outline, a gradient and a distortion, drawn frame by frame as a screen draws it.
struct KitPanel {
    engine::test::RecordingRenderer renderer;
    engine::UiRoot ui{renderer.Fonts()};
    engine::UiNode& node = ui.AddCanvas("Canvas").AddChild("Panel");
    RoundedRect& rect = node.AddComponent<RoundedRect>();
    AdvancedOutline& outline = node.AddComponent<AdvancedOutline>();
    Gradient& gradient = node.AddComponent<Gradient>();
    Distortion& distortion = node.AddComponent<Distortion>();

    KitPanel() {
        ui.Screen().SetSize({200, 100});
        node.Rect().sizeDelta = {80, 40};
        rect.SetRadius(10);
        gradient.SetColors(engine::Gradient({{0, engine::Color::Black()}, {1, engine::Color::White()}}, {}));
    }
    // Gives the vertices of the first mesh recorded, or an empty list when nothing was drawn.
    std::vector<engine::Vertex> Frame() {
        ui.Update(0);
        renderer.BeginFrame(engine::Color::Black());
        ui.Render(renderer);
        return renderer.meshes.empty() ? std::vector<engine::Vertex>{} : renderer.meshes.front();
    }
};

TEST(MeshEffects, AChangeToTheGraphicOrAnEffectDrawsAsAFreshScreenWould) {
    // One change to make to a panel. Cases that write a field directly check that it is noticed
    // without a setter being called.
    struct Case {
        const char* name;
        std::function<void(KitPanel&)> change;
    };
    const Case cases[] = {
        {"radius set directly",
         [](KitPanel& p) {
             p.rect.radius = {4, 12, 4, 12};
         }},
        {"radius set", [](KitPanel& p) { p.rect.SetRadius(16); }},
        {"no smooth edge", [](KitPanel& p) { p.rect.SetSmoothEdge(false); }},
        {"outline colour",
         [](KitPanel& p) {
             p.outline.color = {1, 0, 0, 1};
         }},
        {"outline pattern", [](KitPanel& p) { p.outline.pattern = 4.5f; }},
        {"outline radius", [](KitPanel& p) { p.outline.radius = 3; }},
        {"gradient colours",
         [](KitPanel& p) {
             p.gradient.SetColors(engine::Gradient({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}, {}));
         }},
        {"gradient style", [](KitPanel& p) { p.gradient.SetCurrentStyle(Gradient::Style::Radial); }},
        {"distortion",
         [](KitPanel& p) {
             p.distortion.SetOffsetRightTop({6, 3});
         }},
        {"graphic colour",
         [](KitPanel& p) {
             p.rect.color = {1, 1, 1, 0.5f};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitPanel live;
        const std::vector<engine::Vertex> before = live.Frame();
        // A second frame with nothing changed, so the change meets a panel that has been drawn
        // repeatedly and any reuse of an earlier mesh would show.
        live.Frame();
        c.change(live);
        const std::vector<engine::Vertex> drawn = live.Frame();
        KitPanel fresh;
        // The new panel gets the same change before its first frame, so nothing from an unchanged
        // drawing can be left in it.
        c.change(fresh);
        const std::vector<engine::Vertex> expected = fresh.Frame();
        ASSERT_EQ(drawn.size(), expected.size());
        // Matching the new panel is not enough: a change without any effect would match too. At
        // least one vertex must differ from the first frame, or the number of vertices must.
        bool differs = drawn.size() != before.size();
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].position, expected[i].position) << i;
            EXPECT_EQ(drawn[i].color, expected[i].color) << i;
            if (i < before.size() &&
                (drawn[i].position != before[i].position || !(drawn[i].color == before[i].color))) {
                differs = true;
            }
        }
        EXPECT_TRUE(differs);
    }
}

TEST(VertexColor, ChannelsRoundHalfToEvenAndClamp) {
    // 127.5 lies midway between 127 and 128 and goes to the even 128; 126.5 goes down to 126.
    // Rounding halves up would give 127 for the second.
    EXPECT_EQ(QuantizeChannel(127.5f / 255), 128.0f / 255);
    EXPECT_EQ(QuantizeChannel(126.5f / 255), 126.0f / 255);
    EXPECT_EQ(QuantizeChannel(1.5f), 1.0f);
    EXPECT_EQ(QuantizeChannel(-0.2f), 0.0f);
}

TEST(AdvancedOutline, CopiesTheMeshInARingUnderTheGraphic) {
    Quad quad({40, 20});
    quad.image.color = {0.2f, 0.4f, 0.6f, 0.5f};
    auto& outline = quad.node.AddComponent<AdvancedOutline>();
    // The whole part gives eight copies, 360 / 8 = 45 degrees apart, and the fraction .5 turns the
    // ring by half a step, so the first copy stands at 22.5 degrees.
    outline.pattern = 8.5f;
    outline.radius = 2;
    outline.color = {1, 0, 0, 1};
    UiMesh mesh = quad.Mesh();
    const std::vector<engine::UiVertex> own = mesh.TriangleList();
    outline.ModifyMesh(mesh, quad.image);
    // The copies share the graphic's triangles: nine blocks of its four vertices, drawn as nine blocks of
    // its triangles' corners.
    EXPECT_EQ(mesh.vertices.size(), 4u * 9);
    const std::vector<engine::UiVertex> drawn = mesh.TriangleList();
    // Two triangles of three corners: 6 for the plain quad, so 54 with the eight copies.
    const size_t v = own.size();
    ASSERT_EQ(drawn.size(), v * 9);
    for (size_t j = 0; j < 8; ++j) {
        const float phi = (22.5f + 45.0f * static_cast<float>(j)) * 3.14159265f / 180;
        for (size_t i = 0; i < v; ++i) {
            const engine::UiVertex& copy = drawn[j * v + i];
            // Sine goes with x and cosine with y, so angles run clockwise from straight up. The
            // distance is 4 for a radius of 2; the first copy moves by about (1.53, 3.70).
            EXPECT_NEAR(copy.position.x - own[i].position.x, std::sin(phi) * 4, 1e-4);
            EXPECT_NEAR(copy.position.y - own[i].position.y, std::cos(phi) * 4, 1e-4);
            EXPECT_FLOAT_EQ(copy.position.z, 2.0f / 4096);
            // The outline's alpha of 1 times the image's 0.5 is 127.5 in 255ths, which rounds to
            // 128.
            EXPECT_EQ(copy.color.a, QuantizeChannel(0.5f));  // the graphic's alpha counts
            EXPECT_EQ(copy.color.r, 1);
        }
    }
    // The graphic's own triangles come as the last block, so they are drawn over the copies, with
    // position and colour unchanged.
    for (size_t i = 0; i < v; ++i) {
        EXPECT_EQ(drawn[8 * v + i].position, own[i].position);
        EXPECT_EQ(drawn[8 * v + i].color, own[i].color);
    }
    // The list is static, so vertices left in it would be carried into the next outline's work.
    EXPECT_TRUE(AdvancedOutline::SharedList().empty());

    // A rebuild works in the same shared list, which has grown once.
    const size_t capacity = AdvancedOutline::SharedList().capacity();
    UiMesh again = quad.Mesh();
    outline.ModifyMesh(again, quad.image);
    EXPECT_EQ(AdvancedOutline::SharedList().capacity(), capacity);
    EXPECT_GE(capacity, AdvancedOutline::InitialCapacity);
    // And in the mesh it grew before, which keeps its storage.
    const engine::UiVertex* vertices = again.vertices.data();
    const int* triangles = again.indices.data();
    quad.Build(again);
    outline.ModifyMesh(again, quad.image);
    EXPECT_EQ(again.vertices.data(), vertices);
    EXPECT_EQ(again.indices.data(), triangles);
    EXPECT_EQ(again.indices.size(), v * 9);

    // A pattern past any sensible ring makes at most MaxCopies copies; one that is not a number, or below
    // one, none.
    struct Pattern {
        float pattern;
        size_t blocks;
    };
    // The first case expects MaxCopies copies and the graphic itself, hence the + 1. The other two
    // expect one block, the graphic alone.
    const Pattern patterns[] = {{1e12f, AdvancedOutline::MaxCopies + 1u}, {std::nanf(""), 1}, {0.5f, 1}};
    for (const Pattern& p : patterns) {
        SCOPED_TRACE(p.pattern);
        outline.pattern = p.pattern;
        UiMesh ring = quad.Mesh();
        outline.ModifyMesh(ring, quad.image);
        // A block holds the quad's 4 vertices and 6 indices.
        EXPECT_EQ(ring.vertices.size(), 4 * p.blocks);
        EXPECT_EQ(ring.indices.size(), 6 * p.blocks);
    }
    // Back to a pattern that does make copies, so the transparent colour alone accounts for the
    // unchanged mesh.
    outline.pattern = 8;

    // A transparent outline colour leaves the mesh as the graphic built it.
    outline.color.a = 0;
    UiMesh untouched = quad.Mesh();
    const size_t indices = untouched.indices.size();
    outline.ModifyMesh(untouched, quad.image);
    EXPECT_EQ(untouched.indices.size(), indices);
    EXPECT_EQ(untouched.vertices.size(), 4u);
}

TEST(Gradient, MapsTheMeshAcrossTheRangeAndKeepsAlpha) {
    struct Case {
        glm::vec2 size;
        float right;
    };
    // A mesh under a unit wide counts as one unit wide.
    const Case cases[] = {{{200, 40}, 1.0f}, {{0.5f, 40}, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        Quad quad(c.size);
        quad.image.color = {1, 1, 1, 0.5f};
        auto& gradient = quad.node.AddComponent<Gradient>();
        gradient.SetColors(engine::Gradient({{0, engine::Color::Black()}, {1, engine::Color::White()}}, {}));
        UiMesh mesh = quad.Mesh();
        gradient.ModifyMesh(mesh, quad.image);
        ASSERT_FALSE(mesh.vertices.empty());
        for (const engine::UiVertex& v : mesh.vertices) {
            const bool left = v.position.x < 0;
            // Black to white gives equal channels, so red shows the position in the gradient
            // directly.
            EXPECT_EQ(v.color.r, left ? 0.0f : QuantizeChannel(c.right));
            EXPECT_EQ(v.color.b, v.color.r);
            // Both gradient colours are opaque, so the half alpha has to come from the image.
            EXPECT_EQ(v.color.a, QuantizeChannel(0.5f));
        }
    }
}

TEST(Gradient, StylesAndAnUnknownStyle) {
    Quad quad({100, 100});
    auto& gradient = quad.node.AddComponent<Gradient>();
    gradient.SetColors(engine::Gradient({{0, engine::Color::Black()}, {1, engine::Color::White()}}, {}));
    // Expected grey at three corners of the quad. The right bottom corner gets -1 in the loop and
    // is passed over.
    struct Case {
        Gradient::Style style;
        float leftBottom, rightTop, leftTop;
    };
    // On a square the left top corner lies halfway along the diagonal, hence 0.5, and at the start
    // of the codiagonal, hence 0, with the other two listed corners halfway along that one. Radial
    // reaches its end at the corners.
    const Case cases[] = {{Gradient::Style::Vertical, 0, 1, 1},
                          {Gradient::Style::Diagonal, 0, 1, 0.5f},
                          {Gradient::Style::Codiagonal, 0.5f, 0.5f, 0},
                          {Gradient::Style::Radial, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        gradient.SetCurrentStyle(c.style);
        UiMesh mesh = quad.Mesh();
        gradient.ModifyMesh(mesh, quad.image);
        for (const engine::UiVertex& v : mesh.vertices) {
            const bool right = v.position.x > 0;
            const bool top = v.position.y > 0;
            const float expected = !right && !top ? c.leftBottom
                                   : right && top ? c.rightTop
                                   : !right       ? c.leftTop
                                                  : -1;
            if (expected >= 0) {
                EXPECT_EQ(v.color.g, QuantizeChannel(expected));
            }
        }
    }
    // This style writes coordinates and not gradient colours: red follows x, green follows y and
    // blue the distance from the middle.
    gradient.SetCurrentStyle(Gradient::Style::XYRadius2RGB);
    UiMesh rgb = quad.Mesh();
    gradient.ModifyMesh(rgb, quad.image);
    for (const engine::UiVertex& v : rgb.vertices) {
        EXPECT_EQ(v.color.r, v.position.x > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(v.color.g, v.position.y > 0 ? 1.0f : 0.0f);
        EXPECT_EQ(v.color.b, 1.0f);  // every corner lies at distance 1 from the middle, clamped
    }

    engine::ScopedCapture log;
    gradient.SetCurrentStyle(static_cast<Gradient::Style>(7));
    UiMesh mesh = quad.Mesh();
    // Copied before the call because ModifyMesh changes the mesh in place.
    const std::vector<engine::UiVertex> before = mesh.vertices;
    gradient.ModifyMesh(mesh, quad.image);
    // An unknown style is reported with its number and does not add or remove vertices.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Style = 7"));
    EXPECT_EQ(mesh.vertices.size(), before.size());
}

TEST(Distortion, MovesTheCornersAndKeepsAZeroExtentFinite) {
    Quad quad({100, 50});
    auto& distortion = quad.node.AddComponent<Distortion>();
    // The quad's corners lie at x = -50 and 50, y = -25 and 25. An offset is added to its own
    // corner: (50 + 10, 25 + 5) = (60, 30) at the right top and (-50 - 4, -25) = (-54, -25) at the
    // left bottom. The left top has no offset and stays at (-50, 25).
    distortion.SetOffsetRightTop({10, 5});
    distortion.SetOffsetLeftBottom({-4, 0});
    UiMesh mesh = quad.Mesh();
    distortion.ModifyMesh(mesh, quad.image);
    for (const engine::UiVertex& v : mesh.vertices) {
        const bool right = v.position.x > 0;
        const bool top = v.position.y > 0;
        if (right && top) {
            EXPECT_EQ(glm::vec2(v.position), glm::vec2(60, 30));
        }
        if (!right && !top) {
            EXPECT_EQ(glm::vec2(v.position), glm::vec2(-54, -25));
        }
        if (!right && top) {
            EXPECT_EQ(glm::vec2(v.position), glm::vec2(-50, 25));
        }
    }

    // With no width or height, a vertex's relative place in the mesh would be 0 / 0, which is not
    // a number and would spread into its position.
    Quad flat({0, 0});
    auto& squashed = flat.node.AddComponent<Distortion>();
    squashed.SetOffsetRightTop({10, 5});
    UiMesh none = flat.Mesh();
    squashed.ModifyMesh(none, flat.image);
    for (const engine::UiVertex& v : none.vertices) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
}

}  // namespace
