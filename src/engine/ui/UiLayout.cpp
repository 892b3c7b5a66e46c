/*
 * Lays out a UI tree from the top down, redoing only the parts that changed. Update makes two
 * walks: FindChanges compares nodes with their last layout and marks them, then LayoutChanged goes
 * down to the marked nodes and runs Layout on their subtrees. Layout reads the parent's finished
 * rect, scale, alpha and clip, so a parent must be done before its children. Two flags link the
 * walks: layoutPending means this subtree is to be laid out, layoutBelow that a marked node lies
 * deeper.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiNode.h"

namespace bw::engine {
namespace {

// A negative value means not set, while 0 is a real override.
void Override(float value, float& target) {
    if (value >= 0) target = value;
}

}  // namespace

// A layout group answers for the node alone; without one, the largest size among the graphics wins
// on each axis. The layout element then overrides single values.
LayoutSizes UiLayout::Sizes(UiNode& node, UiContext& context, float width) {
    LayoutSizes sizes;
    const UiParts& parts = node.Parts();
    if (auto* group = parts.layoutGroup) {
        sizes = group->Sizes(context, width);
    } else {
        for (Graphic* graphic : parts.graphics) {
            if (auto s = graphic->Sizes(context, width)) {
                sizes.min = glm::max(sizes.min, s->min);
                sizes.preferred = glm::max(sizes.preferred, s->preferred);
                sizes.flexible = glm::max(sizes.flexible, s->flexible);
            }
        }
    }
    if (auto* e = parts.layoutElement) {
        Override(e->minWidth, sizes.min.x);
        Override(e->minHeight, sizes.min.y);
        Override(e->preferredWidth, sizes.preferred.x);
        Override(e->preferredHeight, sizes.preferred.y);
        Override(e->flexibleWidth, sizes.flexible.x);
        Override(e->flexibleHeight, sizes.flexible.y);
    }
    // Keeps preferred from falling below min: a minimum width of 120 with a preferred 80 gives
    // 120.
    sizes.preferred = glm::max(sizes.preferred, sizes.min);
    return sizes;
}

void UiLayout::Layout(UiNode& node, UiContext& context, const RectF& rootRect) {
    const UiNode* parent = node.parent;
    const RectF parentRect = parent ? parent->layoutRect : rootRect;
    RectTransform& rect = node.rect;

    const UiParts& parts = node.Parts();
    if (auto* fitter = parts.fitter) {
        using Fit = ContentSizeFitter::FitMode;
        // The part of the size that comes from the anchors, which sizeDelta adds to. In a parent
        // 400 wide, anchors 0.25 and 0.75 span 200, so a fitted width of 260 needs a sizeDelta of
        // 60.
        const glm::vec2 span = parentRect.Size() * (rect.anchorMax - rect.anchorMin);
        if (fitter->horizontalFit != Fit::Unconstrained) {
            const RectF now = rect.Compute(parentRect);
            const LayoutSizes s = Sizes(node, context, now.w);
            const float target = fitter->horizontalFit == Fit::MinSize ? s.min.x : s.preferred.x;
            rect.sizeDelta.x = fitter->Fit(0, now.w, target, context) - span.x;
        }
        if (fitter->verticalFit != Fit::Unconstrained) {
            // Computed again because the horizontal fit may have changed the width, and the height
            // is measured for that width.
            const RectF now = rect.Compute(parentRect);
            const LayoutSizes s = Sizes(node, context, now.w);
            const float target = fitter->verticalFit == Fit::MinSize ? s.min.y : s.preferred.y;
            rect.sizeDelta.y = fitter->Fit(1, now.h, target, context) - span.y;
        }
    }

    node.layoutRect = rect.Compute(parentRect);
    // Recorded after the fitter wrote to the rect, so its own result does not count as a change in
    // the next pass.
    node.laidOutRect = rect;
    // Cleared before the group, the children and the components run, so a mark they set on this
    // node lasts until the next pass.
    node.layoutDirty = node.layoutPending = node.layoutBelow = false;
    if (!parent) {
        node.laidOutRootRect = rootRect;
        node.laidOutScale = context.scale;
    }
    const glm::vec2 parentScale = parent ? parent->worldScale : glm::vec2(1);
    const glm::vec2 parentOffset = parent ? parent->worldOffset : glm::vec2(0);
    const glm::vec2 pivot = node.layoutRect.Min() + node.layoutRect.Size() * rect.pivot;
    node.worldScale = parentScale * rect.localScale;
    // Keeps the pivot in place under the node's own scale. With a pivot at 50, a local scale of 2
    // and an unscaled parent, the offset is -50: point 50 stays at 50 and point 60 lands on 70.
    node.worldOffset = parentScale * pivot * (glm::vec2(1) - rect.localScale) + parentOffset;
    PlaceTurn(node, pivot * parentScale + parentOffset, parentScale);

    node.alpha = parent ? parent->alpha : 1.0f;
    node.blocksRaycasts = parent ? parent->blocksRaycasts : true;
    node.groupsInteractable = parent ? parent->groupsInteractable : true;
    if (auto* group = parts.canvasGroup) {
        // Ignoring the parents replaces the inherited values; otherwise they combine, so alpha 0.5
        // under 0.5 gives 0.25 and one blocking flag set to false holds for everything below.
        if (group->ignoreParentGroups) {
            node.alpha = group->alpha;
            node.blocksRaycasts = group->blocksRaycasts;
            node.groupsInteractable = group->interactable;
        } else {
            node.alpha *= group->alpha;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
            node.groupsInteractable = node.groupsInteractable && group->interactable;
        }
    }
    node.clip = parent ? parent->clip : std::nullopt;
    // A mask clips its children, not its own node, and nested masks narrow each other to their
    // common area.
    if (parent && parent->Parts().mask) {
        const RectF mask = parent->WorldRect();
        node.clip = parent->clip ? parent->clip->Intersect(mask) : mask;
    }

    // Comes before the children, whose own Layout then computes and records the rects they have by
    // that time.
    if (auto* group = parts.layoutGroup) group->Arrange(context);
    for (const auto& child : node.children) {
        if (child->active) Layout(*child, context, rootRect);
    }
    AfterLayout(node, context);
}

// Leaves the turn empty while neither the node nor an ancestor is turned. On the early return the
// node simply keeps its parent's turn and inverse.
void UiLayout::PlaceTurn(UiNode& node, glm::vec2 alignedPivot, glm::vec2 parentScale) {
    const UiNode* parent = node.parent;
    node.turn = parent ? parent->turn : std::nullopt;
    node.turnBack = parent ? parent->turnBack : std::nullopt;
    // A parent squeezed flat shows nothing of its children, turned or not.
    const float degrees = node.rect.localRotation;
    if (degrees == 0 || !std::isfinite(degrees) || parentScale.x == 0 || parentScale.y == 0) return;
    // The turn happens in the parent's space, where the axes are the parent's scale apart.
    const Affine2 own = Affine2::TurnAbout(alignedPivot, degrees, parentScale);
    node.turn = node.turn ? node.turn->After(own) : own;
    node.turnBack = node.turn->Inverse();
}

void UiLayout::AfterLayout(UiNode& node, UiContext& context) {
    for (const auto& c : node.components) {
        if (c->IsEnabled()) c->AfterLayout(context);
    }
}

void UiLayout::Update(UiNode& root, UiContext& context, const RectF& rootRect) {
    // Children depend on the root's rect and scale, so a change in either lays out the whole
    // active tree.
    if (!(root.laidOutRootRect == rootRect) || root.laidOutScale != context.scale) root.layoutDirty = true;
    FindChanges(root);
    LayoutChanged(root, context, rootRect);
}

void UiLayout::FindChanges(UiNode& node) {
    // Bytes, not values: a NaN written once is not a change every frame after.
    bool changed = node.layoutDirty || std::memcmp(&node.rect, &node.laidOutRect, sizeof node.rect) != 0;
    // Every source is asked, so that each keeps what it has now as seen.
    for (UiComponent* source : node.parts.layoutSources) changed = source->TakeLayoutChange() || changed;
    // What graphics ask for counts only where something measures them: a fitter on the node or a layout
    // group above it. Either coming later marks the node.
    if (node.parts.fitter || (node.parent && node.parent->parts.layoutGroup)) {
        for (Graphic* graphic : node.parts.graphics) {
            // The call stands left of the || so that it runs even when a change was already found.
            if (graphic->FeedsLayout()) changed = graphic->TakeLayoutChange() || changed;
        }
    }
    if (changed) MarkChanged(node);
    for (const auto& child : node.children) {
        if (child->active) FindChanges(*child);
    }
}

// Climbs while the parent has a layout group. For a label in a row in a panel, both with groups,
// the panel is marked, since the label's size can move everything in it.
void UiLayout::MarkChanged(UiNode& node) {
    // A layout group measures its children (and their groups theirs), so it arranges them again.
    UiNode* top = &node;
    while (top->parent && top->parent->parts.layoutGroup) top = top->parent;
    top->layoutPending = true;
    // Stops at the first ancestor already flagged, because the ones above it were flagged along
    // with it.
    for (UiNode* above = top->parent; above && !above->layoutBelow; above = above->parent)
        above->layoutBelow = true;
}

void UiLayout::LayoutChanged(UiNode& node, UiContext& context, const RectF& rootRect) {
    if (node.layoutPending) {
        // Covers the active subtree, including marks deeper down, so there is no need to descend
        // further here.
        Layout(node, context, rootRect);
        return;
    }
    if (!node.layoutBelow) return;
    node.layoutBelow = false;
    for (const auto& child : node.children) {
        if (child->active) LayoutChanged(*child, context, rootRect);
    }
    // This node keeps its place, but its components are told once the changed nodes below are laid
    // out.
    AfterLayout(node, context);
}

}  // namespace bw::engine
