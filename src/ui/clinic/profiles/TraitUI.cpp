/*
 * Shows one trait of a patient and follows the research that may reveal its name. Inject passes
 * the scope's trait and research to Init, which subscribes to the research's updates and draws the
 * first state; UpdateState then runs again on each update. Both are held as plain pointers, so the
 * trait and the research must outlive the widget's use of them.
 */
#include "ui/clinic/profiles/TraitUI.h"

#include "data/profiles/TraitInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/UiImage.h"
#include "logic/profiles/ProfileResearch.h"
#include "logic/profiles/TraitControllers.h"
#include "ui/clinic/profiles/ProfileWidgets.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

TraitUI::TraitUI() = default;
TraitUI::~TraitUI() = default;

void TraitUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("nameLabel", nameLabel);
    v("uiEffects", uiEffects);
}

void TraitUI::Inject(engine::Container& container) {
    if (const auto* given = container.TryResolve<ITraitController>())
        Init(*given, container.TryResolve<IProfileResearch>());
}

void TraitUI::Init(const ITraitController& shownTrait, IProfileResearch* profileResearch) {
    trait = &shownTrait;
    research = profileResearch;
    // A repeated Init must let go of the former research's event before it listens to the new one.
    update = {};
    // The placeholder research of a profile without one has no update event.
    if (research && !dynamic_cast<ProfileResearchUnavailable*>(research)) {
        update = research->OnUpdate().Subscribe(
            Listener<>(ListenerKey::Of<&TraitUI::UpdateState>(this), Life(), [this] { UpdateState(); }));
    }
    UpdateState();
}

void TraitUI::OnDestroy() {
    update = {};
}

void TraitUI::UpdateState() {
    const ITraitInfo* info = trait ? trait->Info() : nullptr;
    if (!info) return;
    if (engine::UiImage* image = icon.Get()) image->SetSprite(info->Icon());
    if (!research) return;
    const IProfileResearch::TraitSteps& steps = research->TraitsResearchSteps();
    const auto found = steps.find(info->Id());
    if (found == steps.end()) return;
    // With a step of 5, the trait is still unknown at 4 discharged patients and named at 5,
    // provided the module is built.
    const bool researched =
        research->IsBuiltModule() && research->PatientsNumbersDischarged() >= found->second;
    if (UiLocalizeText* label = nameLabel.Get(); label && label->Get() && info->Id())
        label->Get()->SetID(researched ? info->Id()->ToLocalizationId() : std::string(UnknownKey));
    for (const engine::Handle<engine::UiImageEffect>& effect : uiEffects)
        ProfileWidgets::Dim(effect.Get(), researched ? 0.0f : 1.0f);
}

}  // namespace bw
