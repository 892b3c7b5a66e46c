#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/remote/RemoteBalanceKeysInfo.h"
#include "core/time/TimeController.h"
#include "data/modules/ModuleDescriptor.h"
#include "data/params/IParam.h"
#include "data/research/ResearchesInfo.h"
#include "data/research/ResearchesSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IStartable.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "logic/locations/LocationController.h"
#include "logic/research/IResearchEntityController.h"
#include "logic/research/ResearchTimers.h"

namespace bw {

// The researches and talents of one location. A running research is a saved timer of the game clock
// named after the research; its end is applied by the entity controller paired with its record, in a
// child scope of the location: once the location is shown, at once when it is. The levels are the
// game's (ResearchesSlot), so every location sees them; the research module's bonus time shortens the
// timers. The remote key "talents_mode" below 1 switches off the migration of older levels, the module
// sync on showing and the restore of running researches. Main thread only.
class ResearchesController final : public engine::IStartable {
public:
    using Record = ResearchesInfo::Record;

    static constexpr const char* TalentsMode = "talents_mode";

    ResearchesController(const ResearchesInfo& info, ResearchesSlot& slot, LocationController& location,
                         TimeController& time, engine::Container& container,
                         const RemoteBalanceKeysInfo& keys, ResearchTimers& timers);
    ~ResearchesController() override;
    ResearchesController(const ResearchesController&) = delete;
    ResearchesController& operator=(const ResearchesController&) = delete;

    void Start() override;

    // Starts a research of the given full time, less the bonus time; nothing when it runs already.
    void Start(const Record& info, engine::TimeSpan duration);
    void Start(const Record& info) { Start(info, info->Duration()); }
    // Brings a running research's end to now; nothing without its timer.
    void Force(const Record& info);
    void Force(const ResearchId* researchId);

    bool IsResearching(const ResearchId* researchId) const { return activeResearches.contains(researchId); }
    bool IsResearching(const ResearchGroup* group) const;
    bool IsResearched(const ResearchId* researchId);
    // Whether the last area research that unlocks the module is still to be done; false without one.
    bool IsNeedResearched(const ModuleDescriptor& module);
    // The group's research with the most time left, when some is left.
    bool TryGetMaxResearch(const ResearchGroup* group, Record& info) const;
    bool TryGetLevel(const ResearchId* researchId, int32_t& level) {
        return slot.TryGetResearchLevel(researchId, level);
    }
    bool TryGetResearchInfo(const ResearchId* researchId, Record& info) const {
        return this->info.TryGet(researchId, info);
    }

    const std::set<const ResearchId*>& ActiveResearches() const { return activeResearches; }
    // Every research finished early during the run.
    const std::vector<const ResearchId*>& ForcedResearchIds() const { return forcedResearchIds; }
    Event<const IResearchInfo&>& OnResearchStarted() { return onResearchStarted; }
    Event<const IResearchInfo&>& OnResearchFinished() { return onResearchFinished; }

private:
    bool TimerExists(const ResearchId* id, engine::TimeSpan& remaining) const;
    void ListenTimer(const Record& info);
    void TimerEnded(const Record& info);
    void Finish(const Record& info);
    // Runs `use` on the entity controller of the record, made in a child scope of the location.
    void WithEntity(const Record& info, const std::function<void(IResearchEntityController&)>& use);
    void UpdateBonusTime(bool active);
    void UpdateActiveResearches();
    void SubscribeParam(bool active);
    void UpdateTimers(double value);
    void UpdateView(bool active);
    double BonusSeconds() const { return bonusTime ? bonusTime->Value() : 0.0; }

    const ResearchesInfo& info;
    ResearchesSlot& slot;
    LocationController& location;
    TimeController& time;
    engine::Container& container;
    ResearchTimers& timers;

    IParam* bonusTime = nullptr;
    double currentBonusTime = 0;
    std::set<const ResearchId*> activeResearches;
    std::vector<const ResearchId*> forcedResearchIds;
    Event<const IResearchInfo&> onResearchStarted;
    Event<const IResearchInfo&> onResearchFinished;

    // The timers this controller waits for, and the ended ones that wait for the location to be shown.
    std::set<const ResearchId*> listened;
    std::map<const ResearchId*, engine::Subscription> waitingActivation;
    engine::Subscription onActivated;
    engine::Subscription onActivatedRoot;
    engine::Subscription moduleBonusChanged;
    engine::Subscription rootBonusChanged;
    engine::Lifetime life;
};

}  // namespace bw
