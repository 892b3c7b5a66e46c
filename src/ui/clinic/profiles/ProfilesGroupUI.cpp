/*
 * Sets up one titled group of profiles: its heading, grid columns, bonus text, pictures and
 * border. The owner calls Init with the surrounding node, whose width decides the column count,
 * and with an optional style record. Without that record the group hides its icon and background
 * and keeps the title's present colour.
 */
#include "ui/clinic/profiles/ProfilesGroupUI.h"

#include <cmath>

#include "data/locations/LocationId.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "framework/localization/LocalizeText.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void ProfilesGroupUIInfo::Fields(engine::FieldVisitor& v) {
    v("locationId", locationId);
    v("icon", icon);
    v("backGround", backGround);
    v("titleColor", titleColor);
}

void ProfilesGroupUI::Fields(engine::FieldVisitor& v) {
    v("title", title);
    v("icon", icon);
    v("backGround", backGround);
    v("borderline", borderline);
    v("bonusLocalizeText", bonusLocalizeText);
    v("gridLayoutGroup", gridLayoutGroup);
    v("content", content);
}

// Null when the object carries no UiElement, so callers must check it.
engine::UiNode* ProfilesGroupUI::Rect() const {
    engine::UiElement* element = engine::UiElement::Of(Object());
    return element ? &element->Node() : nullptr;
}

// Returns the group itself so that calls can be chained. A null id is stored too, but leaves the
// title's text unchanged.
ProfilesGroupUI& ProfilesGroupUI::Init(const bw::LocationId* id, engine::UiNode& root,
                                       const std::string& descriptionKey, const ProfilesGroupUIInfo* info,
                                       bool hideBorder) {
    groupId = id;
    if (id) ProfileWidgets::Write(title, Localizator::Get(id->ToLocalizationId()));
    // The positive cell width is required because it is the divisor below.
    if (engine::UiGridLayout* grid = gridLayoutGroup.Get(); grid && grid->cellSize.x > 0) {
        // Counts the whole cells that fit, ignoring spacing: a root 1000 wide with cells of 300
        // gives 3 columns. A root narrower than one cell gives 0, which is raised to 1.
        const int columns = std::max(1, static_cast<int>(std::floor(root.LayoutRect().w / grid->cellSize.x)));
        grid->columns = columns;
        if (engine::GridLayoutGroup* made = grid->Get()) {
            // The live grid is switched to a fixed column count so that constraintCount is read as
            // columns.
            made->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            made->constraintCount = columns;
        }
    }
    if (UiLocalizeText* widget = bonusLocalizeText.Get()) {
        widget->id = descriptionKey;
        if (LocalizeText* text = widget->Get()) text->SetID(descriptionKey);
    }
    // Activity is set in both directions, so a repeated Init with a style record brings hidden
    // pictures back.
    if (engine::UiImage* image = icon.Get()) image->Object().SetActive(info != nullptr);
    if (engine::UiImage* image = backGround.Get()) image->Object().SetActive(info != nullptr);
    ProfileWidgets::Show(borderline, !hideBorder);
    if (info) {
        ProfileWidgets::Paint(title, info->TitleColor());
        if (engine::UiImage* image = icon.Get()) image->SetSprite(info->Icon());
        if (engine::UiImage* image = backGround.Get()) image->SetSprite(info->Background());
    }
    return *this;
}

}  // namespace bw
