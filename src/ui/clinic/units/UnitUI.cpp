/*
 * Fills a block of labels and images from the record of the unit behind the injected view. All of
 * it happens once, in Start, and nothing is subscribed to, so later changes of the unit do not
 * reach the block. Each widget is optional and skipped when its handle is empty.
 */
#include "ui/clinic/units/UnitUI.h"

#include "data/params/ParamEffects.h"
#include "data/params/ParamInfo.h"
#include "data/params/ParamsInfo.h"
#include "data/units/UnitId.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/VectorField.h"
#include "engine/ui/UiImage.h"
#include "framework/localization/Localizator.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

namespace {

// Two things can be missing, the widget and the text inside it; both come back as null, so callers
// need a single check.
LocalizeText* Label(const engine::Handle<UiLocalizeText>& handle) {
    UiLocalizeText* widget = handle.Get();
    return widget ? widget->Get() : nullptr;
}

void SetShown(const engine::Handle<engine::SceneObject>& handle, bool shown) {
    if (engine::SceneObject* object = handle.Get()) object->SetActive(shown);
}

}  // namespace

void UnitUI::ParamLabels::Fields(engine::FieldVisitor& v) {
    v("param", param);
    v("label", label);
}

void UnitUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("avatar", avatar);
    v("avatarUI", avatarUI);
    v("nameLabel", nameLabel);
    v("nameUI", nameUI);
    v("descriptionLabel", descriptionLabel);
    v("descriptionUI", descriptionUI);
    v("groupLabel", groupLabel);
    v("paramLabels", paramLabels);
}

void UnitUI::Inject(engine::Container& container) {
    unitView = container.TryResolve<UnitView>();
    paramsInfo = container.TryResolve<ParamsInfo>();
}

void UnitUI::Start() {
    UnitView* view = unitView.Get();
    UnitController* unit = view ? view->Unit() : nullptr;
    if (!unit) return;
    const UnitInfo& info = unit->Record();
    if (engine::UiImage* image = icon.Get()) image->SetSprite(info.Icon());
    if (engine::UiImage* image = avatar.Get()) image->SetSprite(info.Avatar());
    // The holder goes away with the picture, so a unit without an avatar leaves no empty frame.
    SetShown(avatarUI, !info.Avatar().empty());
    const std::string& nameId = info.Id()->ToLocalizationId();
    if (LocalizeText* label = Label(nameLabel)) label->SetID(nameId);
    // The id is set on the label either way; hiding the holder keeps an id without a translation
    // off the screen. The description below follows the same rule.
    SetShown(nameUI, Localizator::IsLocalizable(nameId));
    const std::string& descriptionId = info.Id()->ToLocalizationDescriptionId();
    if (LocalizeText* label = Label(descriptionLabel)) label->SetID(descriptionId);
    SetShown(descriptionUI, Localizator::IsLocalizable(descriptionId));
    if (LocalizeText* label = Label(groupLabel); label && info.Group())
        label->SetID(info.Group()->ToLocalizationId());
    // An entry is skipped when it has no param or label, when the unit has no stay effect on that
    // param, or when the param's info is not found. Its label then keeps the argument it had, and
    // is not hidden.
    for (const ParamLabels& entry : paramLabels) {
        LocalizeText* label = Label(entry.label);
        const ParamEffect* effect = nullptr;
        const ParamInfo* param = nullptr;
        if (!entry.param || !label || !info.StayEffects().TryGet(entry.param, effect)) continue;
        if (!paramsInfo || !paramsInfo->TryGet(entry.param, param)) continue;
        // The param's own info formats the number, so the label's text only needs a place for
        // argument 0.
        label->SetArgument(0, engine::FormatArg(param->FormatValue(effect->Value(), false)));
    }
}

}  // namespace bw
