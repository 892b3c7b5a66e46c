#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

// Remembers which of the tabs below it the player chose, across runs, in the preference "tab_" + group
// name; a blank name remembers nothing. A remembered index that no tab has (a tab removed since, a bad
// value) selects the first tab and stays stored until the player switches.
class TabsGroup final : public engine::Component {
public:
    static constexpr const char* KeyPrefix = "tab_";

    std::string groupName;

    std::string PreferenceKey() const { return KeyPrefix + groupName; }
    // The tab switched on at start.
    int SelectedAtStart() const { return selectedAtStart; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Store(int index);

    std::vector<engine::Subscription> switched;
    int selectedAtStart = -1;
};

}  // namespace bw
