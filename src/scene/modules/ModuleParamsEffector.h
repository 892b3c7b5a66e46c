#pragma once

#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "data/params/IParam.h"
#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class LocationView;
class ModuleController;
class ModuleView;
class ScheduleController;

// Adds the params of another module (the source, the first view of `sourceModuleId`) to this module's
// accumulated params of the same ids, unchanged or, with a usage-duration param, as a rate per hour of one
// use; it follows every change of the source's params and of the duration while the scene lives and takes
// its additions back when the scene goes. While a use has no length the additions are taken back, and
// they come again with the next positive length.
class ModuleParamsEffector final : public engine::Component, public engine::IInjectable {
public:
    const ModuleId* sourceModuleId = nullptr;
    const ParamId* usageDurationParamId = nullptr;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The length of one use in hours; 1 without a usage-duration param.
    double UseHours() const;
    void Refresh();
    void TakeBack();

    LocationView* locationView = nullptr;
    ScheduleController* schedule = nullptr;
    ModuleView* moduleView = nullptr;
    ModuleController* source = nullptr;
    ModuleController* target = nullptr;
    IParam* usageDurationParam = nullptr;
    std::string sourceId;
    std::vector<engine::Subscription> subscriptions;
    bool warnedNoLength = false;
    bool checkedAfterStart = false;
};

}  // namespace bw
