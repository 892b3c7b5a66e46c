#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"
#include "ui/clinic/ResearchBadge.h"
#include "ui/widgets/Badge.h"

namespace bw {

namespace engine {
class UiImage;
}

class IResearchInfo;
class LocationController;
class ResearchesController;
class ResearchesInfo;
class TimeController;
class TradeController;

// Lit while a research of a tracked group could be started now: nothing runs, and an area is left, or a
// talent whose prerequisites are done and whose next step the player can pay.
class ResearchAvailableBadge final : public ResearchBadge, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Check();

    TradeController* trade = nullptr;
    ResearchesController* researches = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    engine::LifetimeRef servicesLife;
    bool listensTrade = false;
    std::vector<engine::Subscription> subscriptions;
};

// Lit while the current location has research left and none runs.
class AvailableResearchBadge final : public Badge, public engine::IInjectable {
public:
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { subscriptions.clear(); }

private:
    void UpdateVisibility();

    LocationController* location = nullptr;
    ResearchesController* researches = nullptr;
    const ResearchesInfo* researchesInfo = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

// Lit while a research of a tracked group runs, its fill showing the share done. The groups are read
// when it is first shown.
class ResearchProgressBadge final : public ResearchBadge, public engine::IInjectable {
public:
    engine::Handle<engine::UiImage> progressFill;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Started(const IResearchInfo& record);
    void Remaining(engine::TimeSpan remaining);
    void Expired();

    const ResearchesInfo* researchesInfo = nullptr;
    ResearchesController* researches = nullptr;
    TimeController* time = nullptr;
    engine::LifetimeRef servicesLife;
    // The timers listened to, by research name.
    std::vector<std::string> tracked;
    engine::TimeSpan totalDuration;
};

}  // namespace bw
