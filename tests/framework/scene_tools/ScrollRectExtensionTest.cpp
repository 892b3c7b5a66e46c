/*
 * Checks the normalized vertical position at which a scroll view shows a given element at its top
 * edge, where 1 is the top of the content and 0 the bottom. A helper builds a view, its content
 * and the items under one UI root. Tests place an item, call Update(0) to settle the layout, and
 * then ask for the position.
 */
#include "framework/scene_tools/ScrollRectExtension.h"

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiRoot.h"

namespace bw {
namespace {

using namespace engine;

// A 200-unit view over 600 units of content holding items 50 high, one after another from the top.
struct ScrollList {
    FontLibrary fonts;
    UiRoot root{fonts};
    UiNode& canvas = root.AddCanvas("Canvas");
    UiNode* view = nullptr;
    UiNode* content = nullptr;
    ScrollRect* scroll = nullptr;

    explicit ScrollList(float contentHeight = 600) {
        root.Screen().SetSize({400, 800});
        view = &canvas.AddChild("View");
        view->Rect().anchorMin = view->Rect().anchorMax = {0, 0};
        view->Rect().pivot = {0, 0};
        view->Rect().sizeDelta = {200, 200};
        scroll = &view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &view->AddChild("Content");
        // Anchored to the view's top edge with the pivot at its own top, so the height extends
        // downwards. A width delta of 0 keeps it as wide as the view.
        content->Rect().anchorMin = {0, 1};
        content->Rect().anchorMax = {1, 1};
        content->Rect().pivot = {0.5f, 1};
        content->Rect().sizeDelta = {0, contentHeight};
        scroll->content = content;
    }

    UiNode& Item(float top, float pivotY) {
        UiNode& item = content->AddChild("Item");
        item.Rect().anchorMin = item.Rect().anchorMax = {0, 1};
        item.Rect().pivot = {0, pivotY};
        item.Rect().sizeDelta = {200, 50};
        // The position is that of the pivot, so it has to be offset to keep the top edge in place:
        // for top 100, pivot 1 gives -100, pivot 0.5 gives -125 and pivot 0 gives -150.
        item.Rect().anchoredPosition = {0, -top - 50 * (1 - pivotY)};
        return item;
    }
};

TEST(ScrollRectExtension, BringsTheElementsTopEdgeToTheTopOfTheView) {
    // The scroll range is 600 - 200 = 400, so the result is 1 - top / 400, held at 0 or above: 100
    // gives 0.75 and 550 gives 0. The last row starts from the bottom to show that the current
    // scroll does not matter.
    struct Case {
        float top;
        float pivotY;
        float scrolledTo;
        float expected;
    } cases[] = {
        {0, 0.5f, 1, 1},   {100, 0.5f, 1, 0.75f}, {100, 0, 1, 0.75f},    {300, 1, 1, 0.25f},
        {400, 0.5f, 1, 0}, {550, 0.5f, 1, 0},     {100, 0.5f, 0, 0.75f},
    };
    for (const auto& c : cases) {
        ScrollList list;
        UiNode& item = list.Item(c.top, c.pivotY);
        list.scroll->SetVerticalNormalizedPosition(c.scrolledTo);
        list.root.Update(0);
        EXPECT_NEAR(ScrollRectExtension::GetElementNormalizePosition(*list.scroll, item), c.expected, 1e-4f)
            << "top " << c.top << ", pivot " << c.pivotY << ", scrolled to " << c.scrolledTo;
    }
}

TEST(ScrollRectExtension, ContentThatFitsStaysAtTheTop) {
    // Content as high as the view leaves a range of 0 to divide by, and the answer is 1 even for
    // an item 100 below the top.
    ScrollList list(200);
    UiNode& item = list.Item(100, 0.5f);
    list.root.Update(0);
    EXPECT_EQ(ScrollRectExtension::GetElementNormalizePosition(*list.scroll, item), 1);
}

}  // namespace
}  // namespace bw
