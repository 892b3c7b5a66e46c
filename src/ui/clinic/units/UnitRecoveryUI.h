#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "ui/clinic/units/RecoveryUIState.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
class UiImage;
}  // namespace engine

class IParam;
class LocationController;
class RecoveryInfo;
class UiLocalizeText;
class UiRoundedRect;
class UiSlider;
class UnitView;

// The recovery block of a patient's summary: a bar from 0 to the recovery that discharges the patient, the
// state (recovering, healed, dying) in its words and colours, and one indicator per kind of room in which
// the patient's group recovers.
class UnitRecoveryUI final : public engine::Component, public engine::IInjectable {
public:
    UnitRecoveryUI();
    ~UnitRecoveryUI() override;

    engine::Handle<UiSlider> progressBar;
    engine::Handle<engine::UiImage> fillProgress;
    engine::Handle<UiRoundedRect> backProgress;
    engine::Handle<UiLocalizeText> stateTitle;
    engine::Handle<UiLocalizeText> descriptionTitle;
    RecoveryUIState defaultState;
    RecoveryUIState healedState;
    RecoveryUIState fatalState;
    engine::Handle<engine::UiElement> recoveryModulesPlace;
    engine::TemplateRef recoveryModuleIndicatorTemplate;

    void SetProgress(double value);
    // Chooses the state from the bar's value and the unit's fate.
    void UpdateUI();
    // The state shown now; none before the first choice.
    const RecoveryUIState* State() const { return state; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateIndicators();

    engine::Container* container = nullptr;
    const RecoveryInfo* recoveryInfo = nullptr;
    LocationController* location = nullptr;
    engine::Handle<UnitView> unitView;
    IParam* recovery = nullptr;
    const RecoveryUIState* state = nullptr;
    engine::Subscription recoveryChanged;
    std::vector<std::unique_ptr<engine::Container>> indicatorScopes;
};

}  // namespace bw
