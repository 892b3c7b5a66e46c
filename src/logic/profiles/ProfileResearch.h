#pragma once

#include <cstdint>
#include <map>

#include "data/profiles/ProfileInfo.h"
#include "data/profiles/TraitId.h"
#include "foundation/Event.h"
#include "foundation/IntRange.h"

namespace bw {

// The research of one profile: whether its building condition (its module, or its location when it needs
// none) is met, and how far the discharged patients of its location have carried it.
class IProfileResearch {
public:
    using TraitSteps = std::map<const TraitId*, int32_t>;

    virtual ~IProfileResearch() = default;
    virtual bool IsBuiltModule() const = 0;
    // From 0 to 1.
    virtual double Progress() const = 0;
    bool IsProgressComplete() const { return Progress() >= 1; }
    virtual int32_t MinPatientsLimit() const = 0;
    virtual int32_t MaxPatientsLimit() const = 0;
    virtual int32_t PatientsNumbersDischarged() const = 0;
    // The discharged count from the range's minimum at which each trait of the profile is researched.
    virtual const TraitSteps& TraitsResearchSteps() const = 0;
    virtual Event<>& OnUpdate() = 0;
    virtual void SetModuleStatus(bool isBuilt) = 0;
    virtual void UpdateUnitProgress(double progressValue, int32_t patientsNumbers) = 0;

    // The stages of a row: its distinct traits in first-occurrence order, spread evenly over the span of
    // its range so that the last is reached at the span (0 to 10 over three traits gives 4, 7 and 10).
    static TraitSteps TraitStages(const ProfileInfo& row);
};

// A research that runs: the building flag and the progress follow the checks until the progress is full.
class ProfileResearchProgress final : public IProfileResearch {
public:
    ProfileResearchProgress(IntRange range, TraitSteps steps) : range(range), steps(std::move(steps)) {}

    bool IsBuiltModule() const override { return isBuiltModule; }
    double Progress() const override { return progress; }
    int32_t MinPatientsLimit() const override { return range.min; }
    int32_t MaxPatientsLimit() const override { return range.max; }
    int32_t PatientsNumbersDischarged() const override { return patientsNumbersDischarged; }
    const TraitSteps& TraitsResearchSteps() const override { return steps; }
    Event<>& OnUpdate() override { return onUpdate; }
    // Raises OnUpdate when the flag changes.
    void SetModuleStatus(bool isBuilt) override;
    // Nothing for the same progress or once it is full; else stores the count and the progress (at most
    // 1) and raises OnUpdate.
    void UpdateUnitProgress(double progressValue, int32_t patientsNumbers) override;

private:
    bool isBuiltModule = false;
    double progress = 0;
    IntRange range;
    int32_t patientsNumbersDischarged = 0;
    TraitSteps steps;
    Event<> onUpdate;
};

// The research of a profile owned from the start: built and full. Its state cannot change, so the two
// updates are refused (std::logic_error).
class ProfileResearchComplete final : public IProfileResearch {
public:
    ProfileResearchComplete(IntRange range, TraitSteps steps) : range(range), steps(std::move(steps)) {}

    bool IsBuiltModule() const override { return true; }
    double Progress() const override { return 1; }
    int32_t MinPatientsLimit() const override { return range.min; }
    int32_t MaxPatientsLimit() const override { return range.max; }
    int32_t PatientsNumbersDischarged() const override { return 2147483647; }
    const TraitSteps& TraitsResearchSteps() const override { return steps; }
    Event<>& OnUpdate() override { return onUpdate; }
    void SetModuleStatus(bool isBuilt) override;
    void UpdateUnitProgress(double progressValue, int32_t patientsNumbers) override;

private:
    IntRange range;
    TraitSteps steps;
    Event<> onUpdate;
};

// The research of a profile without one: nothing built, nothing counted; everything else is refused
// (std::logic_error).
class ProfileResearchUnavailable final : public IProfileResearch {
public:
    bool IsBuiltModule() const override { return false; }
    double Progress() const override { return 0; }
    int32_t MinPatientsLimit() const override { return 0; }
    int32_t MaxPatientsLimit() const override { return 0; }
    int32_t PatientsNumbersDischarged() const override { return 0; }
    const TraitSteps& TraitsResearchSteps() const override;
    Event<>& OnUpdate() override;
    void SetModuleStatus(bool isBuilt) override;
    void UpdateUnitProgress(double progressValue, int32_t patientsNumbers) override;
};

}  // namespace bw
