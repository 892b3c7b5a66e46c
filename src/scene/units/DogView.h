#pragma once

#include "data/modules/ModuleId.h"
#include "data/schedule/JobId.h"
#include "engine/core/Subscription.h"
#include "scene/units/WanderingCharacter.h"

namespace bw {

class JobController;
class LocationView;
class ScheduleController;

// The clinic's dog: it stands until the schedule first tells of a job, wanders outside its sleep job, and
// during it walks to its bed and lies down there, getting up when the job ends.
class DogView final : public WanderingCharacter {
public:
    static constexpr const char* SleepParameter = "Sleep";
    // Where the dog lies, from its bed's position.
    static constexpr glm::vec3 BedOffset{-0.4f, 0.0f, 0.4f};
    static constexpr float SleepYaw = -180;

    const JobId* sleepId = nullptr;
    const ModuleId* bedId = nullptr;

    bool IsSleeping() const { return sleeping; }
    // Sleeps or wanders by whether the sleep job runs now; a job that is finishing counts as ended.
    void CheckJob(const JobController* finishing = nullptr);

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;
    bool HasArrived(const engine::NavAgent& agent) const override;
    void StayOver() override;
    void Tick(engine::NavAgent& agent) override;

private:
    bool SleepJobRuns(const JobController* finishing) const;
    void Sleep();

    ScheduleController* schedule = nullptr;
    LocationView* view = nullptr;
    ModuleView* bed = nullptr;
    bool goingToBed = false;
    bool sleeping = false;
    engine::Subscription started;
    engine::Subscription finished;
};

}  // namespace bw
