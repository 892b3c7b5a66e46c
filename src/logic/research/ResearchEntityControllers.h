#pragma once

#include <cstdint>

#include "data/research/IResearchInfo.h"
#include "data/research/ModuleResearchInfo.h"
#include "data/research/ResearchesSlot.h"
#include "data/research/TalentResearchInfo.h"
#include "framework/infos/RecordKinds.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/economy/BonusesController.h"
#include "logic/locations/LocationController.h"
#include "logic/research/IResearchEntityController.h"
#include "logic/research/ResearchTimers.h"

namespace bw {

// The base of the controller of one research kind (TInfo); TController is the deriving kind itself. Made
// by a child scope of the location that holds the record.
template <class TInfo, class TController>
class ResearchEntityController : public IResearchEntityController {
public:
    explicit ResearchEntityController(const TInfo& info) : info(info) {}

    // Pairs TInfo with TController among the research controllers; run once at start-up.
    static void RegisterInFactory() {
        CoupleFactory<IResearchInfo, IResearchEntityController>::template Register<TInfo, TController>();
        RecordKinds<IResearchInfo>::template Register<TInfo>();
    }

protected:
    const TInfo& info;
};

// An area research: saves it and builds the module it unlocks in its location.
class ModuleResearchController final
    : public ResearchEntityController<ModuleResearchInfo, ModuleResearchController> {
public:
    explicit ModuleResearchController(engine::Container& container);

    static void Register() { RegisterInFactory(); }

    // Only where the location holds the module; nothing is saved elsewhere.
    void Apply() override;
    void UpgradeModule() override;
    // One upgrade when the module is below the level.
    void UpgradeModule(int32_t level) override;

private:
    ModuleController* Module() const;

    LocationController& location;
    ResearchesSlot& slot;
    ResearchTimers& timers;
};

// A talent level: saves it, grants its bonuses and upgrades the location's modules of its kind.
class TalentResearchController final
    : public ResearchEntityController<TalentResearchInfo, TalentResearchController> {
public:
    explicit TalentResearchController(engine::Container& container);

    static void Register() { RegisterInFactory(); }

    void Apply() override;
    // Every module of the talent's kind, once.
    void UpgradeModule() override;
    // Every module of the talent's kind up to level + 1 at least.
    void UpgradeModule(int32_t level) override;

private:
    BonusesController& bonuses;
    LocationController& location;
    ResearchesSlot& slot;
    ResearchTimers& timers;
};

}  // namespace bw
