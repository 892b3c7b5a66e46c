/*
 * Lists the living enemies of a body, nearest first, and runs one fight as a coroutine. FightAsync
 * sets the fight's agent radius, the run speed and the current action, then starts a follow that
 * runs beside it and reports nearness by switching the fight's activity. The routine waits for
 * that activity, then turns the body to the enemy each frame until the enemy is dead or either
 * body is gone. Afterwards the follow is cancelled and the changes are undone.
 */
#include "scene/units/UnitFightRoutines.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/objects/Handle.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/OperationCanceled.h"
#include "logic/units/BattlesController.h"
#include "logic/units/UnitController.h"
#include "scene/units/Fightable.h"
#include "scene/units/RoutineParts.h"
#include "scene/units/TemporalAction.h"
#include "scene/units/TemporalSpeedChange.h"
#include "scene/units/UndoStack.h"
#include "scene/units/UnitMoveRoutines.h"
#include "scene/units/UnitView.h"
#include "scene/units/UnitsView.h"

namespace bw {

namespace {

using routine_parts::NonZero;
using routine_parts::PositionOf;
using routine_parts::UnitText;

// Turns the body towards the enemy on the floor's plane.
void Face(UnitView& body, const UnitView& enemy) {
    // With the height dropped, an offset of (3, 2, 4) is faced as (3, 0, 4), so the body does not
    // tilt.
    glm::vec3 towards = PositionOf(enemy) - PositionOf(body);
    towards.y = 0;
    // Directly above or below there is no direction to normalize, and the rotation stays as it is.
    if (glm::length(towards) <= NonZero) return;
    body.Object().GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0, 1, 0)));
}

}  // namespace

std::vector<Fightable*> UnitFightRoutines::FindEnemies(const UnitView& body) {
    std::vector<Fightable*> enemies;
    BattlesController* battles = body.Battles();
    UnitController* unit = body.Unit();
    UnitsView* unitsView = body.GetUnitsView();
    IBattleController* battle = nullptr;
    if (!battles || !unit || !unitsView || !battles->TryGet(*unit, battle)) return enemies;
    std::vector<std::pair<float, Fightable*>> found;
    const glm::vec3 from = PositionOf(body);
    for (UnitController* enemy : battle->EnumerateEnemies(*unit)) {
        UnitView* enemyBody = nullptr;
        // Enemies without a body in the scene, or whose body is being destroyed, are left out.
        if (!enemy || !unitsView->TryGet(*enemy, enemyBody) || enemyBody->IsDestroying()) continue;
        auto* fightable = enemyBody->Object().GetComponent<Fightable>();
        if (!fightable || !fightable->IsAlive()) continue;
        found.emplace_back(glm::distance(from, PositionOf(*enemyBody)), fightable);
    }
    // Sorted by distance alone; equal distances keep the order of enumeration.
    std::ranges::stable_sort(found, {}, &std::pair<float, Fightable*>::first);
    for (const auto& [distance, fightable] : found) enemies.push_back(fightable);
    return enemies;
}

engine::Task<> UnitFightRoutines::FightAsync(UnitView* body, std::shared_ptr<FightAction> fight,
                                             engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const std::string context = UnitText(*body);
    const std::string bodyText = body->ToString();
    const std::string fightText = fight->ToString();
    // The body and the enemy can vanish between frames, so later steps look them up again through
    // these handles.
    const engine::Handle<UnitView> self(body);
    const engine::Handle<Fightable> enemy(fight->Interactable());
    const engine::Handle<UnitView> enemyBody(enemy.Get() ? enemy.Get()->Entity() : nullptr);
    engine::Log::Info(
        "Unit " + context + " fights " + (enemyBody.Get() ? enemyBody.Get()->ToString() : "none"), context);
    // Undone last first, and at once when the token is cancelled: action, speed, radius.
    CancelUndo undo(token);
    if (engine::NavAgent* agent = body->Agent() ? body->Agent()->Agent() : nullptr) {
        const float radius = agent->Radius();
        agent->SetRadius(fight->Info().Radius());
        // The step resolves the agent anew, since the body may be gone when it runs.
        undo.Steps().Push([self, radius] {
            UnitView* own = self.Get();
            engine::NavAgent* ownAgent = own && own->Agent() ? own->Agent()->Agent() : nullptr;
            if (ownAgent) ownAgent->SetRadius(radius);
        });
    }
    TemporalSpeedChange::Push(*body, undo.Steps(), MoveSpeed::Run);
    auto current = std::make_shared<TemporalAction>(body->Action(), body->Object().Life(), fight);
    undo.Steps().Push([current] { current->Dispose(); });
    // The follow ends with the fight: a defeated enemy is not followed any further.
    engine::CancellationSource following = engine::CancellationSource::Linked({token});
    try {
        // Held weakly, so the follow's callback does not keep the fight alive.
        const std::weak_ptr<FightAction> weakFight = fight;
        UnitMoveRoutines::FollowAsync(
            body, enemyBody,
            [self, weakFight](bool near) {
                const std::shared_ptr<FightAction> held = weakFight.lock();
                UnitView* own = self.Get();
                // Nearness counts only while this fight is still the body's current action; a late
                // report must not switch it on after another has taken over.
                if (held && own && own->ActionValue() == held.get()) held->IsActive().SetValue(near);
            },
            following.Token())
            .Forget();
        // Until the fighter is near, or the enemy is gone.
        // The predicate holds plain pointers only: the fight is held by this routine until it ends, and the
        // enemy's handle lives in this routine's frame.
        FightAction* raw = fight.get();
        const engine::Handle<Fightable>* target = &enemy;
        co_await engine::WaitUntil([raw, target] { return raw->IsActive().Value() || !target->Get(); },
                                   token);
        while (enemy.Get() && enemy.Get()->IsAlive()) {
            // The wait comes first and the handles are read after it, so Face gets bodies still
            // present in this frame.
            co_await engine::NextFrame(token);
            UnitView* own = self.Get();
            UnitView* other = enemyBody.Get();
            if (!own || !other) break;
            Face(*own, *other);
        }
        fight->IsActive().SetValue(false);
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        undo.Undo();
        engine::Log::Error("Exception occured while '" + bodyText + "' fight '" + fightText + "'", context);
        engine::Log::Exception(std::current_exception(), context);
    }
    // Stopped before the undo, so that on a normal end the follow does not go on steering a body
    // whose speed and radius are already restored.
    following.Cancel();
    // After a cancellation the stack is already empty and this does nothing.
    undo.Undo();
}

}  // namespace bw
