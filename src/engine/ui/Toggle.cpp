/*
 * Links toggles and their group through plain pointers that own nothing. A toggle joins a group
 * through SetGroup and leaves it when destroyed. Changes of state pass through Set, which asks the
 * group before switching off and tells it after switching on.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace bw::engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles, &toggle);
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    for (Toggle* other : toggles) {
        if (other != &toggle && other->IsOn()) other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles.begin(), toggles.end(),
                       [&](const Toggle* t) { return t != &toggle && t->IsOn(); });
}

Toggle::~Toggle() {
    SetGroup(nullptr);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (group) group->Unregister(*this);
    group = value;
    if (group) group->Register(*this);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    if (!value && group && !group->allowSwitchOff && !group->AnyOtherOn(*this)) return;
    // Stored before the group is told: the others then find this toggle on through AnyOtherOn and
    // may switch off. Their signals are raised before this one's.
    isOn = value;
    if (isOn && group) group->NotifyOn(*this);
    if (graphic) graphic->SetEnabled(isOn);
    if (notify) OnValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const UiPointer&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::Update(UiContext& context) {
    if (graphic) graphic->SetEnabled(isOn);
    Selectable::Update(context);
}

}  // namespace bw::engine
