#include "ui/widgets/TabsGroup.h"

#include <algorithm>
#include <cctype>

#include "engine/io/Preferences.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/Tab.h"

namespace bw {

void TabsGroup::Fields(engine::FieldVisitor& v) {
    v("groupName", groupName);
}

void TabsGroup::Start() {
    const bool blank = std::ranges::all_of(
        groupName, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    auto* preferences = GetWorld().Services().Find<engine::Preferences>();
    if (blank || !preferences) return;
    std::vector<engine::Toggle*> toggles;
    for (Tab* tab : Object().GetComponentsInChildren<Tab>()) {
        if (tab->IsActiveAndEnabled() && tab->Toggle()) toggles.push_back(tab->Toggle());
    }
    if (toggles.empty()) return;
    const int stored = preferences->GetInt(PreferenceKey(), 0);
    selectedAtStart = stored >= 0 && stored < static_cast<int>(toggles.size()) ? stored : 0;
    for (size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetIsOn(static_cast<int>(i) == selectedAtStart);
    for (size_t i = 0; i < toggles.size(); ++i) {
        const int index = static_cast<int>(i);
        switched.push_back(toggles[i]->OnValueChanged.Connect([this, index](bool on) {
            if (on) Store(index);
        }));
    }
}

void TabsGroup::OnDestroy() {
    switched.clear();
}

void TabsGroup::Store(int index) {
    if (auto* preferences = GetWorld().Services().Find<engine::Preferences>()) {
        preferences->SetInt(PreferenceKey(), index);
    }
}

}  // namespace bw
