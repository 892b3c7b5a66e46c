#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/params/ParamAccumulator.h"
#include "data/supplies/NecessitiesInfo.h"
#include "engine/core/Subscription.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/profiles/IntentsController.h"
#include "logic/schedule/ScheduleController.h"
#include "logic/supplies/INecessityEffects.h"
#include "logic/supplies/UnitNecessity.h"
#include "logic/supplies/UnitsNecessity.h"
#include "logic/units/UnitsController.h"

namespace bw {

// The needs of one location's units. On every tick of the location clock, while the location is shown,
// each need of each persisted unit moves by its generation rate (per generation period, with the effects
// that garbage and bonuses put on it) within its bounds, which enough staff can narrow; a need below the
// lower bound of staff-dependent limits climbs by a fixed step per tick instead. It keeps a view of every
// unit with needs, an aggregate per processing group, the units critical in each need and those that
// turned fatal (until the scene has carried them out), and wishes the configured intents for units that
// turn critical or fatal.
//
// Units are followed whether or not the location is shown, so that its views and aggregates stay true
// while another location is current. Effects change the rates only while it is shown; an effect added or
// removed meanwhile (a saved bonus is made again at start, before any location is shown) is applied when
// it is shown again, the latest change of a source winning, so that no effect is lost or outlives its
// source. Main thread only;
// the units controller, the clock and the intents must outlive it.
class NecessitiesController final : public INecessityEffects {
public:
    using GroupNecessities = std::vector<std::pair<const UnitsGroup*, std::unique_ptr<UnitsNecessity>>>;

    NecessitiesController(const NecessitiesInfo& info, const LocationId* locationId,
                          ScheduleController& schedule, UnitsController& units, IntentsController& intents,
                          ILocationActivity& location);
    ~NecessitiesController() override;
    NecessitiesController(const NecessitiesController&) = delete;
    NecessitiesController& operator=(const NecessitiesController&) = delete;

    const NecessitiesInfo& Info() const { return info; }
    std::vector<const ParamId*> NecessityParamIds() const;
    const GroupNecessities& GroupNecessitiesList() const { return groupNecessities; }
    bool TryGetGroup(const UnitsGroup* group, UnitsNecessity*& necessity) const;
    const std::map<const UnitController*, std::unique_ptr<UnitNecessity>>& UnitNecessities() const {
        return unitNecessities;
    }
    bool TryGet(const UnitController& unit, UnitNecessity*& necessity) const;
    const std::set<UnitController*>& FatalUnits() const { return fatalUnits; }
    // Every member of every critical set: a unit critical in two needs comes twice.
    std::vector<UnitController*> CriticalUnits() const;
    // Empty for a param that is no need of the location.
    const std::set<UnitController*>& GetCriticalUnits(const ParamId* param) const;
    bool IsCriticalUnit(const UnitController& unit) const;
    bool IsFatalUnit(const UnitController& unit) const;
    bool TryGet(const ParamId* param, std::shared_ptr<const NecessityInfo>& record) const;
    // The scene has carried the dead unit out.
    void RemoveFatalUnit(UnitController& unit);
    // The generation rate of a need param, as effects make it; none for a param that is no need here.
    const ParamAccumulator* Generator(const ParamId* param) const;

    void AddEffect(const std::string& sourceName, const ParamEffect& effect) override;
    void RemoveEffect(const std::string& sourceName, const ParamEffect& effect) override;

    Event<UnitNecessity&> OnUnitNecessityAdded;
    // Entered (true) or left (false) the need's critical set.
    Event<const ParamId*, UnitController*, bool> OnCriticalUnit;
    // Entered the fatal set (always true).
    Event<const ParamId*, UnitController*, bool> OnFatalUnit;
    // Tracked or untracked in the group aggregates (the flag is always false).
    Event<UnitController*, bool> OnTrackedUnitInGroup;

private:
    struct Need {
        std::shared_ptr<const NecessityInfo> record;
        std::unique_ptr<ParamAccumulator> generator;
    };

    void AddUnit(UnitController& unit);
    void TrackUnitInGroup(UnitController& unit, bool persisted);
    void RemoveUnit(UnitController& unit);
    void UpdateNecessities(engine::TimeSpan elapsed);
    void UpdateParam(IParam& param, const ParamId* id, const ParamAccumulator& generator, double ratio);
    void OnCritical(UnitController& unit, const ParamId* id, bool critical);
    void OnFatal(UnitController& unit, const ParamId* id, bool fatal);
    void Change(const std::string& sourceName, const ParamEffect& effect, bool add);
    void ApplyPendingChanges();

    const NecessitiesInfo& info;
    const LocationId* locationId;
    UnitsController& units;
    ILocationActivity& location;
    std::map<const ParamId*, Need> necessities;
    GroupNecessities groupNecessities;
    std::map<const UnitController*, std::unique_ptr<UnitNecessity>> unitNecessities;
    // The units of a tick's update, a list kept between ticks.
    UnitsController::Units ticking;
    std::map<const UnitController*, std::vector<engine::Subscription>> unitListeners;
    std::map<const ParamId*, std::set<UnitController*>> criticalUnits;
    std::set<UnitController*> fatalUnits;
    // Effect changes made while the location was not shown, applied in order once it is.
    struct PendingChange {
        std::string source;
        ParamEffect effect;
        bool add = false;
    };
    std::vector<PendingChange> pendingChanges;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
