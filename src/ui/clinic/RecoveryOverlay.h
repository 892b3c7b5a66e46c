#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class JobController;
class RecoveryInfo;
class ScheduleController;
class UnitOverlayElement;
class UnitView;

// The recovery bar of a patient's overlay, one of its elements: seen while the daily exit job runs, and
// only over registered patients. A unit without the recovery param has none.
class RecoveryOverlay final : public engine::Component, public engine::IInjectable {
public:
    engine::TemplateRef recoveryScaleTemplate;

    RecoveryOverlay();
    ~RecoveryOverlay() override;

    UnitOverlayElement* Element() const { return element.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartJob(JobController& job);
    void FinishJob(JobController& job);

    engine::Container* container = nullptr;
    const RecoveryInfo* recoveryInfo = nullptr;
    ScheduleController* schedule = nullptr;
    engine::Handle<UnitView> unitView;
    std::unique_ptr<engine::Container> barScope;
    engine::Handle<UnitOverlayElement> element;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
