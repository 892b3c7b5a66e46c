/*
 * Fills the panel of one module from its ModuleInfo. SetView is the single entry point: it stores
 * the view, then pushes the icon, tint, preview, texts and VIP mark into whichever widgets are
 * bound.
 */
#include "ui/clinic/ModuleUI.h"

#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/modules/ModuleController.h"
#include "scene/ModuleView.h"
#include "ui/clinic/ClinicTexts.h"

namespace bw {

void ModuleUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("preview", preview);
    v("titleLabel", titleLabel);
    v("descLabel", descLabel);
    v("vipMark", vipMark);
    v("defaultIconColor", defaultIconColor);
    v("premiumIconColor", premiumIconColor);
}

void ModuleUI::SetView(ModuleView* view) {
    // Stored before the null check, so a null view clears GetModuleView while the pictures and
    // texts of the previous module stay on the panel.
    moduleView = view;
    const ModuleController* module = view ? view->Module() : nullptr;
    if (!module) return;
    const ModuleInfo& info = module->Info();
    if (engine::SceneObject* mark = vipMark.Get()) mark->SetActive(info.IsVip());
    if (engine::UiImage* image = icon.Get()) {
        image->SetSprite(info.Icon());
        const engine::Color color = info.IsVip() ? premiumIconColor : defaultIconColor;
        // The tint goes both to the UiImage's own field and to the Image it wraps, which may be
        // absent.
        image->color = color;
        if (engine::Image* widget = image->Get()) widget->color = color;
    }
    if (engine::UiImage* image = preview.Get()) image->SetSprite(info.Preview());
    ClinicTexts::Localize(titleLabel.Get(), info.LocalizationNameId());
    ClinicTexts::Localize(descLabel.Get(), info.LocalizationDescriptionId());
}

}  // namespace bw
