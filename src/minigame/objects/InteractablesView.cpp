/*
 * Fills a level with its objects. Start listens for level creation, and Spawn walks the level's
 * points, picks one of the kind's templates at random and injects the copy from a scope that holds
 * its record. After that the portal and the objects to open go separate ways: the latter are
 * listed and watched for completion. OverlaysUnits waits for the initialized flag before it reads
 * that list.
 */
#include "minigame/objects/InteractablesView.h"

#include <glm/gtc/quaternion.hpp>

#include "data/minigame/InteractablesInfo.h"
#include "data/minigame/MetaGamesSlot.h"
#include "data/minigame/MiniGameIds.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "logic/minigame/MetaGamesController.h"
#include "minigame/InteractableSpawnPoint.h"
#include "minigame/LevelView.h"
#include "minigame/LevelsView.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/objects/PortalView.h"

namespace bw::minigame {

InteractablesView::InteractablesView() = default;
InteractablesView::~InteractablesView() = default;

void InteractablesView::Fields(engine::FieldVisitor& v) {
    v("portalId", portalId);
    v("levelChestId", levelChestId);
    v("smallChestId", smallChestId);
}

void InteractablesView::Inject(engine::Container& scope) {
    container = &scope;
    levels = scope.TryResolve<LevelsView>();
    interactables = scope.TryResolve<InteractablesInfo>();
    slot = scope.TryResolve<MetaGamesSlot>();
    metaGames = scope.TryResolve<MetaGamesController>();
}

std::vector<InteractableView*> InteractablesView::InteractableViews() const {
    std::vector<InteractableView*> views;
    for (const auto& view : interactableViews) {
        if (InteractableView* live = view.Get()) views.push_back(live);
    }
    return views;
}

void InteractablesView::Start() {
    if (!levels) {
        // With no levels there is nothing to spawn, yet whoever waits on IsInitialized() has to be
        // able to go on.
        isInitialized = true;
        return;
    }
    levelCreate = levels->OnLevelCreate().Subscribe([this](LevelView& level) { Spawn(level); });
    // A level made before the subscription has already raised its event, so it is filled here.
    if (LevelView* level = levels->Level()) Spawn(*level);
}

void InteractablesView::OnDestroy() {
    levelCreate.Reset();
    // The callbacks capture this, so they are dropped together with the level subscription.
    states.clear();
}

const InteractableId* InteractablesView::KindAt(const InteractableId* pointId) const {
    // Only the level chest depends on the run's ids, so other points still get their objects when
    // those do not resolve.
    if (pointId != levelChestId) return pointId;
    const MetaGameId* game = nullptr;
    const LevelId* level = nullptr;
    if (!metaGames || !MetaGameIds::TryGet(metaGames->MetaGameId(), game) ||
        !LevelIds::TryGet(metaGames->SelectLevelName(), level))
        return nullptr;
    // Without a slot the level counts as not completed, and the level chest stays.
    if (slot && slot->TryCompletedLevel(game->Name(), level->Name())) return smallChestId;
    return pointId;
}

// Works point by point: one without a kind, record, template or copy is skipped, and the rest
// still spawn.
void InteractablesView::Spawn(LevelView& level) {
    engine::Handle<LevelView> levelHandle(&level);
    for (const auto& handle : level.InteractableSpawnPoints()) {
        InteractableSpawnPoint* point = handle.Get();
        if (!point) continue;
        const InteractableId* kind = KindAt(point->id);
        const InteractableInfo* record =
            kind && interactables ? interactables->TryGetInteractableInfo(kind) : nullptr;
        if (!record || record->Templates().empty()) continue;
        const auto& templates = record->Templates();
        const engine::TemplateRef& body =
            templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
        if (!body) continue;
        auto scope = container->CreateChild(point->Object().Name(), [record](engine::ContainerBuilder& b) {
            // The cast drops const for the registration; InteractableView takes the record back as
            // a const pointer.
            b.RegisterInstance(const_cast<InteractableInfo&>(*record));
        });
        engine::SceneObject* copy = body->Instantiate(GetWorld(), &point->Object());
        if (!copy) continue;
        copy->GetTransform().SetLocalPosition(point->offset);
        // In glm's w-first order this is the identity, so the copy keeps the orientation of its
        // point.
        copy->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        scope->InjectObject(*copy);
        scopes.push_back(std::move(scope));
        // The portal leaves the loop here, so it never enters interactableViews and gets no bar
        // from OverlaysUnits.
        if (kind == portalId) {
            if (PortalView* made = copy->GetComponent<PortalView>()) {
                portal = engine::Handle<PortalView>(made);
                OnPortalCreate.Raise(*made);
            }
            continue;
        }
        InteractableView* view = copy->GetComponent<InteractableView>();
        if (!view) continue;
        engine::Handle<InteractableView> viewHandle(view);
        // The callback holds handles instead of pointers, because the object or its level may be
        // gone while the subscription is still kept.
        states.push_back(view->IsComplete().OnChanged().Subscribe([this, viewHandle,
                                                                   levelHandle](const bool& done) {
            InteractableView* changed = viewHandle.Get();
            if (!changed) return;
            // Listeners hear of the change while the obstacles are still enabled and before the
            // level's mesh is updated.
            OnInteractableStateChanged.Raise(*changed, done);
            // An opened object no longer stands in the way.
            if (done) {
                for (auto* obstacle : changed->Object().GetComponentsInChildren<engine::NavMeshObstacle>())
                    obstacle->SetEnabled(false);
            }
            // Follows the switching off of the obstacles, so that the mesh is updated with them
            // already disabled.
            if (LevelView* built = levelHandle.Get()) built->UpdateMesh(done);
        }));
        // Listed before the event, so a listener already finds the object in InteractableViews().
        interactableViews.push_back(viewHandle);
        OnInteractableCreate.Raise(*view);
    }
    // Raised ahead of the flag, so during the first spawn its listeners still see IsInitialized()
    // as false.
    OnInited.Raise();
    isInitialized = true;
}

}  // namespace bw::minigame
