/*
 * Fills one legend row from the params catalogue received by injection or through SetInfos.
 */
#include "ui/params/ParamLegendUI.h"

#include <algorithm>

#include "data/params/ParamId.h"
#include "data/params/ParamsInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/VectorField.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/params/ParamUI.h"

namespace bw {

void ParamLegendUI::ParamColor::Fields(engine::FieldVisitor& v) {
    v("paramId", paramId);
    v("color", color);
}

void ParamLegendUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("label", label);
    v("colors", colors);
}

void ParamLegendUI::Inject(engine::Container& container) {
    paramsInfo = container.TryResolve<ParamsInfo>();
}

void ParamLegendUI::Show(const ParamId* id) {
    const ParamInfo* entry = nullptr;
    // Leaves before anything is written when there is no catalogue or no entry, so the row keeps
    // its former look.
    if (!paramsInfo || !paramsInfo->TryGet(id, entry)) return;
    if (engine::UiImage* image = icon.Get()) {
        // The first colour listed for the param wins over the catalogue's, so a duplicate further
        // down has no effect.
        const auto own = std::find_if(colors.begin(), colors.end(),
                                      [id](const ParamColor& color) { return color.paramId == id; });
        const engine::Color color = own != colors.end() ? own->color : entry->IconColor();
        // The colour is kept on the component and also copied to the live widget, which may not
        // exist yet; the label below does the same.
        image->color = color;
        if (engine::Image* widget = image->Get()) widget->color = color;
        image->SetSprite(entry->Icon());
    }
    if (engine::UiText* text = label.Get()) {
        text->text = ParamUI::LocalizedName(id);
        if (engine::Text* widget = text->Get()) widget->SetText(text->text);
    }
}

}  // namespace bw
