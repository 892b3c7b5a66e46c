#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Subscription.h"
#include "foundation/Event.h"
#include "logic/schedule/JobController.h"
#include "logic/schedule/ScheduleController.h"

namespace bw {

class JobId;

// Counts the items of one kind that pass an item event while one daily job runs, and hands the count on
// when the job ends. Made while its job runs, it counts from then. Its subscriptions end with it; the
// schedule and the event must outlive it.
template <class T>
class JobCounter {
public:
    using ItemEvent = Event<T>;

    JobCounter(ScheduleController& schedule, const JobId* jobId, ItemEvent& event,
               std::function<bool(T)> countPredicate, std::function<void(int32_t)> logCount)
        : jobId(jobId),
          event(event),
          countPredicate(std::move(countPredicate)),
          logCount(std::move(logCount)) {
        started = schedule.OnJobStarted.Subscribe([this](JobController& job) { OnStarted(job); });
        finished = schedule.OnJobFinished.Subscribe([this](JobController& job) { OnFinished(job); });
        for (const auto& job : schedule.ActiveJobs()) OnStarted(*job);
    }
    JobCounter(const JobCounter&) = delete;
    JobCounter& operator=(const JobCounter&) = delete;

    int32_t Count() const { return count; }

private:
    void OnStarted(JobController& job) {
        if (!jobId || job.Info().Id() != jobId) return;
        count = 0;
        items = event.Subscribe([this](T item) {
            if (countPredicate(item)) ++count;
        });
    }
    void OnFinished(JobController& job) {
        if (!jobId || job.Info().Id() != jobId) return;
        items.Reset();
        logCount(count);
    }

    const JobId* jobId;
    ItemEvent& event;
    std::function<bool(T)> countPredicate;
    std::function<void(int32_t)> logCount;
    int32_t count = 0;
    engine::Subscription started;
    engine::Subscription finished;
    engine::Subscription items;
};

}  // namespace bw
