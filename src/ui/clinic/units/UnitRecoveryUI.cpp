/*
 * Drives the recovery bar from the unit's recovery param and picks the look that matches it.
 * `Start` sets the bar's range, follows the param and creates the module indicators; from then on
 * each change goes through `SetProgress` to the bar and on to `UpdateUI`. `UpdateUI` reads the
 * value back from the bar, not from the param, so the bar must be written first.
 */
#include "ui/clinic/units/UnitRecoveryUI.h"

#include "data/modules/ModuleId.h"
#include "data/params/IParam.h"
#include "data/profiles/RecoveryInfo.h"
#include "data/units/UnitInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/locations/LocationController.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "ui/effects/EffectWidgets.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

UnitRecoveryUI::UnitRecoveryUI() = default;
UnitRecoveryUI::~UnitRecoveryUI() = default;

void UnitRecoveryUI::Fields(engine::FieldVisitor& v) {
    v("progressBar", progressBar);
    v("fillProgress", fillProgress);
    v("backProgress", backProgress);
    v("stateTitle", stateTitle);
    v("descriptionTitle", descriptionTitle);
    v("defaultState", defaultState);
    v("healedState", healedState);
    v("fatalState", fatalState);
    v("recoveryModulesPlace", recoveryModulesPlace);
    v("recoveryModuleIndicatorTemplate", recoveryModuleIndicatorTemplate);
}

void UnitRecoveryUI::Inject(engine::Container& scope) {
    container = &scope;
    recoveryInfo = scope.TryResolve<RecoveryInfo>();
    location = scope.TryResolve<LocationController>();
    unitView = scope.TryResolve<UnitView>();
}

void UnitRecoveryUI::Start() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    engine::Slider* bar = progressBar.Get() ? progressBar.Get()->Get() : nullptr;
    // The checks run left to right: `unit` and `recoveryInfo` are tested before they are used, and
    // `TryGetParam` fills `recovery` before its own test.
    if (bar && unit && recoveryInfo && unit->TryGetParam(recoveryInfo->RecoveryParamId(), recovery) &&
        recovery) {
        // The range is set before the first value. With a threshold of 80 the bar runs from 0 to
        // 80, and a recovery of 20 fills a quarter of it.
        bar->SetRange(0, static_cast<float>(unit->Record().StayParamThreshold()));
        recoveryChanged = recovery->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&UnitRecoveryUI::SetProgress>(this), Life(),
                                    [this](const double& value) { SetProgress(value); }));
        SetProgress(recovery->Value());
    }
    CreateIndicators();
    // `SetProgress` has run this already when the param was found; the call here gives the block a
    // look when it was not.
    UpdateUI();
}

void UnitRecoveryUI::OnDestroy() {
    recoveryChanged = {};
    indicatorScopes.clear();
}

void UnitRecoveryUI::CreateIndicators() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    engine::UiElement* place = recoveryModulesPlace.Get();
    if (!unit || !recoveryInfo || !location || !place || !recoveryModuleIndicatorTemplate || !container)
        return;
    for (const ModuleId* moduleId : recoveryInfo->GetRecoveryModules(unit->Group())) {
        // A module kind the location has no module of gets no indicator.
        if (!moduleId || location->Get(moduleId).empty()) continue;
        auto scope = container->CreateChild(moduleId->Name(), [moduleId](engine::ContainerBuilder& builder) {
            // The cast serves the registration alone: the indicator takes the id on as a pointer
            // to const.
            builder.RegisterInstance(const_cast<ModuleId&>(*moduleId));
        });
        engine::SceneObject* indicator =
            recoveryModuleIndicatorTemplate->Instantiate(GetWorld(), &place->Object());
        if (!indicator) return;
        // Injection goes through the child scope, because that is where the indicator finds its
        // own `ModuleId`.
        scope->InjectObject(*indicator);
        // The scope is kept until `OnDestroy`, as long as the indicator may need it.
        indicatorScopes.push_back(std::move(scope));
    }
}

void UnitRecoveryUI::SetProgress(double value) {
    if (engine::Slider* bar = progressBar.Get() ? progressBar.Get()->Get() : nullptr)
        bar->SetValue(static_cast<float>(value));
    UpdateUI();
}

void UnitRecoveryUI::UpdateUI() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    engine::Slider* bar = progressBar.Get() ? progressBar.Get()->Get() : nullptr;
    // Without a bar no look is chosen, and `state` stays what it was.
    if (!bar) return;
    // Fatal is tested first and wins even over a full bar. Otherwise, with a threshold of 80, a
    // value of 80 is healed and 79 takes the default look, as does a block without a unit.
    if (view && view->IsFatal()) {
        state = &fatalState;
    } else if (unit && bar->Value() >= static_cast<float>(unit->Record().StayParamThreshold())) {
        state = &healedState;
    } else {
        state = &defaultState;
    }
    state->Activate(stateTitle.Get(), descriptionTitle.Get(), fillProgress.Get(), backProgress.Get());
}

}  // namespace bw
