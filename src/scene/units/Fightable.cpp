/*
 * Drains a unit's hit points frame by frame while at least one of its running fights is active,
 * and reports its defeat to the graphs. Start subscribes to the hit points and to fights starting
 * and stopping; each started fight gets a watch on its active flag. All of these changes meet in
 * UpdateActive, which starts or stops a single damage loop. The loop writes the hit points, and
 * their change listener, CheckAlive, ends the loop once they reach zero.
 */
#include "scene/units/Fightable.h"

#include <string>

#include "data/params/IParam.h"
#include "engine/graph/GraphBehaviour.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "logic/units/UnitController.h"
#include "scene/units/UnitView.h"
#include "scene/units/graphs/GraphEvents.h"

namespace bw {

Fightable::Fightable() = default;

Fightable::~Fightable() = default;

void Fightable::Fields(engine::FieldVisitor& v) {
    Interactable::Fields(v);
    v("hpId", hpId);
    v("damageId", damageId);
}

void Fightable::Awake() {
    unitView = GetComponent<UnitView>();
}

void Fightable::Start() {
    Interactable::Start();
    UnitController* unit = unitView ? unitView->Unit() : nullptr;
    if (unit && hpId && unit->TryGetParam(hpId, hp)) {
        hpChanged = hp->OnChanged().Subscribe([this](const double& value) { CheckAlive(value); });
    } else {
        hp = nullptr;
        // Said once: such a unit is hit but never hurt.
        engine::Log::Warning("Fightable of " + (unit ? unit->ToString() : LogContext()) +
                                 " has no hit-point param '" + (hpId ? hpId->Name() : std::string()) +
                                 "', so it is never defeated",
                             LogContext());
    }
    actionStarted = SubscribeActionStarted([this](FightAction& action) { ListenAction(action); });
    actionStopped = SubscribeActionStopped([this](FightAction& action) { ForgetAction(action); });
}

void Fightable::OnDestroy() {
    StopHurting();
    hpChanged.Reset();
    actionStarted.Reset();
    actionStopped.Reset();
    activeWatches.clear();
    hp = nullptr;
}

// Running fights that are not active take no slot: with two slots and three running fights of
// which one is active, 1 < 2 still admits another attacker.
bool Fightable::AllowStartAction() const {
    size_t active = 0;
    for (const FightAction* action : RunningActions()) {
        if (action->IsActive().Value()) ++active;
    }
    return active < activities.size();
}

std::unique_ptr<FightAction> Fightable::CreateAction(FightInfo& activity, IActorView& actor) {
    return std::make_unique<FightAction>(activity, *this, actor);
}

void Fightable::ListenAction(FightAction& action) {
    activeWatches[&action] = action.IsActive().OnChanged().Subscribe([this](const bool&) { UpdateActive(); });
    // The fight may already be active when it starts, and the watch reports only later changes.
    UpdateActive();
}

void Fightable::ForgetAction(FightAction& action) {
    activeWatches.erase(&action);
    // The stopped action is no longer running: the others decide.
    UpdateActive();
}

bool Fightable::AnyActive() const {
    for (const FightAction* action : RunningActions()) {
        if (action->IsActive().Value()) return true;
    }
    return false;
}

// Hurting goes on while any attacker is near: one attacker falling back must not spare the unit from
// the others, and it is hurt again as soon as one comes near.
void Fightable::UpdateActive() {
    const bool active = alive && hp != nullptr && AnyActive();
    // A second attacker becoming active changes nothing here: the running loop counts the
    // attackers itself, so another loop would double the damage.
    if (active == hurting) return;
    if (!active) {
        StopHurting();
        return;
    }
    hurting = true;
    HurtAsync(cancellation.GetTokenAndCancelPrevious()).Forget();
}

void Fightable::StopHurting() {
    if (!hurting) return;
    hurting = false;
    cancellation.Cancel();
}

void Fightable::CheckAlive(double value) {
    if (!alive || value > 0) return;
    // Cleared before the event goes out, so a listener that changes the hit points again cannot
    // cause a second defeat. Raising them above zero later does not revive the unit.
    alive = false;
    StopHurting();
    EventEnemyDefeated::Trigger(engine::GraphBehaviour::BusOf(Object()), this);
}

engine::Task<> Fightable::HurtAsync(engine::CancellationToken token) {
    const engine::Time& time = GetWorld().Loop().GetTime();
    while (true) {
        co_await engine::NextFrame(token);
        // The unit left: its params are gone with it.
        UnitController* unit = unitView ? unitView->Unit() : nullptr;
        if (!unit) {
            // The subscription and the pointer both belong to the departed unit's param, so both
            // are dropped before the loop ends.
            hpChanged.Reset();
            hp = nullptr;
            StopHurting();
            co_return;
        }
        IParam* damage = nullptr;
        // Looked up every frame, so a unit without the damage param is merely not hurt in that
        // frame and the loop keeps waiting.
        if (!damageId || !unit->TryGetParam(damageId, damage)) continue;
        // With a damage of 10 and a frame of 0.02 s one hit is 0.2, so three active attackers take
        // 0.6 in that frame.
        const double hit = damage->Value() * time.Delta();
        // By index, read afresh: a listener of the hit points may end fights.
        for (size_t i = 0; i < RunningActions().size(); ++i) {
            // A hit that brings the hit points to zero makes CheckAlive cancel this token, so the
            // attackers left in this frame no longer strike.
            if (token.IsCancellationRequested() || !hp) co_return;
            if (RunningActions()[i]->IsActive().Value()) hp->SetValue(hp->Value() - hit);
        }
    }
}

}  // namespace bw
