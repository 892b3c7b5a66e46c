#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

namespace engine {
class Container;
class UiElement;
}  // namespace engine

class JobController;
class JobInfo;
class JobUI;
class ScheduleController;
class UiButtonPlus;

// The schedule screen: one entry per job of the location's day, made when the screen starts, each in a
// child scope holding its job. Running jobs take the active style; a job that finishes takes the normal
// one and goes to the end of the list, and the list is turned once at the start so that the first running
// job heads it, followed by the later jobs and then the earlier ones.
class ScheduleModal final : public engine::Component, public engine::IInjectable {
public:
    ScheduleModal();
    ~ScheduleModal() override;

    engine::TemplateRef jobTemplate;
    engine::Handle<engine::UiElement> jobsPlace;
    // Hides the screen; the back key does too.
    engine::Handle<UiButtonPlus> closeButton;

    // The entries in schedule order.
    const std::vector<JobUI*>& Entries() const { return entries; }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateEntries();
    void JobStarted(JobController& job);
    void JobFinished(JobController& job);
    void TurnList();
    // Puts the entry last in the container's layout.
    static void MoveToEnd(JobUI& entry);
    JobUI* EntryOf(const JobInfo& job) const;

    engine::Container* container = nullptr;
    ScheduleController* schedule = nullptr;
    std::map<const JobInfo*, JobUI*> jobUIs;
    std::vector<JobUI*> entries;
    std::vector<std::unique_ptr<engine::Container>> entryScopes;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
