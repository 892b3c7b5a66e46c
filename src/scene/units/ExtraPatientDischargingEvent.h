#pragma once

#include "data/economy/Bonus.h"
#include "data/economy/Bonuses.h"
#include "data/modules/ModuleId.h"
#include "data/schedule/JobId.h"
#include "data/units/UnitIncomeMessage.h"
#include "data/units/UnitsGroup.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace bw {

class BonusesController;
class IBonusController;
class JobController;
class LocationController;
class ScheduleController;
class UnitsController;
class UnitsView;

// Once per run of a daily job while a bonus is active, one admitted patient (in no module, or in the
// rooms of `roomId`; one still recovering when there is one) goes home early: its discharge pays twice and
// shows the bonus's message, and its graph takes it out on the custom event "AutoRecovery", with the scene
// variable "AutoRecovery" naming its body.
class ExtraPatientDischargingEvent final : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* EventName = "AutoRecovery";
    static constexpr float Multiply = 2;

    const UnitsGroup* group = nullptr;
    const Bonus* activatedBonus = nullptr;
    const JobId* jobId = nullptr;
    const ModuleId* roomId = nullptr;
    UnitBonusIncomeMessage unitBonusIncomeMessage;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> StartAsync(engine::CancellationToken token);
    void OnJobStarted(JobController& job);
    void OnJobFinished(JobController& job);
    void OnBonusActivated(IBonusController& bonus);
    bool IsJobRunning() const;
    engine::Task<> Discharge(engine::CancellationToken token);

    UnitsController* units = nullptr;
    ScheduleController* schedule = nullptr;
    BonusesController* bonuses = nullptr;
    UnitsView* unitsView = nullptr;
    LocationController* location = nullptr;
    bool isUsed = false;
    engine::CancellationSource life;
    engine::Subscription jobStarted;
    engine::Subscription jobFinished;
    engine::Subscription bonusActivated;
};

}  // namespace bw
