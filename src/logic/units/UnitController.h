#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "data/modules/ModuleDescriptor.h"
#include "data/params/IParamsContainer.h"
#include "data/params/ParamAccumulator.h"
#include "data/supplies/NecessitiesInfo.h"
#include "data/units/UnitDescriptor.h"
#include "data/units/UnitInfo.h"
#include "data/units/UnitState.h"
#include "engine/core/Subscription.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "logic/locations/ILocationActivity.h"
#include "logic/profiles/IProfileUnit.h"
#include "logic/supplies/IItemsContainer.h"

namespace bw {

// One unit of a location (a patient, a staff member, a visitor): its record, its saved state and
// descriptor, its own params (those its groups name, then the common ones), the per-hour generators that
// modules and interactions put on them, and its home module. The params are fixed at creation, each an
// accumulated param; those persistent for units start from and follow the state's saved values. Made and
// owned by the units controller, which updates it on every tick of the location clock. Main thread only.
class UnitController final : public IParamsContainer, public IProfileUnit, public IItemsContainer {
public:
    using Params = std::map<const ParamId*, std::unique_ptr<ParamAccumulator>>;
    using Generators = std::map<ParamAccumulator*, std::unique_ptr<ParamAccumulator>>;

    // The state, the tables and the location must outlive the unit.
    UnitController(std::shared_ptr<const UnitInfo> info, std::shared_ptr<UnitState> state,
                   UnitDescriptor descriptor, std::span<const ParamId* const> extraParamIds,
                   const ParamsInfo& paramsInfo, const NecessitiesInfo& necessities,
                   const ILocationActivity& location, ModuleDescriptor home);
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    // The unit's record (Info() is the params table, as for every params owner).
    const UnitInfo& Record() const { return *info; }
    // The group of its record.
    const UnitsGroup* Group() const override { return info->Group(); }
    const std::shared_ptr<const UnitInfo>& SharedRecord() const { return info; }
    UnitState& State() const { return *state; }
    const std::shared_ptr<UnitState>& SharedState() const { return state; }
    const UnitDescriptor& Descriptor() const { return descriptor; }
    // The descriptor's text: the source id of the unit's effects on the location's params.
    const std::string& SourceId() const { return descriptor.ToString(); }
    const ModuleDescriptor& HomeModuleDescriptor() const { return home; }
    const Params& AllParams() const { return params; }
    const Generators& AllGenerators() const { return generators; }

    // IParamsContainer: the params table; a unit's params are fixed, so adding one throws std::logic_error.
    const ParamsInfo& Info() const override { return paramsInfo; }
    void AddParam(std::unique_ptr<IParam> param) override;
    bool TryAddParam(const ParamId* id, double initialValue) override;
    bool TryGetParam(const ParamId* id, IParam*& param) override;
    // The source's addition or multiplier on a param the unit has; others are ignored.
    void AddEffect(const std::string& sourceId, const ParamEffect& effect) override;
    void RemoveEffect(const std::string& sourceId, const ParamEffect& effect) override;

    // Sets the generator's part (per game hour) of the param's generation; a second set with the same id
    // replaces it. A generation that is no finite number, or a param the unit lacks, is ignored. A silent
    // generator raises no OnGenerationStarted.
    void SetGenerator(const ParamId* id, const std::string& generatorId, double generation, bool silent);
    // Withdraws it; OnGenerationFinished when only silent generators (or none) are left on the param.
    void RemoveGenerator(const ParamId* id, const std::string& generatorId);
    Event<const ParamId*, IParam&> OnGenerationStarted;
    Event<const ParamId*> OnGenerationFinished;

    // On a tick of the location clock (`time` is its time, `elapsed` the game time that passed): while the
    // location is active, every generated param grows by its generation × the elapsed game hours within
    // its range, and an assignment whose expiration has come is cleared.
    void Update(engine::DateTime time, engine::TimeSpan elapsed);

    // What the unit carries, by kind; kept for the run only. Adding always succeeds.
    const Items& HeldItems() const override { return items; }
    bool AddItem(const ItemId* item) override;
    // False when the unit holds none of the kind; the kind's entry goes with its last item.
    bool TakeItem(const ItemId* item) override;

    // Recovery has reached the record's threshold (stay days × 100); false without a Recovery param.
    bool IsRecoveryComplete() const;
    void CompleteRecovery();

    // "Unit[{descriptor}]".
    std::string ToString() const { return "Unit[" + descriptor.ToString() + "]"; }

private:
    void CreateParams(std::span<const ParamId* const> ids);
    // A need starts between its critical value and the top of the needs' range, another param at the
    // first stay effect of the record on it, or 0.
    double DefaultValue(const ParamId* id) const;
    ParamAccumulator* Find(const ParamId* id) const;

    std::shared_ptr<const UnitInfo> info;
    std::shared_ptr<UnitState> state;
    UnitDescriptor descriptor;
    const ILocationActivity& location;
    const ParamsInfo& paramsInfo;
    const NecessitiesInfo& necessities;
    Params params;
    std::set<std::string, std::less<>> silentGenerators;
    Generators generators;
    ModuleDescriptor home;
    Items items;
    std::vector<engine::Subscription> savedValues;
};

}  // namespace bw
