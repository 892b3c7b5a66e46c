#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "scene/units/UnitsDeliveryViewBase.h"

namespace bw {

class LocationInfo;
class ScheduleInfo;
class TimeController;
class UnitInfo;
class UnitsController;
class UnitsGroup;
class UnitsInfo;
class UnitsView;

// The guests' vehicle: at every expiry of its countdown it drives up and brings a group of new units of its
// group, as many as the location's group size draws and the group's free places allow, which step out at
// the spawn place one after another as runtime-only units (their behaviour graphs persist them). Kinds that
// come by chance are tried first, each against its probability; the sure kinds fill the rest in turn. The
// countdown runs on the time controller's scaled game time, one period of the location's guest groups
// (converted from game time by the clock's speed) per arrival.
class UnitsDeliveryView final : public UnitsDeliveryViewBase {
public:
    static constexpr const char* DefaultTimerId = "Units_Delivery";

    // The countdown to the next arrival set to `periodRatio` periods; `force` lets a shorter wait replace a
    // longer one, else a running longer wait stays.
    void Schedule(float periodRatio, bool force);
    void Schedule(engine::TimeSpan duration, bool force);

    bool SpawnProbableUnits() const { return spawnProbableUnits; }
    void SetSpawnProbableUnits(bool value) { spawnProbableUnits = value; }
    bool UseProbability() const { return useProbability; }
    void SetUseProbability(bool value) { useProbability = value; }
    const std::string& TimerId() const { return timerId; }
    // The kinds it may bring, fixed when it starts.
    const std::vector<std::shared_ptr<UnitInfo>>& DeliveryUnits() const { return deliveryUnits; }

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

    const UnitsGroup* group = nullptr;
    float firstDeliveryDelayRatio = 0.25f;

    Event<int32_t> OnSpawnBegin;
    // The end of a group, also of an empty one, with the count asked for.
    Event<int32_t> OnSpawnFinished;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnArrived() override;

private:
    class KindSequence;

    void Reschedule();
    void ArriveOnExpiry() { Arrive(); }
    engine::Task<> RescheduleAsync(engine::CancellationToken token);
    engine::Task<> SpawnUnitsAsync(int32_t count, engine::CancellationToken token);
    void DeliverOne(const UnitInfo& kind);
    void FinishSpawn();

    bool spawnProbableUnits = true;
    bool useProbability = true;
    std::string timerId = DefaultTimerId;
    std::vector<std::shared_ptr<UnitInfo>> deliveryUnits;

    LocationInfo* locationInfo = nullptr;
    TimeController* time = nullptr;
    ScheduleInfo* scheduleInfo = nullptr;
    UnitsController* units = nullptr;
    UnitsInfo* unitsInfo = nullptr;
    UnitsView* unitsView = nullptr;
    bool listening = false;
    // A group is stepping out: the count it was asked for, finished once.
    int32_t spawning = -1;
};

}  // namespace bw
