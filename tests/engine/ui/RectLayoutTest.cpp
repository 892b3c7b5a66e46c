/*
 * Checks the rectangles that anchors, pivots, layout groups and fitters produce. RectTransform is
 * first tested alone through Compute; the other tests build nodes on a canvas, call Update on the
 * root and read the results. LayoutRect and WorldRect are current only after that update, so a
 * change is followed by another one before it is checked. The y axis points up, so the first row
 * of a list has the highest y.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiRoot.h"

using namespace bw::engine;

namespace {

// Compares within a small tolerance, since anchor fractions and scaling leave rounding errors, and
// names the case on failure.
void ExpectRect(const RectF& actual, const RectF& expected, const std::string& name = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
    EXPECT_NEAR(actual.w, expected.w, 1e-3f) << name;
    EXPECT_NEAR(actual.h, expected.h, 1e-3f) << name;
}

struct Ui {
    // The root is built from these fonts, so they must be declared before it.
    FontLibrary fonts;
    UiRoot root{fonts};
    UiNode& canvas = root.AddCanvas("Canvas");
    Ui() { root.Screen().SetSize({400, 800}); }
};

}  // namespace

TEST(RectTransform, AnchorsAndPivotsAtTheCornersAndStretched) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        RectF expected;  // in a 400 x 800 parent, y up
    };
    const Case cases[] = {
        {"lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"upper right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {290, 730, 100, 50}},
        {"upper left, pivot centred", {0, 1}, {0, 1}, {0.5f, 0.5f}, {60, -40}, {100, 50}, {10, 735, 100, 50}},
        {"lower right, pivot at the top", {1, 0}, {1, 0}, {1, 1}, {0, 60}, {80, 60}, {320, 0, 80, 60}},
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 375, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20, 360, 740}},
        {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-20, 60}, {10, 735, 380, 60}},
    };
    const RectF parent{0, 0, 400, 800};
    for (const auto& c : cases) {
        RectTransform r;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.sizeDelta;
        // The size is the span between the anchors plus sizeDelta, and the pivot is placed at its
        // own fraction of that span plus the position. For "stretched with margins" that is 400 -
        // 40 = 360 by 800 - 60 = 740. The pivot lands at (200 - 10, 400 - 10) = (190, 390), and
        // half the size back from there is (10, 20).
        ExpectRect(r.Compute(parent), c.expected, c.name);

        // The offsets describe the same rectangle and setting them back changes nothing.
        RectTransform copy = r;
        copy.Set(r.anchorMin, r.anchorMax, r.OffsetMin(), r.OffsetMax());
        ExpectRect(copy.Compute(parent), c.expected, c.name);
    }
    RectTransform stretched;
    // Offsets run from each anchor to the matching corner, so the upper right ones are negative to
    // stay inside: 400 - 10 - 30 = 360 wide and 800 - 20 - 40 = 740 high.
    stretched.Set({0, 0}, {1, 1}, {10, 20}, {-30, -40});
    ExpectRect(stretched.Compute(parent), {10, 20, 360, 740});
}

TEST(RectTransform, SafeAreaWithANotchOnAScaledCanvas) {
    Ui ui;
    ui.root.Screen().SetSize({400, 800});
    // A notch takes the top 40 pixels and a home bar the bottom 20.
    ui.root.Screen().SetSafeArea({0, 20, 400, 740});
    ui.root.Screen().SetCutouts({{150, 760, 100, 40}});
    // The canvas now measures 200 x 400 units for the 400 x 800 pixels.
    ui.canvas.GetComponent<Canvas>()->scaleFactor = 2;
    UiNode& safe = ui.canvas.AddChild("SafeArea");
    const RectF area = ui.root.Screen().SafeArea();
    const glm::vec2 screen(ui.root.Screen().Size());
    // Anchors are fractions of the parent, so pixels divided by the screen size fit whatever the
    // canvas scale. The lower edge is 20 / 800 = 0.025, which is 10 units, and the upper one 760 /
    // 800 = 0.95, which is 380, so the height is 370.
    safe.Rect().Set(area.Min() / screen, area.Max() / screen, {0, 0}, {0, 0});
    UiNode& header = safe.AddChild("Header");
    header.Rect().anchorMin = {0, 1};
    header.Rect().anchorMax = {1, 1};
    // With the pivot on the top edge the header hangs down from the safe area's top, from 380 to
    // 350.
    header.Rect().pivot = {0.5f, 1};
    header.Rect().sizeDelta = {0, 30};
    ui.root.Update(0);
    // In canvas units (half the pixels): the header's top is the safe area's top, clear of the notch.
    ExpectRect(safe.WorldRect(), {0, 10, 200, 370});
    ExpectRect(header.WorldRect(), {0, 350, 200, 30});
    // The header ends exactly where the cutout begins, at 380, so rectangles that merely touch
    // must not count as overlapping.
    EXPECT_FALSE(header.WorldRect().Overlaps(RectF{75, 380, 50, 20}));
}

TEST(LayoutGroup, VerticalColumnWithPaddingSpacingAndFittedHeight) {
    Ui ui;
    UiNode& list = ui.canvas.AddChild("List");
    list.Rect().anchorMin = list.Rect().anchorMax = {0, 1};
    // Pinned by its upper left corner, the list grows downwards when its height is fitted, and its
    // top stays at 800.
    list.Rect().pivot = {0, 1};
    // The height of 10 is only a start value that the fitter replaces; the width of 200 stays and
    // leaves 190 for the rows between the paddings.
    list.Rect().sizeDelta = {200, 10};
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.padding = {5, 5, 10, 10};
    column.spacing = 4;
    column.childForceExpandHeight = false;
    list.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const float heights[] = {30, 50, 20};
    for (float h : heights) list.AddChild("Row").AddComponent<LayoutElement>().preferredHeight = h;
    ui.root.Update(0);
    // 10 + 30 + 4 + 50 + 4 + 20 + 10
    EXPECT_FLOAT_EQ(list.LayoutRect().h, 128);
    // Each row's lower edge is the sum of what lies above it: 10 + 30 = 40, then 4 + 50 more is
    // 94, then 4 + 20 more is 118. The last 10 of the 128 are padding.
    ExpectRect(list.Children()[0]->WorldRect(), {5, 800 - 40, 190, 30});
    ExpectRect(list.Children()[1]->WorldRect(), {5, 800 - 94, 190, 50});
    ExpectRect(list.Children()[2]->WorldRect(), {5, 800 - 118, 190, 20});
}

TEST(LayoutGroup, HorizontalRowSharesTheSpaceByFlexibleWidth) {
    Ui ui;
    UiNode& row = ui.canvas.AddChild("Row");
    row.Rect().sizeDelta = {300, 40};
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    // Without forced expansion a child with no flexible width keeps its preferred width, so A
    // stays at 50.
    group.childForceExpandWidth = false;
    auto& a = row.AddChild("A").AddComponent<LayoutElement>();
    a.preferredWidth = 50;
    auto& b = row.AddChild("B").AddComponent<LayoutElement>();
    b.preferredWidth = 50;
    b.flexibleWidth = 1;
    ui.root.Update(0);
    // 300 - 10 - 100 = 190 left over, all to B.
    EXPECT_FLOAT_EQ(row.Children()[0]->LayoutRect().w, 50);
    EXPECT_FLOAT_EQ(row.Children()[1]->LayoutRect().w, 240);
    // B begins after A's 50 and the spacing of 10.
    EXPECT_FLOAT_EQ(row.Children()[1]->LayoutRect().x - row.LayoutRect().x, 60);
}

TEST(LayoutGroup, GridFillsRowsFromTheUpperLeft) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        // Flexible fits as many columns as the width allows: 240 inside the padding holds four
        // cells with three gaps, 4 * 50 + 3 * 10 = 230, but not a fifth. Two fixed rows for five
        // cells need three columns, 5 / 2 rounded up.
        int expectedColumns;
    };
    const Case cases[] = {
        {"flexible", GridLayoutGroup::Constraint::Flexible, 0, 4},
        {"fixed columns", GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
        {"fixed rows", GridLayoutGroup::Constraint::FixedRowCount, 2, 3},
    };
    for (const auto& c : cases) {
        Ui ui;
        UiNode& gridNode = ui.canvas.AddChild("Grid");
        gridNode.Rect().sizeDelta = {250, 200};
        auto& grid = gridNode.AddComponent<GridLayoutGroup>();
        grid.cellSize = {50, 40};
        grid.spacing = {10, 5};
        grid.padding = {5, 5, 5, 5};
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        for (int i = 0; i < 5; ++i) gridNode.AddChild("Cell");
        ui.root.Update(0);
        const RectF area = gridNode.LayoutRect();
        const RectF second = gridNode.Children()[1]->LayoutRect();
        // Left padding 5, one cell of 50 and one gap of 10.
        EXPECT_FLOAT_EQ(second.x - area.x, 65) << c.name;
        EXPECT_FLOAT_EQ(area.YMax() - second.YMax(), 5) << c.name;
        // With rows filled first, the child whose index equals the number of columns opens the
        // second row. It is back at the left padding, and its top lies 5 + 40 + 5 = 50 below the
        // grid's.
        const RectF next = gridNode.Children()[static_cast<size_t>(c.expectedColumns)]->LayoutRect();
        EXPECT_FLOAT_EQ(next.x - area.x, 5) << c.name;
        EXPECT_FLOAT_EQ(area.YMax() - next.YMax(), 50) << c.name;
    }
}

TEST(LayoutGroup, TakesEffectAndStopsAsItIsEnabledDisabledOrAdded) {
    Ui ui;
    UiNode& row = ui.canvas.AddChild("Row");
    row.Rect().sizeDelta = {300, 40};
    UiNode& child = row.AddChild("A");
    child.Rect().sizeDelta = {20, 20};
    // The preferred width is only a wish for a layout group to read; until there is one, the
    // child's own size of 20 counts.
    child.AddComponent<LayoutElement>().preferredWidth = 50;
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(child.LayoutRect().w, 20) << "no group yet";

    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(child.LayoutRect().w, 50);

    group.SetEnabled(false);
    // The new width of 30 differs from both the first size and the group's 50, so the check can
    // tell the child's own size from a leftover result.
    child.Rect().sizeDelta = {30, 20};
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(child.LayoutRect().w, 30) << "a disabled group arranges nothing";

    // Nothing else changes before the next update, so enabling the group must itself be enough to
    // have the row arranged again.
    group.SetEnabled(true);
    ui.root.Update(0);
    EXPECT_FLOAT_EQ(child.LayoutRect().w, 50);
}
