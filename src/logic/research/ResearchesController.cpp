/*
 * Drives one location's researches from start to finish, using the saved clock timers as the
 * record of what runs. Starting a research sets its timer and listens to it; the expiry leads
 * through TimerEnded to Finish, where the paired entity controller applies the result before
 * listeners are told. The constructor restores running researches, and the overriding Start then
 * picks up those that ended earlier. Activation events drive the bonus time, the module sync and
 * postponed finishes.
 */
#include "logic/research/ResearchesController.h"

#include <cmath>
#include <string>

#include "core/time/TimerOverride.h"
#include "framework/extensions/To.h"
#include "framework/infos/RecordKinds.h"
#include "framework/managers/CoupleFactory.h"

namespace bw {
namespace {

// Below this a bonus-time change moves no timer, and a remaining time counts as none.
constexpr double Epsilon = 1.0 / 4096.0;

}  // namespace

ResearchesController::ResearchesController(const ResearchesInfo& info, ResearchesSlot& slot,
                                           LocationController& location, TimeController& time,
                                           engine::Container& container, const RemoteBalanceKeysInfo& keys,
                                           ResearchTimers& timers)
    : info(info), slot(slot), location(location), time(time), container(container), timers(timers) {
    KeyInfo* mode = nullptr;
    if (keys.TryGet(TalentsMode, mode) && mode) {
        const std::optional<int32_t> value = To::Int(mode->Value());
        // Leaves before any subscription or restore, though Start() still listens to existing
        // timers. A missing key or a value that gives no integer switches nothing off.
        if (value && *value < 1) return;
    }
    slot.Migrate(location.Slot());
    if (!info.All().empty()) {
        onActivated = location.OnActivated().Subscribe([this](bool active) {
            UpdateBonusTime(active);
            UpdateView(active);
        });
        UpdateBonusTime(location.IsActive());
        UpdateView(location.IsActive());
    }
    // Comes after the first module sync: activeResearches is still empty there, so a bonus change
    // during the sync shifts no saved timer through UpdateActiveResearches.
    for (const Record& record : info.All()) {
        engine::TimeSpan remaining;
        if (!TimerExists(record->Id(), remaining)) continue;
        int32_t level = 0;
        slot.TryGetResearchLevel(record->Id(), level);
        // The timer exists, so the duration goes unused: the call marks the research active,
        // listens to its timer and raises onResearchStarted.
        Start(record, record->GetDuration(level));
    }
}

ResearchesController::~ResearchesController() {
    waitingActivation.clear();
}

void ResearchesController::Start() {
    onActivatedRoot = location.OnActivated().Subscribe([this](bool active) { SubscribeParam(active); });
    for (const Record& record : info.All()) {
        engine::TimeSpan remaining;
        if (TimerExists(record->Id(), remaining)) ListenTimer(record);
    }
    // Researches whose timers ended before any location listened (while the game was closed) were running
    // as far as the player knows: they finish as every other one.
    // A copy: finishing one takes it out of the ended ones.
    const std::set<const ResearchId*> ended = timers.Ended();
    for (const ResearchId* id : ended) {
        Record record;
        if (!info.TryGet(id, record)) continue;
        // The constructor restores only researches whose timer exists, and Finish raises its event
        // only for an id in this set.
        activeResearches.insert(id);
        TimerEnded(record);
    }
}

bool ResearchesController::TimerExists(const ResearchId* id, engine::TimeSpan& remaining) const {
    return time.TryGetTimer(id->Name(), remaining);
}

void ResearchesController::Start(const Record& record, engine::TimeSpan duration) {
    const ResearchId* id = record->Id();
    if (!activeResearches.insert(id).second) return;
    engine::TimeSpan remaining;
    // A research of 600 s with a bonus of 60 s gets a timer of 540 s. An existing timer keeps its
    // time.
    if (!TimerExists(id, remaining))
        time.SetTimer(id->Name(), duration - engine::TimeSpan::FromSeconds(BonusSeconds()), true,
                      TimerOverride::Min);
    ListenTimer(record);
    onResearchStarted.Raise(*record);
}

void ResearchesController::ListenTimer(const Record& record) {
    // The constructor and Start() can both get here for one record; a second listener would finish
    // the research twice.
    if (!listened.insert(record->Id()).second) return;
    time.ListenTimerExpire(record->Id()->Name(),
                           TimeController::Reaction({}, life.Ref(),
                                                    [this, record] {
                                                        // Freed before finishing, so that a next level
                                                        // started by a finish listener can be listened to.
                                                        listened.erase(record->Id());
                                                        TimerEnded(record);
                                                    }),
                           true);
}

void ResearchesController::TimerEnded(const Record& record) {
    if (location.IsActive()) {
        Finish(record);
        return;
    }
    // Keyed by id, so a research has one pending finish at most. Until the location is shown, the
    // research stays in activeResearches.
    waitingActivation[record->Id()] = location.OnActivated().Subscribe([this, record](bool active) {
        if (!active) return;
        waitingActivation.erase(record->Id());
        Finish(record);
    });
}

void ResearchesController::Finish(const Record& record) {
    // Apply runs first, so finish listeners see whatever it saved. The id leaves activeResearches
    // before the event, so a listener can start the research again.
    WithEntity(record, [](IResearchEntityController& entity) { entity.Apply(); });
    if (activeResearches.erase(record->Id()) > 0) onResearchFinished.Raise(*record);
}

void ResearchesController::WithEntity(const Record& record,
                                      const std::function<void(IResearchEntityController&)>& use) {
    std::unique_ptr<engine::Container> scope = container.CreateChild(
        "Research " + record->Id()->Name(), [&record](engine::ContainerBuilder& builder) {
            RecordKinds<IResearchInfo>::RegisterInstance(builder, record);
        });
    if (IResearchEntityController* entity =
            CoupleFactory<IResearchInfo, IResearchEntityController>::GetResolver(*scope))
        use(*entity);
    // Ends the entity's scope, so `use` must not keep a reference to the entity.
    scope->Dispose();
}

void ResearchesController::Force(const Record& record) {
    engine::TimeSpan remaining;
    if (!TimerExists(record->Id(), remaining)) return;
    forcedResearchIds.push_back(record->Id());
    // With 90 s left, adding -90 s brings the timer to zero; the finish then comes through the
    // expiry listener as for other researches.
    time.SetTimer(record->Id()->Name(), -remaining, true, TimerOverride::Sum);
}

void ResearchesController::Force(const ResearchId* researchId) {
    Record record;
    if (info.TryGet(researchId, record)) Force(record);
}

bool ResearchesController::IsResearching(const ResearchGroup* group) const {
    for (const ResearchId* id : activeResearches) {
        Record record;
        if (info.TryGet(id, record) && record->Group() == group) return true;
    }
    return false;
}

bool ResearchesController::IsResearched(const ResearchId* researchId) {
    Record record;
    if (!info.TryGet(researchId, record)) return false;
    if (const auto* talent = dynamic_cast<const TalentResearchInfo*>(record.get())) {
        int32_t level = 0;
        // The level stays 0 when none is saved. A talent with 3 grades counts as researched from
        // level 3.
        slot.TryGetResearchLevel(researchId, level);
        return level >= static_cast<int32_t>(talent->Grades().size());
    }
    return slot.IsSaveResearch(researchId);
}

bool ResearchesController::IsNeedResearched(const ModuleDescriptor& module) {
    bool need = false;
    for (const Record& record : info.All()) {
        const auto* area = dynamic_cast<const ModuleResearchInfo*>(record.get());
        if (area && area->Module() == module) need = !IsResearched(area->Id());
    }
    return need;
}

bool ResearchesController::TryGetMaxResearch(const ResearchGroup* group, Record& found) const {
    ResearchesInfo::Records grouped;
    info.TryGetGroup(group, grouped);
    found = nullptr;
    double longest = 0;
    for (const Record& record : grouped) {
        engine::TimeSpan remaining;
        const double seconds = TimerExists(record->Id(), remaining) ? remaining.TotalSeconds() : 0.0;
        // The first record is taken even without a timer, so found can be set when the result is
        // false. Times of 0, 40 and 25 s give the second record.
        if (!found || seconds > longest) {
            found = record;
            longest = seconds;
        }
    }
    return found && longest > Epsilon;
}

void ResearchesController::UpdateBonusTime(bool active) {
    if (!active) return;
    ModuleController* module = nullptr;
    IParam* param = nullptr;
    if (!location.TryGet(ModuleDescriptor(info.ModuleId(), 0), module) ||
        !module->TryGetParam(info.BonusTimeParamId(), param))
        return;
    bonusTime = param;
    currentBonusTime = param->Value();
    moduleBonusChanged = param->OnChanged().Subscribe([this](const double&) { UpdateActiveResearches(); });
}

void ResearchesController::UpdateActiveResearches() {
    if (!location.IsActive() || !bonusTime) return;
    const double change = bonusTime->Value() - currentBonusTime;
    // Shared with UpdateTimers: when both listeners watch one param, the second finds no
    // difference and the change is not applied twice.
    currentBonusTime = bonusTime->Value();
    if (std::abs(change) < Epsilon) return;
    for (const ResearchId* id : activeResearches)
        time.SetTimer(id->Name(), engine::TimeSpan::FromSeconds(-change), true, TimerOverride::Sum);
}

void ResearchesController::SubscribeParam(bool active) {
    IParam* param = nullptr;
    if (!location.RootModule().TryGetParam(info.BonusTimeParamId(), param)) return;
    bonusTime = param;
    if (!active) {
        rootBonusChanged = {};
        return;
    }
    // Taken afresh on activation, so changes made while the location was hidden do not shift the
    // timers.
    currentBonusTime = param->Value();
    rootBonusChanged = param->OnChanged().Subscribe([this](const double& value) { UpdateTimers(value); });
}

void ResearchesController::UpdateTimers(double value) {
    const double old = currentBonusTime;
    currentBonusTime = value;
    if (value == old) return;
    for (const Record& record : info.All()) {
        engine::TimeSpan remaining;
        if (!TimerExists(record->Id(), remaining)) continue;
        // A timer that has ended already, its expiry not yet delivered, moves no more.
        const double shift = std::min(std::abs(value - old), std::max(remaining.TotalSeconds(), 0.0));
        // A bonus going from 10 to 40 with 20 s left shifts the timer by -20 s, not -30 s, so it
        // stops at zero.
        time.SetTimer(record->Id()->Name(), engine::TimeSpan::FromSeconds(value > old ? -shift : shift), true,
                      TimerOverride::Sum);
    }
}

void ResearchesController::UpdateView(bool active) {
    if (!active) return;
    for (const auto& [name, level] : slot.Researches()) {
        const ResearchId* id = nullptr;
        Record record;
        // Saved names without an id or a record here are passed over, and the rest are still
        // synced.
        if (!ResearchIds::TryGet(name, id) || !info.TryGet(id, record)) continue;
        WithEntity(record,
                   [level = level](IResearchEntityController& entity) { entity.UpgradeModule(level); });
    }
}

}  // namespace bw
