/*
 * Switches its own object on or off by the persistent count of one staff group. Start writes the
 * label's text id, looks the count up and subscribes to it; from then on each change goes through
 * UpdateVisibility.
 */
#include "ui/clinic/StaffLimitWarning.h"

#include "data/params/IParam.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsGroups.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "framework/localization/Localizator.h"
#include "logic/units/UnitsController.h"
#include "ui/widgets/UiLocalizeText.h"

namespace bw {

void StaffLimitWarning::Fields(engine::FieldVisitor& v) {
    v("group", group);
    v("label", label);
}

void StaffLimitWarning::Inject(engine::Container& container) {
    units = container.TryResolve<UnitsController>();
}

void StaffLimitWarning::SetLable(const std::string& key) {
    UiLocalizeText* widget = label.Get();
    if (LocalizeText* text = widget ? widget->Get() : nullptr)
        text->SetArgument(0, engine::FormatArg(Localizator::Get(key)));
}

void StaffLimitWarning::Start() {
    UiLocalizeText* widget = label.Get();
    // The id mixes a sprite tag with a key in braces: a group whose localization id is "nurse"
    // gives "{nurse_lack}".
    if (LocalizeText* text = widget ? widget->Get() : nullptr; text && group)
        text->SetID("<sprite name=warning> {" + group->ToLocalizationId() + "_lack}");
    if (units && group && units->TryGetCountPersistent(group, groupCount) && groupCount) {
        countChanged = groupCount->OnChanged().Subscribe(
            Listener<const double&>(ListenerKey::Of<&StaffLimitWarning::UpdateVisibility>(this), Life(),
                                    [this](const double&) { UpdateVisibility(); }));
    }
    // Sets the first state without waiting for a change; with no count found, this turns the
    // object off.
    UpdateVisibility();
}

void StaffLimitWarning::OnDestroy() {
    // The subscription is kept until here, not dropped when the object goes inactive, so a later
    // change can switch the warning back on.
    countChanged = {};
    groupCount = nullptr;
}

void StaffLimitWarning::UpdateVisibility() {
    Object().SetActive(groupCount && groupCount->Value() <= 0);
}

}  // namespace bw
