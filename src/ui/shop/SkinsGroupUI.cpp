/*
 * Fills one group's block from its template: the title, the number of grid columns and the bonus
 * line. SkinsModal calls Init right after instantiating the block and then puts the cards under
 * Content. The width comes from the collection's element, so that element has to be laid out
 * before Init runs.
 */
#include "ui/shop/SkinsGroupUI.h"

#include <cmath>

#include "data/units/UnitsGroup.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiText.h"
#include "framework/localization/Localizator.h"
#include "monetisation/analytics/Blank.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void SkinsGroupUI::Fields(engine::FieldVisitor& v) {
    v("title", title);
    v("bonusLocalizeText", bonusLocalizeText);
    v("bonusContainer", bonusContainer);
    v("content", content);
    v("gridLayoutGroup", gridLayoutGroup);
}

SkinsGroupUI& SkinsGroupUI::Init(const UnitsGroup& group, engine::UiElement& root,
                                 const std::string& descriptionKey) {
    if (engine::UiText* label = title.Get(); label && label->Get())
        label->Get()->SetText(Localizator::Get(group.ToLocalizationId()));
    engine::UiGridLayout* grid = gridLayoutGroup.Get();
    // The check on the cell's width also guards the division below.
    if (engine::GridLayoutGroup* layout = grid ? grid->Get() : nullptr; layout && layout->cellSize.x > 0) {
        const float width = root.Node().LayoutRect().w;
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        // Rounded down to whole cells: a width of 1000 with cells of 300 gives 3 columns.
        layout->constraintCount = static_cast<int>(std::floor(width / layout->cellSize.x));
        grid->columns = layout->constraintCount;
    }
    // For a blank key the bonus container stays as the template has it.
    if (!IsBlank(descriptionKey)) {
        if (engine::SceneObject* container = bonusContainer.Get()) container->SetActive(true);
        if (UiLocalizeText* bonus = bonusLocalizeText.Get()) {
            // The key is stored on the component as well, so it is kept even when there is no text
            // object yet to receive it.
            bonus->id = descriptionKey;
            if (bonus->Get()) bonus->Get()->SetID(descriptionKey);
        }
    }
    return *this;
}

}  // namespace bw
