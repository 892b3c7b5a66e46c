#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/modules/ModuleId.h"
#include "engine/core/Subscription.h"
#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"
#include "scene/DayCycleRendererController.h"

namespace bw {

class GarbageController;
class GarbageItemView;
class LocationView;
class ModuleView;

// The garbage of the location on screen: it puts one item from its templates at a free floor point of a
// random owned usable module each time the location's garbage grows, and as many as the saved count when
// the scene starts (once the modules are registered), so saved garbage reappears at new places. An
// item's renderers get the indoor or the outdoor shader value of its module. A cleaned item lowers the
// saved count, leaves the live items and shrinks away.
class GarbageView final : public engine::Component, public engine::IInjectable {
public:
    // How long a cleaned item takes to shrink away.
    static constexpr float ShrinkSeconds = 0.618034f;

    // Paths of item templates, each carrying a GarbageItemView.
    std::vector<std::string> itemTemplates;
    // Modules whose garbage lies outdoors.
    std::vector<const ModuleId*> outsideModulesId;
    RendererProperty insideProperty;
    RendererProperty outsideProperty;

    // The items lying about now, in spawn order; cleaned items are no longer among them.
    const std::vector<engine::Handle<GarbageItemView>>& ItemViewsViews() const { return itemViews; }
    Event<GarbageItemView&> OnItemSpawned;

    // One more item; none (logged) while the location has no owned usable module or no template.
    GarbageItemView* Spawn();

    void Inject(engine::Container& container) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void SpawnSaved();
    void Despawn(GarbageItemView& item);
    std::vector<ModuleView*> OwnedUsableViews() const;
    bool IsOutside(const ModuleView& view) const;

    engine::Container* container = nullptr;
    LocationView* locationView = nullptr;
    GarbageController* garbage = nullptr;
    std::vector<engine::Handle<GarbageItemView>> itemViews;
    engine::Subscription spawned;
    // Each live item's cleaned listener, dropped with the item.
    std::map<GarbageItemView*, engine::Subscription> cleaning;
    engine::Subscription registration;
};

}  // namespace bw
