/*
 * Derives durations from a unit record's day and hour counts, and its presentation from the id
 * record with the group record as fallback.
 */
#include "data/units/UnitInfo.h"

namespace bw {
namespace {

engine::TimeSpan Saturated(int32_t count, int64_t ticksPerCount) {
    // The bounds are compared as counts, before multiplying, because the product could overflow 64
    // bits.
    const int64_t limit = engine::TimeSpan::MaxValue().Ticks() / ticksPerCount;
    if (count > limit) return engine::TimeSpan::MaxValue();
    if (count < -limit) return engine::TimeSpan::MinValue();
    return engine::TimeSpan::FromTicks(count * ticksPerCount);
}

int32_t WholeUnits(engine::TimeSpan duration, int64_t ticksPerCount) {
    // A duration of 47 hours gives 1 whole day, and -47 hours gives -1.
    return static_cast<int32_t>(duration.Ticks() / ticksPerCount);
}

}  // namespace

engine::TimeSpan UnitInfo::StayDuration() const {
    return Saturated(stayDays, engine::TimeSpan::TicksPerDay);
}

engine::TimeSpan UnitInfo::IsolationDuration() const {
    return Saturated(isolationHours, engine::TimeSpan::TicksPerHour);
}

void UnitInfo::SetStayDuration(engine::TimeSpan duration) {
    stayDays = WholeUnits(duration, engine::TimeSpan::TicksPerDay);
}

void UnitInfo::SetIsolationDuration(engine::TimeSpan duration) {
    isolationHours = WholeUnits(duration, engine::TimeSpan::TicksPerHour);
}

const std::string& UnitInfo::Icon() const {
    if (idInfo && !idInfo->Icon().empty()) return idInfo->Icon();
    // The static string outlives the call, so the returned reference stays valid without a group
    // record.
    static const std::string none;
    return groupInfo ? groupInfo->Icon() : none;
}

const std::string& UnitInfo::Avatar() const {
    if (idInfo && !idInfo->Avatar().empty()) return idInfo->Avatar();
    static const std::string none;
    return groupInfo ? groupInfo->Avatar() : none;
}

engine::Color UnitInfo::IconColor() const {
    if (idInfo) {
        const engine::Color& c = idInfo->IconColor();
        const float squared = c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a;
        // Opaque black still counts as set, since its alpha alone adds 1 to the sum.
        if (squared >= 9.99999944e-11f) return c;
    }
    return groupInfo ? groupInfo->IconColor() : engine::Color::Clear();
}

std::vector<std::string> UnitInfo::GetTemplates(const UnitId* id) const {
    if (!groupInfo) return {};
    // The search covers the whole group, so `id` may be another kind than this record's own.
    for (const auto& ids : groupInfo->Ids()) {
        if (ids.Id() == id) return ids.Templates();
    }
    return {};
}

}  // namespace bw
