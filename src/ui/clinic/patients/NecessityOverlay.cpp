/*
 * Shows a unit's needs in two overlay elements: a general one coloured by the overall value, and a
 * specific one with the icon of the lowest critical need. Start looks up the unit's necessity
 * record and, if there is none, destroys both elements and this component. Otherwise it subscribes
 * the parts whose widgets are present and calls each one's update once, to show the current state
 * before the first event. The listeners share one subscription list, which is cleared on destroy.
 */
#include "ui/clinic/patients/NecessityOverlay.h"

#include <limits>

#include "data/params/IParam.h"
#include "data/params/ParamInfo.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "logic/supplies/NecessitiesController.h"
#include "logic/units/UnitsController.h"
#include "scene/units/UnitView.h"
#include "ui/clinic/UnitOverlayElement.h"
#include "ui/clinic/UnitOverlayPeriodicElement.h"

namespace bw {

void NecessityOverlay::Fields(engine::FieldVisitor& v) {
    v("generalUI", generalUI);
    v("generalIndicator", generalIndicator);
    v("generalColors", generalColors);
    v("specificUI", specificUI);
    v("specificIcon", specificIcon);
    v("whiteIconColor", whiteIconColor);
}

void NecessityOverlay::Inject(engine::Container& container) {
    necessities = container.TryResolve<NecessitiesController>();
    units = container.TryResolve<UnitsController>();
    if (auto* view = container.TryResolve<UnitView>()) unitView = engine::Handle<UnitView>(view);
}

void NecessityOverlay::Start() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    // The checks run in order: the lookup needs both the controller and the unit. Past this block
    // unitNecessity is not null, which the subscriptions below rely on.
    if (!necessities || !unit || !necessities->TryGet(*unit, unitNecessity) || !unitNecessity) {
        // A unit without needs gets no need bubble.
        unitNecessity = nullptr;
        if (UnitOverlayElement* general = generalUI.Get()) GetWorld().Destroy(general->Object());
        if (UnitOverlayPeriodicElement* specific = specificUI.Get()) GetWorld().Destroy(specific->Object());
        GetWorld().Destroy(*this);
        return;
    }
    if (generalUI.Get() && units) {
        subscriptions.push_back(units->OnUnitPersisted.Subscribe(Listener<UnitController*, bool>(
            ListenerKey::Of<&NecessityOverlay::UpdateGeneralVisibility>(this), Life(),
            [this](UnitController* changed, bool visible) { UpdateGeneralVisibility(changed, visible); })));
        // The event tells only of changes, so the present state is asked for here.
        UpdateGeneralVisibility(unit, units->IsPersisted(*unit));
    }
    if (generalIndicator.Get()) {
        subscriptions.push_back(unitNecessity->OnChanged().Subscribe(
            Listener<const float&>(ListenerKey::Of<&NecessityOverlay::UpdateGeneralUI>(this), Life(),
                                   [this](const float& value) { UpdateGeneralUI(value); })));
        UpdateGeneralUI(unitNecessity->Value());
    }
    if (specificIcon.Get()) {
        subscriptions.push_back(unitNecessity->OnCritical.Subscribe(Listener<const ParamId*, bool>(
            ListenerKey::Of<&NecessityOverlay::UpdateSpecificUI>(this), Life(),
            [this](const ParamId* id, bool critical) { UpdateSpecificUI(id, critical); })));
        // The arguments are ignored by the method, which reads the list of criticals anew, so
        // empty values will do.
        UpdateSpecificUI(nullptr, false);
    }
}

void NecessityOverlay::OnDestroy() {
    subscriptions.clear();
}

void NecessityOverlay::UpdateGeneralVisibility(UnitController* unit, bool visible) {
    UnitView* view = unitView.Get();
    // The event comes from the controller of all units, so changes to other units are dropped
    // here.
    if (!view || unit != view->Unit()) return;
    if (UnitOverlayElement* general = generalUI.Get()) general->IsVisible().SetValue(visible);
}

void NecessityOverlay::UpdateGeneralUI(float value) {
    engine::UiElement* indicator = generalIndicator.Get();
    auto* graphic = indicator ? indicator->Node().GetComponent<engine::Graphic>() : nullptr;
    if (!graphic || !necessities) return;
    const FloatRange& range = necessities->Info().Range();
    const float span = range.max - range.min;
    // Turns the value into its share of the range: with a range of 0 to 100, a value of 25 gives
    // 0.25. A range without width would divide by zero, so it uses 0.
    graphic->color = generalColors.Evaluate(span != 0 ? (value - range.min) / span : 0);
}

void NecessityOverlay::UpdateSpecificUI(const ParamId*, bool) {
    UnitOverlayPeriodicElement* specific = specificUI.Get();
    if (!specific || !unitNecessity) return;
    const IParam* lowest = nullptr;
    for (const IParam* param : unitNecessity->Criticals()) {
        // The comparison is strict, so the first of equal values stays: of 0.3, 0.1 and 0.1 the
        // second is chosen. Null entries are skipped.
        if (param && (!lowest || param->Value() < lowest->Value())) lowest = param;
    }
    // With no critical need left, the element is switched off, not destroyed, so that a later
    // event can enable it again.
    if (!lowest) {
        specific->SetEnabled(false);
        return;
    }
    specific->SetEnabled(true);
    engine::UiImage* icon = specificIcon.Get();
    const ParamInfo* info = lowest->Info();
    if (!icon || !info) return;
    icon->SetSprite(info->Icon());
    // This colour only decides the tint and is not shown itself. Channels of 0.9 each add up to
    // 2.7, above the limit, and select whiteIconColor; 1, 1 and 0.5 make exactly 2.5 and keep the
    // need's own icon colour.
    const engine::Color& extra = info->AdditionalColor();
    // A near-white need would vanish on the bubble's light back.
    if (engine::Graphic* graphic = icon->Get())
        graphic->color = extra.r + extra.g + extra.b > 2.5f ? whiteIconColor : info->IconColor();
}

}  // namespace bw
