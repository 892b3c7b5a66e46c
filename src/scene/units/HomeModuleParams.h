#pragma once

#include <string>
#include <vector>

#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

class ModuleController;
class UnitController;
class UnitView;

// Chosen params of the unit's home module are added to the unit's params of the same ids, under the home
// module's name, and follow their changes for as long as the body lives. Without ids of its own it takes
// those the home module's view declares.
class HomeModuleParamsAffected final : public engine::Component {
public:
    std::vector<const ParamId*> effectedParamIds;
    std::string homeModuleId;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Update();

    UnitView* body = nullptr;
    ModuleController* home = nullptr;
    std::vector<const ParamId*> applied;
    std::vector<engine::Subscription> subscriptions;
};

// Chosen params of the unit are added to its home module's params of the same ids, under the unit's name,
// and follow their changes for as long as the body lives. Without ids of its own it takes those the home
// module's view declares.
class HomeModuleParamsInfluencer final : public engine::Component {
public:
    std::vector<const ParamId*> influencedParamIds;
    std::string homeModuleId;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Update();

    UnitView* body = nullptr;
    UnitController* unit = nullptr;
    ModuleController* home = nullptr;
    std::string sourceId;
    std::vector<const ParamId*> applied;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace bw
