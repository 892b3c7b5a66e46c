#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class IParam;
class UiLocalizeText;
class UnitsController;
class UnitsGroup;

// A warning line shown while a staff group has nobody: its object is on exactly while the group's
// persistent count is 0 or below; a group without a count keeps it off.
class StaffLimitWarning final : public engine::Component, public engine::IInjectable {
public:
    const UnitsGroup* group = nullptr;
    engine::Handle<UiLocalizeText> label;

    // Argument 0 of the label: the localized text of `key` (a staff kind's name).
    void SetLable(const std::string& key);

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateVisibility();

    UnitsController* units = nullptr;
    IParam* groupCount = nullptr;
    engine::Subscription countChanged;
};

}  // namespace bw
