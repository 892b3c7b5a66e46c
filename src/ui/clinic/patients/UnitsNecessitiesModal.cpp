/*
 * Shows how the clinic's patient groups are supplied and keeps the figures current while the
 * screen is open. Inject must come before Start, which uses the scope and controllers it stored.
 * Start subscribes to the params behind each figure, then calls the matching Update method once,
 * because a subscription alone is relied on only for later changes. Each group panel gets a child
 * scope holding its own group and need, so the panel's injection finds the right pair.
 */
#include "ui/clinic/patients/UnitsNecessitiesModal.h"

#include <algorithm>
#include <limits>

#include "data/params/IParam.h"
#include "data/params/ParamInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitsController.h"
#include "ui/clinic/locations/ScreenClose.h"
#include "ui/controls/ControlWidgets.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"

namespace bw {

// Defined here, where Container.h is included, because destroying the panels vector needs the
// complete Container type.
UnitsNecessitiesModal::UnitsNecessitiesModal() = default;
UnitsNecessitiesModal::~UnitsNecessitiesModal() = default;

void UnitsNecessitiesModal::Fields(engine::FieldVisitor& v) {
    v("closeButton", closeButton);
    v("totalNecessity", totalNecessity);
    v("panelsPlace", panelsPlace);
    v("panelTemplate", panelTemplate);
    v("capacityGroup", capacityGroup);
    v("capacityLabel", capacityLabel);
    v("capacityFormat", capacityFormat);
    v("exitsLabel", exitsLabel);
}

void UnitsNecessitiesModal::Inject(engine::Container& scope) {
    container = &scope;
    units = scope.TryResolve<UnitsController>();
    necessities = scope.TryResolve<NecessitiesController>();
}

void UnitsNecessitiesModal::Start() {
    // Comes before the early return, so the close button is wired even when a controller is
    // missing.
    closing = HideOnClick(*this, closeButton);
    if (!necessities || !units || !container) return;
    for (const auto& [group, need] : necessities->GroupNecessitiesList()) {
        // Subscribed before the patient count is tested, so a group without patients gets no panel
        // but still moves the danger bar, which takes every group into account.
        subscriptions.push_back(need->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&UnitsNecessitiesModal::UpdateGeneralNecessity>(this),
                                    Life(), [this](const double&) { UpdateGeneralNecessity(); })));
        engine::UiElement* place = panelsPlace.Get();
        if (!place || !panelTemplate || units->GetCountPersistent(group) == 0) continue;
        // The const_casts in this step only let the group be registered as an instance; the panel
        // takes it back as a pointer to const.
        UnitsGroup& shownGroup = const_cast<UnitsGroup&>(*group);
        UnitsNecessity& shownNeed = *need;
        auto scope = container->CreateChild(group->Name(), [&](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(shownGroup);
            builder.RegisterInstance(shownNeed);
        });
        // The panel is injected from the child scope after it is instantiated. The scope is then
        // kept in panels; if no panel was made, it is dropped at the end of this pass.
        if (engine::SceneObject* panel = panelTemplate->Instantiate(GetWorld(), &place->Object())) {
            scope->InjectObject(*panel);
            panels.push_back(std::move(scope));
        }
    }
    UpdateGeneralNecessity();
    if (capacityLabel.Get()) {
        IParam* capacity = nullptr;
        IParam* count = nullptr;
        // Either number may change by itself, so both params are watched. One that can't be found
        // becomes null and is skipped, and the label is still written once below.
        for (IParam* param : {units->TryGetCapacity(capacityGroup, capacity, true) ? capacity : nullptr,
                              units->TryGetCountPersistent(capacityGroup, count) ? count : nullptr}) {
            if (!param) continue;
            subscriptions.push_back(param->OnChanged().Subscribe(
                Listener<const double&>(ListenerKey::Of<&UnitsNecessitiesModal::UpdateCapacity>(this), Life(),
                                        [this](const double&) { UpdateCapacity(); })));
        }
        UpdateCapacity();
    }
    // The param stays in the exits member because UpdateExits needs its record to format later
    // values.
    if (exitsLabel.Get() && units->TryGetExitsCount(capacityGroup, exits) && exits) {
        subscriptions.push_back(exits->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&UnitsNecessitiesModal::UpdateExits>(this), Life(),
                                    [this](const double& value) { UpdateExits(value); })));
        UpdateExits(exits->Value());
    }
}

void UnitsNecessitiesModal::OnDestroy() {
    closing.Reset();
    subscriptions.clear();
}

void UnitsNecessitiesModal::UpdateGeneralNecessity() {
    UiSlider* widget = totalNecessity.Get();
    engine::Slider* slider = widget ? widget->Get() : nullptr;
    if (!slider || !necessities) return;
    const float min = necessities->Info().CriticalValue();
    const float max = necessities->Info().Range().max;
    slider->SetRange(min, max);
    // The bar runs opposite to the need, so the lowest value is mirrored within the range. With a
    // critical value of 20 and a maximum of 100, a lowest need of 100 gives 20 (empty), 60 gives
    // 60 (half full) and 20 gives 100 (full). Infinity marks that no group was seen.
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& [group, need] : necessities->GroupNecessitiesList())
        lowest = std::min(lowest, need->Value());
    // Without any group need there is no danger.
    slider->SetValue(
        lowest == std::numeric_limits<double>::infinity() ? min : static_cast<float>(min + max - lowest));
}

void UnitsNecessitiesModal::UpdateExits(double value) {
    engine::UiText* label = exitsLabel.Get();
    engine::Text* text = label ? label->Get() : nullptr;
    if (!text || !exits) return;
    // Without a param record the value is cut to a whole number: 12.9 shows as 12.
    text->SetText(exits->Info() ? exits->Info()->FormatLabel(value)
                                : std::to_string(static_cast<int>(value)));
}

void UnitsNecessitiesModal::UpdateCapacity() {
    UiLocalizeText* label = capacityLabel.Get();
    LocalizeText* text = label ? label->Get() : nullptr;
    if (!text || !units) return;
    text->SetID(capacityFormat);
    // Both counts are read afresh, whichever of the two params changed; their order must match the
    // placeholders of the text.
    text->SetArguments({units->GetCountPersistent(capacityGroup), units->GetCapacity(capacityGroup)});
}

}  // namespace bw
