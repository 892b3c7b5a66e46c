#pragma once

#include <memory>
#include <vector>

#include "data/params/IParam.h"
#include "data/params/IParamIdsContainer.h"
#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"

namespace bw {

class IAction;
class IInteractable;
class ScheduleInfo;

// Keeps one module param at the length of the longest actor clip among the actions running on the
// module's interactable, in game seconds (never below one real second), so that a use lasts as long as
// the animation the unit plays. The module gets the param from this container when it registers.
class ActorAnimationParam final : public engine::Component,
                                  public engine::IInjectable,
                                  public IParamIdsContainer {
public:
    const ParamId* animationParam = nullptr;

    std::vector<const ParamId*> ParamIds() const override;

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Watched {
        std::weak_ptr<IAction> action;
        engine::Subscription active;
    };

    void Recompute();

    const ScheduleInfo* scheduleInfo = nullptr;
    IInteractable* interactable = nullptr;
    IParam* param = nullptr;
    engine::Subscription starts;
    engine::Subscription stops;
    std::vector<Watched> watched;
};

}  // namespace bw
