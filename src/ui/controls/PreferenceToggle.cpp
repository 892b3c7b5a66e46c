/*
 * Loads the stored value into the toggle on Awake, then writes each later change back.
 */
#include "ui/controls/PreferenceToggle.h"

#include <algorithm>
#include <cctype>

#include "engine/io/Preferences.h"
#include "engine/objects/World.h"
#include "engine/ui/Toggle.h"
#include "ui/layout/ElementNode.h"

namespace bw {

void PreferenceToggle::Awake() {
    engine::UiNode* node = ElementNode(*this);
    toggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
    // An empty key counts as blank too, as all_of is true for an empty range.
    const bool blank =
        std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!toggle || blank) {
        // Cleared so that a later Set does nothing.
        toggle = nullptr;
        GetWorld().Destroy(Object());
        return;
    }
    if (auto* preferences = GetWorld().Services().Find<engine::Preferences>()) {
        // Without a stored value the toggle keeps its own state. Loading comes before the listener
        // is connected, so it is not written back.
        toggle->SetIsOn(preferences->GetInt(PreferenceKey(), toggle->IsOn() ? 1 : 0) != 0);
    }
    changed = toggle->OnValueChanged.Connect([this](bool isOn) { Store(isOn); });
}

void PreferenceToggle::OnDestroy() {
    changed.Reset();
}

void PreferenceToggle::Set(bool isOn) {
    if (toggle) toggle->SetIsOn(isOn);
}

void PreferenceToggle::Store(bool isOn) {
    if (auto* preferences = GetWorld().Services().Find<engine::Preferences>()) {
        preferences->SetInt(PreferenceKey(), isOn ? 1 : 0);
    }
}

}  // namespace bw
