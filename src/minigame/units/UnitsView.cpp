/*
 * Fills each created level with units, taking every spawn point through record lookup, a random
 * body, placement, injection and registration. The level may exist before this component starts or
 * be made later, and both cases lead to Spawn. Each unit's scope is stored here because the unit
 * keeps a plain pointer to it. Listeners hear of a unit only after its setup is done.
 */
#include "minigame/units/UnitsView.h"

#include <glm/gtc/quaternion.hpp>

#include "data/minigame/MiniGameUnitsInfo.h"
#include "data/units/UnitId.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/objects/World.h"
#include "engine/text/CompositeFormat.h"
#include "minigame/CameraFollow.h"
#include "minigame/LevelView.h"
#include "minigame/LevelsView.h"
#include "minigame/UnitSpawnPoint.h"
#include "minigame/units/EnemyView.h"
#include "minigame/units/PlayerView.h"

namespace bw::minigame {

UnitsView::UnitsView() = default;
UnitsView::~UnitsView() = default;

void UnitsView::Fields(engine::FieldVisitor& v) {
    v("playerId", playerId);
}

void UnitsView::Inject(engine::Container& scope) {
    container = &scope;
    camera = scope.TryResolve<CameraFollow>();
    levels = scope.TryResolve<LevelsView>();
    units = scope.TryResolve<UnitsInfo>();
}

std::vector<EnemyView*> UnitsView::Enemies() const {
    std::vector<EnemyView*> alive;
    for (const auto& enemy : enemies) {
        // Handles that no longer resolve are left out of the result but stay in the stored list.
        // An enemy's death state is not looked at.
        if (EnemyView* view = enemy.Get()) alive.push_back(view);
    }
    return alive;
}

void UnitsView::Start() {
    if (!levels) {
        // With no levels there is nothing to wait for, so the population counts as ready at once.
        isInitialized = true;
        return;
    }
    // This catches levels created from now on; the check below covers one that already exists.
    levelCreate = levels->OnLevelCreate().Subscribe(Listener<LevelView&>(
        ListenerKey::Of<&UnitsView::Spawn>(this), Life(), [this](LevelView& level) { Spawn(level); }));
    if (LevelView* level = levels->Level()) Spawn(*level);
}

void UnitsView::OnDestroy() {
    levelCreate.Reset();
    deaths.clear();
}

void UnitsView::Spawn(LevelView& level) {
    for (const auto& handle : level.UnitSpawnPoints()) {
        UnitSpawnPoint* point = handle.Get();
        // A lost point, a missing units table and an unknown unit all end as a null record, and
        // the point is skipped.
        const UnitInfo* record = point && units ? units->TryGetUnitInfo(point->unitId) : nullptr;
        if (!record) continue;
        const auto& templates = record->Templates();
        if (templates.empty()) {
            engine::Log::Error(
                "The unit " + (point->unitId ? point->unitId->Name() : std::string()) + " has no template",
                Object().Name());
            continue;
        }
        const engine::TemplateRef& body =
            templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
        if (!body) continue;
        // The record is registered in the child scope so that UnitView::Inject resolves the one
        // belonging to this spawn point.
        auto scope = container->CreateChild(point->Object().Name(), [record](engine::ContainerBuilder& b) {
            b.RegisterInstance(const_cast<UnitInfo&>(*record));
        });
        engine::SceneObject* copy = body->Instantiate(GetWorld(), levels->LevelsRoot());
        if (!copy) continue;
        copy->GetTransform().SetPosition(point->Object().GetTransform().Position() + point->offset);
        copy->GetTransform().SetRotation(glm::quat(glm::radians(point->rotate)));
        // The body's agent was made where the copy first stood: enabled again, it stands at the point.
        if (auto* walker = copy->GetComponent<engine::NavMeshAgent>(); walker && walker->Enabled()) {
            walker->SetEnabled(false);
            walker->SetEnabled(true);
        }
        scope->InjectObject(*copy);
        // Stored before the unit check, so the scope outlives this pass even when the body has no
        // UnitView.
        scopes.push_back(std::move(scope));
        UnitView* unit = copy->GetComponent<UnitView>();
        if (!unit) {
            engine::Log::Error(
                engine::CompositeFormat::FormatInvariant("UnitView not found {0}", copy->Name()),
                Object().Name());
            continue;
        }
        if (point->unitId == playerId) {
            if (auto* made = dynamic_cast<PlayerView*>(unit)) {
                player = engine::Handle<PlayerView>(made);
                if (camera) camera->SetTarget(copy);
            }
        } else if (auto* enemy = dynamic_cast<EnemyView*>(unit)) {
            // Init runs before the enemy is listed and before OnUnitCreate, so listeners receive a
            // started enemy.
            enemy->Init(level);
            const UnitId* dead = point->unitId;
            // The id is captured by value because the event reports the unit's id, not the view
            // that died.
            deaths.push_back(enemy->OnDead.Subscribe([this, dead](UnitView&) { OnUnitDead.Raise(dead); }));
            enemies.emplace_back(enemy);
        }
        OnUnitCreate.Raise(*unit);
    }
    // Set after the whole pass, even if some points were skipped.
    isInitialized = true;
}

}  // namespace bw::minigame
