#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace bw::engine {

class Toggle;

// At most one of its toggles is on; unless switching off is allowed, the one that is on stays on.
class ToggleGroup final : public UiComponent {
public:
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns the others off when toggle turned on.
    void NotifyOn(Toggle& toggle);
    bool AnyOtherOn(const Toggle& toggle) const;

private:
    std::vector<Toggle*> toggles;
};

}  // namespace bw::engine
