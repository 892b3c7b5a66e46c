#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "data/params/IParam.h"
#include "data/params/IParamsContainer.h"
#include "data/quests/QuestEntityInfos.h"
#include "data/quests/QuestGoalInfos.h"
#include "data/research/ResearchesSlot.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "foundation/ReactiveValue.h"
#include "framework/infos/RecordKinds.h"
#include "framework/managers/CoupleFactory.h"
#include "logic/locations/LocationController.h"
#include "logic/quests/IEntity.h"
#include "logic/research/ResearchesController.h"

namespace bw {

// The base of one entity kind: the observable value. TInfo is the record kind it serves, TEntity the
// deriving kind itself.
template <class TInfo, class TEntity>
class QuestEntity : public IEntity, public engine::IDisposable {
public:
    const double& Value() const override { return value.Value(); }
    std::any UntypedValue() const override { return value.Value(); }
    Event<const double&>& OnChanged() override { return value.OnChanged(); }

    // Pairs TInfo with TEntity among the quest entities; run once at start-up.
    static void Register() {
        CoupleFactory<IEntityInfo, IEntity>::template Register<TInfo, TEntity>();
        RecordKinds<IEntityInfo>::template Register<TInfo>();
    }

protected:
    void SetValue(double current) { value.SetValue(current); }

private:
    ReactiveValue<double> value{0.0};
};

// A param of the location's owned modules of the record's kinds, folded with the goal's aggregator; 0
// until the location's modules are registered.
class ModuleEntity final : public QuestEntity<ModuleEntityInfo, ModuleEntity> {
public:
    explicit ModuleEntity(engine::Container& container);
    ~ModuleEntity() override { Dispose(); }

    std::vector<std::string> LocalizationArguments() const override;
    void Dispose() override;

private:
    void Walk();
    void Watch(ModuleController& module);
    void Recompute();

    const ModuleEntityInfo& info;
    const ParamGoalInfo& goal;
    LocationController& location;
    std::function<double(double, double)> aggregator;
    std::vector<IParam*> watched;
    std::vector<engine::Subscription> subscriptions;
    engine::Subscription registration;
};

// 1 once every listed area research is saved, else 0.
class ResearchAreaEntity final : public QuestEntity<ResearchAreaEntityInfo, ResearchAreaEntity> {
public:
    explicit ResearchAreaEntity(engine::Container& container);

    std::vector<std::string> LocalizationArguments() const override;
    void Dispose() override { finished = {}; }

private:
    void Check();

    const ResearchAreaEntityInfo& info;
    const ParamGoalInfo& goal;
    ResearchesController& researches;
    ResearchesSlot& slot;
    engine::Subscription finished;
};

// The saved level of the last listed talent that has one, else 0.
class ResearchTalentEntity final : public QuestEntity<ResearchTalentEntityInfo, ResearchTalentEntity> {
public:
    explicit ResearchTalentEntity(engine::Container& container);

    std::vector<std::string> LocalizationArguments() const override;
    void Dispose() override { finished = {}; }

private:
    void Check();

    const ResearchTalentEntityInfo& info;
    const ResearchTalentGoalInfo& goal;
    ResearchesController& researches;
    ResearchesSlot& slot;
    engine::Subscription finished;
};

// The goal's param on the location's root; 0 when the root has none.
class UnitsEntity final : public QuestEntity<UnitsEntityInfo, UnitsEntity> {
public:
    explicit UnitsEntity(engine::Container& container);

    std::vector<std::string> LocalizationArguments() const override;
    void Dispose() override { changed = {}; }

private:
    const UnitsEntityInfo& info;
    const ParamGoalInfo& goal;
    engine::Subscription changed;
};

}  // namespace bw
