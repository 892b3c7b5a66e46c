/*
 * Checks that laying out only what changed gives the same result as laying out everything. Two
 * identical screens receive the same list of changes; one relies on change tracking, the other has
 * every node marked dirty before each frame, and after each change the two trees are compared node
 * by node. Counters on the nodes tell how much was laid out, so the tests also catch tracking that
 * does too much or never settles. The changes build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

using namespace bw::engine;

namespace {

// Counts the layout passes over its node: AfterLayout runs for every node laid out (and those above it).
class LayoutCounter final : public UiComponent {
public:
    explicit LayoutCounter(int& count) : count(count) {}
    // All the counters of a screen add to the same number, which Frame sets back to zero before
    // each update.
    void AfterLayout(UiContext&) override { ++count; }

private:
    int& count;
};

// A screen with something of every kind the layout reads: a faded, masked panel holding a fitted column of
// texts, a grid of images, a scroll view over a fitted column, and a free node with a child.
struct Screen {
    FontLibrary& fonts;
    // Comes before the nodes because their initializers run in declaration order, each adding to
    // the root or to a node declared above it.
    UiRoot root{fonts};
    int laidOut = 0;
    UiNode& canvas = root.AddCanvas("Canvas");
    UiNode& panel = canvas.AddChild("Panel");
    UiNode& column = panel.AddChild("Column");
    // Plain pointers to the texts of the column, in the order they were added. An entry is not
    // cleared when its node is removed or destroyed, so it must not be used after that.
    std::vector<UiNode*> items;
    UiNode& grid = panel.AddChild("Grid");
    UiNode& scroll = canvas.AddChild("Scroll");
    UiNode& viewport = scroll.AddChild("Viewport");
    UiNode& content = viewport.AddChild("Content");
    UiNode& free = canvas.AddChild("Free");
    UiNode& freeChild = free.AddChild("FreeChild");

    explicit Screen(FontLibrary& fonts) : fonts(fonts) {
        root.Screen().SetSize({400, 800});
        panel.Rect().Stretch();
        panel.AddComponent<CanvasGroup>().alpha = 0.5f;
        panel.AddComponent<RectMask>();
        // Anchored and pivoted at its upper left corner, the column keeps its top edge in place
        // and grows downwards as its texts get taller.
        column.Rect().anchorMin = column.Rect().anchorMax = {0, 1};
        column.Rect().pivot = {0, 1};
        // The height is left at 0 because the fitter below sets it from the preferred height of
        // the texts.
        column.Rect().sizeDelta = {200, 0};
        auto& group = column.AddComponent<VerticalLayoutGroup>();
        group.spacing = 4;
        group.childForceExpandHeight = false;
        column.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 4; ++i) AddItem("Item " + std::to_string(i));
        grid.Rect().anchorMin = grid.Rect().anchorMax = {1, 0};
        grid.Rect().sizeDelta = {150, 150};
        grid.AddComponent<GridLayoutGroup>().cellSize = {40, 40};
        for (int i = 0; i < 5; ++i) grid.AddChild("Cell").AddComponent<Image>();
        scroll.Rect().sizeDelta = {200, 100};
        viewport.Rect().Stretch();
        viewport.AddComponent<RectMask>();
        content.Rect().anchorMin = content.Rect().anchorMax = {0, 1};
        content.Rect().pivot = {0, 1};
        content.Rect().sizeDelta = {200, 0};
        content.AddComponent<VerticalLayoutGroup>().childForceExpandHeight = false;
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        // Six rows of 30 are taller than the 100 of the scroll view, so there is something to
        // scroll.
        for (int i = 0; i < 6; ++i)
            content.AddChild("Row").AddComponent<LayoutElement>().preferredHeight = 30;
        auto& scrollRect = scroll.AddComponent<ScrollRect>();
        scrollRect.viewport = &viewport;
        scrollRect.content = &content;
        free.Rect().anchoredPosition = {10, 20};
        freeChild.Rect().Stretch();
        // Must stay last, as it reaches only the nodes that exist by now. A node added later
        // counts only if it is given a counter of its own.
        Count(canvas);
    }

    UiNode& AddItem(const std::string& text) {
        UiNode& item = column.AddChild("Item");
        item.AddComponent<Text>().SetText(text);
        items.push_back(&item);
        return item;
    }
    void Count(UiNode& node) {
        node.AddComponent<LayoutCounter>(laidOut);
        for (const auto& child : node.Children()) Count(*child);
    }
    // The next update lays every node out, as a layout without change tracking would.
    static void MarkAll(UiNode& node) {
        node.SetLayoutDirty();
        for (const auto& child : node.Children()) MarkAll(*child);
    }
    // Runs one update and returns how many AfterLayout calls it made on nodes with a counter. With
    // full set, every node is marked first, which gives the count of a complete layout to compare
    // with.
    int Frame(bool full = false) {
        if (full) MarkAll(canvas);
        laidOut = 0;
        root.Update(1.0 / 60);
        return laidOut;
    }
};

// Walks both trees in step and compares what layout produces: rectangles, alpha, hit and
// interaction flags and clip. Values must be equal exactly, not just close, since both screens
// have had the same changes.
void ExpectSame(const UiNode& a, const UiNode& b, const std::string& change) {
    const std::string where = change + ": " + a.Name();
    EXPECT_EQ(a.LayoutRect(), b.LayoutRect()) << where;
    EXPECT_EQ(a.WorldRect(), b.WorldRect()) << where;
    EXPECT_EQ(a.Rect(), b.Rect()) << where;
    EXPECT_EQ(a.Alpha(), b.Alpha()) << where;
    EXPECT_EQ(a.BlocksRaycasts(), b.BlocksRaycasts()) << where;
    EXPECT_EQ(a.GroupsInteractable(), b.GroupsInteractable()) << where;
    EXPECT_EQ(a.Clip(), b.Clip()) << where;
    // A fatal failure leaves only this call, which keeps the loop below from reading past the
    // shorter list; the siblings are still compared.
    ASSERT_EQ(a.Children().size(), b.Children().size()) << where;
    for (size_t i = 0; i < a.Children().size(); ++i) ExpectSame(*a.Children()[i], *b.Children()[i], change);
}

}  // namespace

TEST(UiLayout, LaysOutOnlyWhatChangedWithTheResultOfAFullLayout) {
    struct Change {
        const char* name;
        std::function<void(Screen&)> apply;
        // Changes all of the screen.
        bool whole = false;
    };
    // Each entry runs on the screen as the earlier ones left it. "a child shown" needs the child
    // hidden just before, and items[0] sits in the scroll content once it has been moved there.
    // Entries 3 and 1 of items are gone after their removal and destruction, so a new change must
    // not use them later in the list.
    const Change changes[] = {
        {"size of a free node",
         [](Screen& s) {
             s.free.Rect().sizeDelta = {60, 70};
         }},
        {"anchors of a free node",
         [](Screen& s) {
             s.free.Rect().anchorMax = {1, 1};
         }},
        {"a node moved by its pivot",
         [](Screen& s) {
             s.free.Rect().pivot = {0, 0};
         }},
        {"scale of a panel",
         [](Screen& s) {
             // The world rectangles of the whole subtree depend on this scale, so a descendant
             // that was not laid out again would differ from its twin.
             s.panel.Rect().localScale = {2, 2};
         }},
        {"a text in a fitted column",
         [](Screen& s) { s.items[1]->GetComponent<Text>()->SetText("A longer\nline"); }},
        {"a font size", [](Screen& s) { s.items[0]->GetComponent<Text>()->fontSize = 40; }},
        {"a text without wrapping", [](Screen& s) { s.items[2]->GetComponent<Text>()->wrap = false; }},
        {"a child added to a column",
         [](Screen& s) { s.AddItem("New").AddComponent<LayoutCounter>(s.laidOut); }},
        {"a child removed from a column", [](Screen& s) { s.column.RemoveChild(*s.items[3]); }},
        {"a child hidden", [](Screen& s) { s.items[2]->SetActive(false); }},
        {"a child shown", [](Screen& s) { s.items[2]->SetActive(true); }},
        {"a child destroyed", [](Screen& s) { s.items[1]->Destroy(); }},
        {"siblings reordered", [](Screen& s) { s.items[0]->SetAsLastSibling(); }},
        {"a child moved to another parent", [](Screen& s) { s.items[0]->SetParent(s.content); }},
        {"a layout element added",
         [](Screen& s) { s.items[0]->AddComponent<LayoutElement>().minHeight = 90; }},
        {"a preferred height",
         [](Screen& s) { s.content.Children()[2]->GetComponent<LayoutElement>()->preferredHeight = 80; }},
        {"a child ignoring the layout",
         [](Screen& s) { s.content.Children()[0]->GetComponent<LayoutElement>()->ignoreLayout = true; }},
        {"a group's spacing", [](Screen& s) { s.column.GetComponent<VerticalLayoutGroup>()->spacing = 20; }},
        {"a group's padding",
         [](Screen& s) { s.column.GetComponent<VerticalLayoutGroup>()->padding.top = 15; }},
        {"a group disabled",
         [](Screen& s) { s.column.GetComponent<VerticalLayoutGroup>()->SetEnabled(false); }},
        {"a grid's cell size",
         [](Screen& s) {
             s.grid.GetComponent<GridLayoutGroup>()->cellSize = {70, 20};
         }},
        {"a fitter's mode",
         [](Screen& s) {
             // The column's layout group was disabled two changes earlier and stays so, which
             // means the fitter works without it here.
             s.column.GetComponent<ContentSizeFitter>()->horizontalFit =
                 ContentSizeFitter::FitMode::PreferredSize;
         }},
        {"a canvas group's alpha", [](Screen& s) { s.panel.GetComponent<CanvasGroup>()->alpha = 0.25f; }},
        {"a canvas group letting hits through",
         [](Screen& s) { s.panel.GetComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"a mask disabled", [](Screen& s) { s.viewport.GetComponent<RectMask>()->SetEnabled(false); }},
        {"a canvas group added", [](Screen& s) { s.free.AddComponent<CanvasGroup>().interactable = false; }},
        {"a scroll position asked for",
         [](Screen& s) { s.scroll.GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0.3f); }},
        {"scroll content dragged", [](Screen& s) { s.content.Rect().anchoredPosition.y += 25; }},
        {"scroll content grown",
         [](Screen& s) { s.content.AddChild("Row").AddComponent<LayoutElement>().preferredHeight = 50; }},
        {"the screen's size",
         [](Screen& s) {
             // The canvas follows the screen, and every node lies below the canvas, so this counts
             // as a change of the whole.
             s.root.Screen().SetSize({500, 600});
         },
         true},
        {"the canvas scale", [](Screen& s) { s.canvas.GetComponent<Canvas>()->scaleFactor = 2; }, true},
        {"fonts cleared", [](Screen& s) { s.fonts.ClearGlyphs(); }, true},
    };
    // Both screens share one font library, so a difference between them can't come from the fonts.
    FontLibrary fonts;
    // One screen follows the changes with tracked layout, its twin is laid out in full every frame; each
    // change comes after the ones before it.
    Screen tracked(fonts);
    Screen full(fonts);
    // The first frame lays out everything on both sides, which gives the changes an equal starting
    // point.
    tracked.Frame();
    full.Frame(true);
    ExpectSame(tracked.canvas, full.canvas, "first frame");
    for (const Change& change : changes) {
        // Both screens are changed before either is laid out. This matters for the shared fonts,
        // which would otherwise be cleared between the two frames.
        change.apply(tracked);
        change.apply(full);
        const int laidOut = tracked.Frame();
        const int all = full.Frame(true);
        ExpectSame(tracked.canvas, full.canvas, change.name);
        // Catches a change that the tracking missed but that happens to leave the compared values
        // equal.
        EXPECT_GT(laidOut, 0) << change.name;
        // A change of the whole screen may lay out as many nodes as the full layout does, so only
        // the others have an upper bound.
        if (!change.whole) {
            EXPECT_LT(laidOut, all) << change.name << ": only part of the screen is laid out";
        }
        // Layout itself writes to nodes, as a fitter does with sizes; those writes must not leave
        // anything marked for the next frame.
        EXPECT_EQ(tracked.Frame(), 0) << change.name << ": the frame after it lays out nothing";
    }
}

TEST(UiLayout, AnUnchangedFrameLaysOutNothing) {
    FontLibrary fonts;
    Screen screen(fonts);
    const int first = screen.Frame();
    EXPECT_GT(first, 0);
    EXPECT_EQ(screen.Frame(), 0);
    // Writing what a node already holds, or a text it already shows, is no change.
    screen.free.Rect().sizeDelta = screen.free.Rect().sizeDelta;
    // The constructor gave the first item this very text, and the panel this very alpha.
    screen.items[0]->GetComponent<Text>()->SetText("Item 0");
    screen.panel.GetComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_EQ(screen.Frame(), 0);
    // A change deep in a free node lays out that node alone and gives the nodes above their AfterLayout.
    screen.freeChild.Rect().anchoredPosition = {3, 4};
    // One call each for FreeChild, Free and Canvas; the panel and scroll branches add none.
    EXPECT_EQ(screen.Frame(), 3);
}
