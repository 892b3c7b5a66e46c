#include "scene/units/UnitsDeliveryView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/time/TimeController.h"
#include "data/locations/LocationInfo.h"
#include "data/schedule/ScheduleInfo.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitsGroup.h"
#include "data/units/UnitsInfo.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/tasks/Await.h"
#include "foundation/Listener.h"
#include "logic/units/UnitsController.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"

namespace bw {

// The kinds of one group, drawn one at a time just before each unit steps out, so that every test of room
// sees the units delivered before it: first the kinds that come by chance, each at most once, then the sure
// kinds in turn, pass after pass, until the group is complete or no kind has room left.
class UnitsDeliveryView::KindSequence {
public:
    KindSequence(const UnitsDeliveryView& vehicle, int32_t count)
        : kinds(vehicle.deliveryUnits),
          units(*vehicle.units),
          count(count),
          probable(vehicle.spawnProbableUnits),
          draw(vehicle.useProbability) {}

    const UnitInfo* Next() {
        if (produced >= count) return nullptr;
        const UnitInfo* kind = probable ? NextProbable() : nullptr;
        if (kind == nullptr) kind = NextSure();
        if (kind != nullptr) ++produced;
        return kind;
    }

private:
    bool HasRoom(const UnitInfo& kind) const { return units.GetCapacityRest(kind) > 0; }

    const UnitInfo* NextProbable() {
        while (probableAt < kinds.size()) {
            const UnitInfo& kind = *kinds[probableAt++];
            const float chance = kind.SpawnProbability();
            if (!(chance > 0 && chance < 1) || !HasRoom(kind)) continue;
            if (draw && !(engine::Random::Value() < chance)) continue;
            return &kind;
        }
        probable = false;
        return nullptr;
    }

    const UnitInfo* NextSure() {
        while (pass < count) {
            while (sureAt < kinds.size()) {
                const UnitInfo& kind = *kinds[sureAt++];
                if (kind.SpawnProbability() >= 1 && HasRoom(kind)) {
                    foundInPass = true;
                    return &kind;
                }
            }
            // A pass in which no kind had room ends the sequence: the next would find none either.
            if (!foundInPass) return nullptr;
            foundInPass = false;
            sureAt = 0;
            ++pass;
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<UnitInfo>>& kinds;
    const UnitsController& units;
    const int32_t count;
    bool probable;
    const bool draw;
    int32_t produced = 0;
    size_t probableAt = 0;
    size_t sureAt = 0;
    int32_t pass = 0;
    bool foundInPass = false;
};

void UnitsDeliveryView::Inject(engine::Container& container) {
    UnitsDeliveryViewBase::Inject(container);
    locationInfo = container.TryResolve<LocationInfo>();
    time = container.TryResolve<TimeController>();
    scheduleInfo = container.TryResolve<ScheduleInfo>();
    units = container.TryResolve<UnitsController>();
    unitsInfo = container.TryResolve<UnitsInfo>();
    unitsView = container.TryResolve<UnitsView>();
}

void UnitsDeliveryView::Fields(engine::FieldVisitor& v) {
    UnitsDeliveryViewBase::Fields(v);
    v("group", group);
    v("firstDeliveryDelayRatio", firstDeliveryDelayRatio);
    v("spawnProbableUnits", spawnProbableUnits);
    v("useProbability", useProbability);
    v("timerId", timerId);
}

void UnitsDeliveryView::Start() {
    // A scene shown without its location's units and clock (a preview of its modules) brings nobody.
    if (!time || !units || !unitsView || !locationInfo || !scheduleInfo || !unitsInfo) return;
    time->ListenTimerExpire(timerId, Listener<>::Of<&UnitsDeliveryView::Reschedule>(*this), false);
    time->ListenTimerExpire(timerId, Listener<>::Of<&UnitsDeliveryView::ArriveOnExpiry>(*this), false);
    listening = true;
    deliveryUnits.clear();
    for (const std::shared_ptr<UnitInfo>& kind : unitsInfo->Get(locationInfo->Id(), group)) {
        if (kind && kind->AmountMax() > 0) deliveryUnits.push_back(kind);
    }
    Schedule(firstDeliveryDelayRatio, false);
}

void UnitsDeliveryView::OnDestroy() {
    if (listening && time) {
        time->ForgetTimerExpire(timerId, ListenerKey::Of<&UnitsDeliveryView::Reschedule>(this));
        time->ForgetTimerExpire(timerId, ListenerKey::Of<&UnitsDeliveryView::ArriveOnExpiry>(this));
        listening = false;
    }
    // The group's routine cannot run on once the vehicle is gone: it ends here.
    FinishSpawn();
    UnitsDeliveryViewBase::OnDestroy();
}

void UnitsDeliveryView::Schedule(float periodRatio, bool force) {
    if (!locationInfo || !scheduleInfo) return;
    // The period is game time; the countdown runs at the clock's speed relative to one game minute a second.
    const double speed = scheduleInfo->TimeSpeed() / 60.0;
    const double seconds = locationInfo->GuestsGroupPeriod().TotalSeconds() * periodRatio / speed;
    if (!std::isfinite(seconds) || seconds < 0) {
        engine::Log::Error("The guests' period of " +
                               std::to_string(locationInfo->GuestsGroupPeriod().TotalSeconds()) +
                               " s at the clock's speed " + std::to_string(scheduleInfo->TimeSpeed()) +
                               " gives no countdown",
                           Object().ScenePath());
        return;
    }
    Schedule(engine::TimeSpan::FromSeconds(seconds), force);
}

void UnitsDeliveryView::Schedule(engine::TimeSpan duration, bool force) {
    if (!time) return;
    time->SetTimer(timerId, duration, false, force ? TimerOverride::Min : TimerOverride::Max);
}

void UnitsDeliveryView::Reschedule() {
    RescheduleAsync(LifeToken()).Forget();
}

engine::Task<> UnitsDeliveryView::RescheduleAsync(engine::CancellationToken token) {
    // The expired countdown is removed only after its expiry reactions have run.
    const bool waited = co_await engine::NextFrame(token).NoThrow();
    if (!waited) co_return;
    Schedule(1.0f, false);
}

void UnitsDeliveryView::OnArrived() {
    int32_t count = locationInfo ? locationInfo->GuestsGroupSize().GetRandom() : 0;
    if (units) {
        const int64_t free = static_cast<int64_t>(units->GetCapacity(group)) - units->GetCountAll(group);
        count = static_cast<int32_t>(std::min<int64_t>(count, free));
    }
    if (count <= 0 || !units || !unitsView) {
        OnSpawnBegin.Raise(0);
        OnSpawnFinished.Raise(0);
        Departure();
        return;
    }
    SpawnUnitsAsync(count, LifeToken()).Forget();
}

engine::Task<> UnitsDeliveryView::SpawnUnitsAsync(int32_t count, engine::CancellationToken token) {
    spawning = count;
    OnSpawnBegin.Raise(count);
    try {
        KindSequence sequence(*this, count);
        while (const UnitInfo* kind = sequence.Next()) {
            const bool before = co_await engine::Delay(PreSpawnDelay().TotalSeconds(), token).NoThrow();
            // Cancelled: the vehicle is destroyed, and its destruction has finished the group.
            if (!before) co_return;
            DeliverOne(*kind);
            const bool after = co_await engine::Delay(PostSpawnDelay().TotalSeconds(), token).NoThrow();
            if (!after) co_return;
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception(), Object().ScenePath());
    }
    FinishSpawn();
}

void UnitsDeliveryView::DeliverOne(const UnitInfo& kind) {
    // The body is made while the unit is added, and steps out here.
    engine::Subscription placing =
        unitsView->OnUnitViewAdded.Subscribe([this](UnitView& body) { Spawn(body); });
    units->Add(kind.Id(), false);
}

void UnitsDeliveryView::FinishSpawn() {
    if (spawning < 0) return;
    const int32_t count = spawning;
    spawning = -1;
    Departure();
    OnSpawnFinished.Raise(count);
}

}  // namespace bw
