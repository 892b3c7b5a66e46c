#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "ui/widgets/Badge.h"

namespace bw {

class LocationController;
class UnitController;
class UnitInfo;
class UnitsController;
class UnitsGroup;

// Counts the staff kinds of `group` the clinic could hire (a maximum above 0 and an owned home) and has
// none of; it shows again whenever that count grows.
class UnitsEmptyBadge final : public Badge, public engine::IInjectable {
public:
    const UnitsGroup* group = nullptr;

    void CheckUnits(UnitController* unit);
    void CheckUnits(bool owned);
    void CheckUnits();

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Watches(const UnitsGroup* unitGroup) const;
    bool OwnsHome(const UnitInfo& info) const;

    LocationController* location = nullptr;
    UnitsController* units = nullptr;
    std::vector<std::shared_ptr<UnitInfo>> unitInfos;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
