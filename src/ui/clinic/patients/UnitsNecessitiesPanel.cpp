/*
 * Fills the panel of one patient group from the scope it is injected with, which supplies the
 * group and its need. Start writes the title, icon and patient count once, while the indicator
 * colour and the discharged count follow their params through subscriptions. Every need bar gets a
 * child scope with its param record and live value, the same way this panel receives its own data.
 * Parts whose widget is absent are passed over, but the group, the need and the container are
 * required.
 */
#include "ui/clinic/patients/UnitsNecessitiesPanel.h"

#include "data/params/IParam.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsInfo.h"
#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "logic/supplies/UnitsNecessity.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

// Defined here because destroying the bars vector needs the complete Container type, which this
// file includes.
UnitsNecessitiesPanel::UnitsNecessitiesPanel() = default;
UnitsNecessitiesPanel::~UnitsNecessitiesPanel() = default;

void UnitsNecessitiesPanel::Fields(engine::FieldVisitor& v) {
    v("titleLabel", titleLabel);
    v("icon", icon);
    v("totalIndicator", totalIndicator);
    v("totalColors", totalColors);
    v("necessitiesPlace", necessitiesPlace);
    v("necessityTemplate", necessityTemplate);
    v("capacityLabel", capacityLabel);
    v("capacityFormat", capacityFormat);
    v("completeLabel", completeLabel);
}

void UnitsNecessitiesPanel::Inject(engine::Container& scope) {
    container = &scope;
    paramsInfo = scope.TryResolve<ParamsInfo>();
    unitsInfo = scope.TryResolve<UnitsInfo>();
    unitsGroup = scope.TryResolve<UnitsGroup>();
    necessity = scope.TryResolve<UnitsNecessity>();
    paramsContainer = scope.TryResolve<IParamsContainer>();
}

void UnitsNecessitiesPanel::Start() {
    if (!unitsGroup || !necessity || !container) return;
    if (LocalizeText* title = titleLabel.Get() ? titleLabel.Get()->Get() : nullptr)
        title->SetID(unitsGroup->ToLocalizationId());
    const UnitsGroupInfo* groupInfo = nullptr;
    // The image is tested first, so the group's record is looked up only when there is something
    // to draw on. Without a record the icon keeps its sprite.
    if (engine::UiImage* image = icon.Get(); image && unitsInfo && unitsInfo->TryGet(unitsGroup, groupInfo))
        image->SetSprite(groupInfo->Icon());
    if (totalIndicator.Get()) {
        // The listener only reports later changes, so UpdateTotal is also called directly to
        // colour the indicator at the start.
        subscriptions.push_back(necessity->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&UnitsNecessitiesPanel::UpdateTotal>(this), Life(),
                                    [this](const double& value) { UpdateTotal(value); })));
        UpdateTotal(necessity->Value());
    }
    for (const ParamId* id : necessity->NecessityParamIds()) {
        const ParamInfo* info = nullptr;
        // A need without a record ends Start here: bars already made stay, while the remaining
        // bars, the patient count and the discharged count are not set up. A missing ParamsInfo
        // takes the same path at the first need.
        if (!paramsInfo || !paramsInfo->TryGet(id, info) || !info) {
            engine::Log::Error(
                "The needs panel of " + unitsGroup->Name() +
                    " has a need without a param record: " + (id ? id->Name() : std::string("none")),
                Object().Name());
            return;
        }
        const IReadOnlyReactive<double>* value = nullptr;
        engine::UiElement* place = necessitiesPlace.Get();
        // Unlike a missing record, a missing value, place or template only skips this bar.
        if (!necessity->TryGet(id, value) || !value || !place || !necessityTemplate) continue;
        // The cast serves registration only; the value is registered under its read-only
        // interface, so the bar can watch it but not set it through that type.
        auto* shown = const_cast<IReadOnlyReactive<double>*>(value);
        auto scope = container->CreateChild(id->Name(), [info, shown](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(const_cast<ParamInfo&>(*info));
            builder.RegisterInstance(*shown).As<IReadOnlyReactive<double>>();
        });
        // Injection must use the child scope, since this panel's own container doesn't hold the
        // single need's record and value registered above. The scope is kept with the panel, and
        // BarsCount counts these scopes.
        if (engine::SceneObject* bar = necessityTemplate->Instantiate(GetWorld(), &place->Object())) {
            scope->InjectObject(*bar);
            bars.push_back(std::move(scope));
        }
    }
    if (LocalizeText* count = capacityLabel.Get() ? capacityLabel.Get()->Get() : nullptr) {
        count->SetID(capacityFormat);
        // Written once, with no subscription, so the number is the one that held when the panel
        // started.
        count->SetArguments({necessity->UnitsCount()});
    }
    engine::UiText* complete = completeLabel.Get();
    if (!complete) return;
    // Without a discharged count for the group there is nothing to show.
    if (!paramsContainer || !paramsContainer->TryGetParam(unitsGroup->ExitsCountParamId(), exitsCount) ||
        !exitsCount) {
        complete->Object().SetActive(false);
        return;
    }
    subscriptions.push_back(exitsCount->OnChanged().Subscribe(
        Listener<const double&>(ListenerKey::Of<&UnitsNecessitiesPanel::UpdateExits>(this), Life(),
                                [this](const double& count) { UpdateExits(count); })));
    UpdateExits(exitsCount->Value());
}

void UnitsNecessitiesPanel::OnDestroy() {
    subscriptions.clear();
}

void UnitsNecessitiesPanel::UpdateTotal(double) {
    engine::UiElement* indicator = totalIndicator.Get();
    auto* graphic = indicator ? indicator->Node().GetComponent<engine::Graphic>() : nullptr;
    // The value passed in is ignored: the gradient is evaluated at the need's normalized value,
    // read again from the need itself.
    if (graphic && necessity) graphic->color = totalColors.Evaluate(necessity->ValueNormalized());
}

void UnitsNecessitiesPanel::UpdateExits(double count) {
    engine::UiText* label = completeLabel.Get();
    engine::Text* text = label ? label->Get() : nullptr;
    if (!text || !exitsCount) return;
    // The param's record decides the format; without one the fraction is dropped, so 3.7 shows as
    // 3.
    text->SetText(exitsCount->Info() ? exitsCount->Info()->FormatLabel(count)
                                     : std::to_string(static_cast<int>(count)));
}

}  // namespace bw
