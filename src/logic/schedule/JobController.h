#pragma once

#include <algorithm>

#include "data/schedule/JobInfo.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactiveValue.h"

namespace bw {

// One job of the location's day while it runs, with its progress through its window from 0 to 1.
class JobController {
public:
    explicit JobController(const JobInfo& info) : info(info) {}
    JobController(const JobController&) = delete;
    JobController& operator=(const JobController&) = delete;

    const JobInfo& Info() const { return info; }
    IReadOnlyReactive<float>& Progress() { return progress; }
    const IReadOnlyReactive<float>& Progress() const { return progress; }
    // Stores the value clamped to 0..1 (NaN as 0), so that listeners see what is stored.
    void SetProgress(float value) { progress.SetValue(value > 0 ? std::min(value, 1.0f) : 0.0f); }

private:
    const JobInfo& info;
    ReactiveValue<float> progress;
};

}  // namespace bw
