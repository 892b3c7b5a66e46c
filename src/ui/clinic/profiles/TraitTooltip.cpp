/*
 * Shows a trait's picture and texts next to a given mark and keeps the panel within its parent
 * horizontally. SetTrait fills in the content, picks the side and sets a first position, then
 * hands over to CheckOutForBounds, which lays the panel out and corrects that position. The two
 * share sideOffset, so the correction starts from the same place as the first position. Closing
 * only deactivates the object, so the trait stays set.
 */
#include "ui/clinic/profiles/TraitTooltip.h"

#include <algorithm>

#include "data/profiles/TraitInfo.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/VectorField.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiRoot.h"
#include "framework/localization/LocalizeText.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

// The key goes into the widget's id as well as its text, since the widget may have no text object
// to take it.
void SetKey(const engine::Handle<UiLocalizeText>& handle, const std::string& key) {
    UiLocalizeText* widget = handle.Get();
    if (!widget) return;
    widget->id = key;
    if (LocalizeText* text = widget->Get()) text->SetID(key);
}

}  // namespace

void TraitTooltip::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("nameText", nameText);
    v("descriptionText", descriptionText);
    v("parentRect", parentRect);
    v("progressRect", progressRect);
    v("leftPivot", leftPivot);
    v("rightPivot", rightPivot);
    v("closeButton", closeButton);
}

void TraitTooltip::Start() {
    UiButtonPlus* button = closeButton.Get();
    if (ButtonPlus* control = button ? button->Get() : nullptr)
        closing = control->OnClick.Connect([this] { CloseTooltip(); });
}

void TraitTooltip::OnDestroy() {
    closing.Reset();
}

engine::UiNode* TraitTooltip::OwnRect() {
    engine::UiElement* element = engine::UiElement::Of(Object());
    return element ? &element->Node() : nullptr;
}

void TraitTooltip::LayOut(engine::UiNode& node) {
    if (auto* ui = GetWorld().Services().Find<engine::UiRoot>()) ui->LayOutNow(node);
}

void TraitTooltip::SetTrait(const ITraitInfo& info, engine::UiNode& traitRect) {
    trait = &info;
    if (engine::UiImage* image = icon.Get()) image->SetSprite(info.Icon());
    if (info.Id()) {
        SetKey(nameText, info.Id()->ToLocalizationId());
        SetKey(descriptionText, info.Id()->ToLocalizationDescriptionId());
    }
    Object().SetActive(true);
    engine::UiNode* own = OwnRect();
    if (!own) return;
    // The mark's x is compared with half the bar's width, so it has to be counted from the bar's
    // left edge. On a bar 400 wide, a mark at 150 gets the left pivot and x 150, one at 300 the
    // right pivot and x 306.
    const float traitX = traitRect.Rect().anchoredPosition.x;
    engine::UiElement* bar = progressRect.Get();
    const float half = bar ? bar->Node().LayoutRect().w * 0.5f : 0.0f;
    const bool left = traitX <= half;
    engine::RectTransform& rect = own->Rect();
    rect.pivot = left ? leftPivot : rightPivot;
    sideOffset = left ? 0.0f : RightSideOffset;
    rect.anchoredPosition.x = traitX + sideOffset;
    own->SetLayoutDirty();
    CheckOutForBounds(traitRect);
}

void TraitTooltip::CheckOutForBounds(engine::UiNode& traitRect) {
    engine::UiNode* own = OwnRect();
    engine::UiElement* parent = parentRect.Get();
    if (!own || !parent) return;
    // The world rectangles are read only after both layouts, parent first, so that they reflect
    // the new texts, pivot and x.
    LayOut(parent->Node());
    LayOut(*own);
    const engine::RectF area = parent->Node().WorldRect();
    const engine::RectF tooltip = own->WorldRect();
    // World units to the tooltip's own units: shifts are measured in the world and applied locally.
    const float scale = own->WorldScale().x > 0 ? own->WorldScale().x : 1.0f;
    // With an area from 0 to 500, a tooltip from -20 to 180 and a scale of 2, pushRight is 10 and
    // pushLeft 0.
    const float pushRight = std::max(0.0f, area.XMin() - tooltip.XMin()) / scale;
    const float pushLeft = std::max(0.0f, tooltip.XMax() - area.XMax()) / scale;
    // The shift is measured where the tooltip stands, side offset included, so it is applied there.
    own->Rect().anchoredPosition.x = traitRect.Rect().anchoredPosition.x + sideOffset + pushRight - pushLeft;
    own->SetLayoutDirty();
}

void TraitTooltip::CloseTooltip() {
    Object().SetActive(false);
}

}  // namespace bw
