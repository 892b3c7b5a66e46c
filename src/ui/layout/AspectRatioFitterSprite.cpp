/*
 * Rewrites the element's RectTransform from its sprite's proportions. OnEnable switches the
 * component off when there is nothing to work on, otherwise it runs Update at once so the first
 * size does not wait for a frame. Update reads the mode and Ratio afresh, so a swapped sprite or a
 * resized parent is picked up.
 */
#include "ui/layout/AspectRatioFitterSprite.h"

#include "engine/ui/Image.h"
#include "ui/layout/ElementNode.h"

namespace bw {

engine::Image* AspectRatioFitterSprite::FindImage() const {
    engine::UiNode* node = ElementNode(*this);
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

float AspectRatioFitterSprite::Ratio() const {
    const engine::Image* image = FindImage();
    // A height of zero or less counts as square, which keeps the division below defined.
    if (!image || !image->HasSprite() || image->sprite.Height() <= 0) return 1;
    return image->sprite.Width() / image->sprite.Height();
}

void AspectRatioFitterSprite::OnEnable() {
    engine::UiNode* node = ElementNode(*this);
    if (!node || !node->Parent() || !FindImage()) {
        SetEnabled(false);
        return;
    }
    Update();
}

void AspectRatioFitterSprite::Update() {
    engine::UiNode* node = ElementNode(*this);
    if (!node || !node->Parent()) return;
    engine::RectTransform& rect = node->Rect();
    const engine::RectF parent = node->Parent()->LayoutRect();
    const glm::vec2 parentSize = parent.Size();
    const float ratio = Ratio();
    // The size as the anchors now give it; the two controlling modes pass one side of it back
    // unchanged, so width 200 at ratio 2 gets height 100.
    const glm::vec2 size = rect.Compute(parent).Size();
    switch (mode) {
        case AspectMode::WidthControlsHeight:
            rect.SetSize({size.x, size.x / ratio}, parentSize);
            break;
        case AspectMode::HeightControlsWidth:
            rect.SetSize({size.y * ratio, size.y}, parentSize);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // With the anchors stretched over the parent, sizeDelta is the difference from the
            // parent's size.
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.anchoredPosition = {0, 0};
            const bool fit = mode == AspectMode::FitInParent;
            // True inside the brackets means the parent is wider than the sprite. Parent 400 x
            // 200, ratio 1: fit sets sizeDelta.x to 200 - 400 = -200, giving 200 x 200; envelope
            // takes the other branch and sets sizeDelta.y to 400 - 200 = 200, giving 400 x 400.
            if (fit == (ratio * parentSize.y < parentSize.x)) {
                rect.sizeDelta = {ratio * parentSize.y - parentSize.x, 0};
            } else {
                rect.sizeDelta = {0, parentSize.x / ratio - parentSize.y};
            }
            break;
        }
        case AspectMode::None:
            break;
    }
}

void AspectRatioFitterSprite::OnDisable() {
    // The size written last stays; the node is just marked for another layout.
    if (engine::UiNode* node = ElementNode(*this)) node->SetLayoutDirty();
}

}  // namespace bw
