/*
 * Fills a legend once, at its start, by copying a row template for each listed param, and later
 * flips its visibility on request.
 */
#include "ui/params/LegendsUI.h"

#include "data/params/ParamId.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/ui/UiElement.h"
#include "ui/params/ParamLegendUI.h"

namespace bw {

void LegendsUI::Fields(engine::FieldVisitor& v) {
    v("hintLegendPlace", hintLegendPlace);
    v("legendParamTemplate", legendParamTemplate);
    v("view", view);
    v("background", background);
    v("locationParams", locationParams);
}

void LegendsUI::Start() {
    engine::UiElement* place = hintLegendPlace.Get();
    if (!place || !legendParamTemplate) return;
    for (const ParamId* id : locationParams) {
        engine::SceneObject* copy = legendParamTemplate->Instantiate(GetWorld(), &place->Object());
        if (!copy) return;
        // Injection has to come before Show, because the row finds its param through the catalogue
        // that injection gives it.
        if (container) container->InjectObject(*copy);
        ParamLegendUI* row = copy->GetComponent<ParamLegendUI>();
        if (!row) {
            engine::Log::Error("The legend's row template carries no ParamLegendUI", Object().Name());
            // The template is the same for each param, so the first copy without a row component
            // ends the loop, and that useless copy is removed.
            GetWorld().Destroy(*copy);
            return;
        }
        row->Show(id);
        rows.emplace_back(row);
    }
}

void LegendsUI::ChangeVisible() {
    // Each object flips its own state, so the two move together only if they start alike; one
    // shown and one hidden would swap.
    if (engine::SceneObject* shown = view.Get()) shown->SetActive(!shown->ActiveSelf());
    if (engine::SceneObject* under = background.Get()) under->SetActive(!under->ActiveSelf());
}

}  // namespace bw
