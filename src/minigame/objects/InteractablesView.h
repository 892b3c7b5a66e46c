#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"
#include "minigame/ILevelPopulation.h"

namespace bw {
class MetaGamesController;
class MetaGamesSlot;
}  // namespace bw

namespace bw::minigame {

class InteractableId;
class InteractableView;
class InteractablesInfo;
class LevelView;
class LevelsView;
class PortalView;

// Makes the objects of the run's level at its spawn points, in their order, each in a scope of its own
// that holds its record: the portal and the objects to open. A level completed before gets the small
// chest in place of its level chest. Each object's opening is passed on; the opened object's obstacles go
// and the level's mesh is made again.
class InteractablesView final : public engine::Component,
                                public engine::IInjectable,
                                public ILevelPopulation {
public:
    const InteractableId* portalId = nullptr;
    const InteractableId* levelChestId = nullptr;
    const InteractableId* smallChestId = nullptr;

    InteractablesView();
    ~InteractablesView() override;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    std::vector<InteractableView*> InteractableViews() const;
    PortalView* Portal() const { return portal.Get(); }
    bool IsInitialized() const override { return isInitialized; }

    Event<> OnInited;
    Event<InteractableView&, bool> OnInteractableStateChanged;
    Event<InteractableView&> OnInteractableCreate;
    Event<PortalView&> OnPortalCreate;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Spawn(LevelView& level);
    // The kind to make at a point: the small chest for the level chest of a level completed before; none
    // when the run's ids do not resolve.
    const InteractableId* KindAt(const InteractableId* pointId) const;

    engine::Container* container = nullptr;
    LevelsView* levels = nullptr;
    const InteractablesInfo* interactables = nullptr;
    MetaGamesSlot* slot = nullptr;
    MetaGamesController* metaGames = nullptr;
    std::vector<engine::Handle<InteractableView>> interactableViews;
    engine::Handle<PortalView> portal;
    std::vector<engine::Subscription> states;
    std::vector<std::unique_ptr<engine::Container>> scopes;
    engine::Subscription levelCreate;
    bool isInitialized = false;
};

}  // namespace bw::minigame
