/*
 * Puts the module's name on a research sign and hides the sign's labels once the research of that
 * same module runs. Injection finds the researches and the researchable module, either of which
 * may be missing; Start then sets rotation and name, looks for a research already running and
 * subscribes to later ones. Both ways end in OnStarted, which filters by module. Taps are taken
 * only between OnEnable and OnDisable, apart from the research subscription.
 */
#include "scene/modules/ModuleResearchView.h"

#include "data/research/ModuleResearchInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/VectorField.h"
#include "engine/world/WorldTaps.h"
#include "framework/localization/LocalizeText.h"
#include "logic/modules/ModuleController.h"
#include "logic/research/ResearchesController.h"
#include "scene/ModuleView.h"
#include "scene/modules/ModuleLockView.h"
#include "scene/modules/ModuleVacantView.h"
#include "scene/modules/ResearchableModule.h"

namespace bw {

void ModuleResearchView::Fields(engine::FieldVisitor& v) {
    v("worldRotation", worldRotation);
    v("labelsUI", labelsUI);
    v("label", label);
    v("tapSize", tapSize);
}

void ModuleResearchView::Inject(engine::Container& container) {
    researches = container.TryResolve<ResearchesController>();
    researchableModule = container.TryResolve<ResearchableModule>();
}

void ModuleResearchView::OnEnable() {
    if (auto* taps = GetWorld().Services().Find<engine::WorldTaps>()) tapping = taps->Add(*this);
}

void ModuleResearchView::OnDisable() {
    tapping.Reset();
}

// The name needs only the label and a module, so it is set even where there is no researches
// controller; the hiding of the labels needs the controller.
void ModuleResearchView::Start() {
    SetWorldEuler(Object(), worldRotation);
    ModuleView* view = researchableModule ? researchableModule->View() : nullptr;
    if (LocalizeWorldText* text = label.Get(); text && view && view->Module())
        text->SetID(view->Module()->Info().LocalizationNameId());
    if (!researches) return;
    std::shared_ptr<const ModuleResearchInfo> research;
    // A research that began before this sign started would not come through the subscription
    // below, so it is handled here by the same method.
    if (researchableModule && researchableModule->IsResearchable(research) &&
        researches->IsResearching(research->Id()))
        OnStarted(*research);
    started = researches->OnResearchStarted().Subscribe([this](const IResearchInfo& r) { OnStarted(r); });
}

void ModuleResearchView::OnDestroy() {
    started.Reset();
    tapping.Reset();
}

// The event reports researches of other kinds and of other modules too. The cast drops the first,
// and comparing the descriptor with the one of this sign's module drops the second.
void ModuleResearchView::OnStarted(const IResearchInfo& research) {
    const auto* moduleResearch = dynamic_cast<const ModuleResearchInfo*>(&research);
    ModuleView* view = researchableModule ? researchableModule->View() : nullptr;
    if (!moduleResearch || !view || !view->Module() ||
        moduleResearch->Module() != view->Module()->Descriptor())
        return;
    engine::SceneObject* labels = labelsUI.Get();
    // Without a label the labels object keeps its state, even when it is set.
    if (label.Get() && labels) labels->SetActive(false);
}

engine::Bounds ModuleResearchView::TapBounds() const {
    return WorldBox(Object(), tapSize);
}

}  // namespace bw
