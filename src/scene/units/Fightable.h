#pragma once

#include <map>
#include <memory>

#include "data/params/ParamId.h"
#include "engine/core/Subscription.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/extensions/UniqueCancellationTokenSource.h"
#include "scene/interaction/Action.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/Interactable.h"
#include "scene/units/UnitView.h"

namespace bw {

class FightAction;
class IParam;

// One fight slot around a unit: the attacker in it moves with this navigation radius while it fights.
class FightInfo final : public ActionInfo {
public:
    float radius = 0.5f;

    float Radius() const { return radius; }

    void Fields(engine::FieldVisitor& v) {
        ActionInfo::Fields(v);
        v("radius", radius);
    }
};

// A unit that others fight, one attacker per fight slot. While attackers are near it (their fights
// active) its hit points drop every frame by its own damage param times the scaled frame time, once per
// active attacker; at none it is no longer alive, for good, and the graphs hear of the defeat once. A
// unit without the hit-point param cannot be hurt. A new attacker is admitted while fewer fights are
// active than there are slots.
class Fightable final : public Interactable<UnitView, FightInfo, FightAction> {
public:
    const ParamId* hpId = nullptr;
    const ParamId* damageId = nullptr;

    Fightable();
    ~Fightable() override;

    UnitView* Entity() const override { return unitView; }
    bool IsAlive() const { return alive; }
    // Whether the damage loop runs now.
    bool IsHurting() const { return hurting; }

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool AllowStartAction() const override;
    std::unique_ptr<FightAction> CreateAction(FightInfo& activity, IActorView& actor) override;

private:
    void ListenAction(FightAction& action);
    void ForgetAction(FightAction& action);
    void UpdateActive();
    bool AnyActive() const;
    void StopHurting();
    void CheckAlive(double hp);
    engine::Task<> HurtAsync(engine::CancellationToken token);

    UnitView* unitView = nullptr;
    IParam* hp = nullptr;
    bool alive = true;
    bool hurting = false;
    UniqueCancellationTokenSource cancellation{*this};
    std::map<const FightAction*, engine::Subscription> activeWatches;
    engine::Subscription hpChanged;
    engine::Subscription actionStarted;
    engine::Subscription actionStopped;
};

// One attacker in one fight slot; active while the attacker is near its enemy.
class FightAction final : public Action<FightInfo, Fightable> {
public:
    using Action::Action;
};

}  // namespace bw
