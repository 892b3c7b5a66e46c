#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class UiElement;
class UiImage;
class UiNode;
}  // namespace engine

class ITraitInfo;
class UiButtonPlus;
class UiLocalizeText;

// The tooltip of a trait mark on the research bar: the trait's picture, name and description beside the
// mark, opening to the right of a mark on the bar's left half and to the left otherwise, and moved back
// inside its parent's area where it would stick out.
class TraitTooltip final : public engine::Component {
public:
    // The offset from a mark on the bar's right half, so that the tooltip's right edge clears the mark.
    static constexpr float RightSideOffset = 6;

    engine::Handle<engine::UiImage> icon;
    engine::Handle<UiLocalizeText> nameText;
    engine::Handle<UiLocalizeText> descriptionText;
    engine::Handle<engine::UiElement> parentRect;
    engine::Handle<engine::UiElement> progressRect;
    glm::vec2 leftPivot{0, 0};
    glm::vec2 rightPivot{1, 0};
    // The control that closes the tooltip.
    engine::Handle<UiButtonPlus> closeButton;

    const ITraitInfo* Trait() const { return trait; }

    // Shows the trait beside its mark.
    void SetTrait(const ITraitInfo& info, engine::UiNode& traitRect);
    // Puts the tooltip beside the mark, shifted by what sticks out of the parent's area on either side.
    void CheckOutForBounds(engine::UiNode& traitRect);
    void CloseTooltip();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::UiNode* OwnRect();
    void LayOut(engine::UiNode& node);

    const ITraitInfo* trait = nullptr;
    float sideOffset = 0;
    engine::Subscription closing;
};

}  // namespace bw
