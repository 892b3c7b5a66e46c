/*
 * Waits in Update until the units and objects are initialized and the player, if there is one, has
 * started, then makes the bars in a single pass. Each bar's copy is injected from a child
 * container that holds just its own unit or object, which is how a bar finds what it belongs to.
 * The child containers are kept in this component after the pass.
 */
#include "minigame/bars/OverlaysUnits.h"

#include "engine/assets/Template.h"
#include "engine/di/Container.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "minigame/objects/InteractableView.h"
#include "minigame/objects/InteractablesView.h"
#include "minigame/units/EnemyView.h"
#include "minigame/units/PlayerView.h"
#include "minigame/units/UnitsView.h"

namespace bw::minigame {

OverlaysUnits::OverlaysUnits() = default;
OverlaysUnits::~OverlaysUnits() = default;

void OverlaysUnits::Fields(engine::FieldVisitor& v) {
    v("parent", parent);
    v("unitOverlay", unitOverlay);
    v("objectOverlay", objectOverlay);
}

void OverlaysUnits::Inject(engine::Container& scope) {
    container = &scope;
    units = scope.TryResolve<UnitsView>();
    interactables = scope.TryResolve<InteractablesView>();
}

// The bars read the units' params, which the player reads as it starts.
bool OverlaysUnits::Ready() const {
    if (!units || !interactables || !units->IsInitialized() || !interactables->IsInitialized()) return false;
    const PlayerView* player = units->Player();
    return !player || player->IsStarted();
}

void OverlaysUnits::Update() {
    if (created || !Ready()) return;
    // Set before the work, so the pass is not repeated even when Make gives up on some bars.
    created = true;
    Create();
}

void OverlaysUnits::Create() {
    std::vector<UnitView*> bodies;
    if (PlayerView* player = units->Player()) bodies.push_back(player);
    for (EnemyView* enemy : units->Enemies()) bodies.push_back(enemy);
    for (UnitView* unit : bodies) {
        // The list holds UnitView pointers, so player and enemies are registered alike under the
        // type that UnitOverlay resolves.
        Make(
            unitOverlay, [unit](engine::ContainerBuilder& b) { b.RegisterInstance(*unit); },
            "Bar " + unit->Object().Name());
    }
    for (InteractableView* object : interactables->InteractableViews()) {
        if (!object->IsRequiredOverlay()) continue;
        Make(
            objectOverlay, [object](engine::ContainerBuilder& b) { b.RegisterInstance(*object); },
            "Bar " + object->Object().Name());
    }
}

void OverlaysUnits::Make(const engine::TemplateRef& source,
                         const std::function<void(engine::ContainerBuilder&)>& holds,
                         const std::string& name) {
    if (!source || !container) return;
    auto scope = container->CreateChild(name, holds);
    engine::SceneObject* copy = source->Instantiate(GetWorld(), parent.Get());
    if (!copy) return;
    // Injection works on the finished copy, and has to come before the bar's Start, which reads
    // the handle set there.
    scope->InjectObject(*copy);
    scopes.push_back(std::move(scope));
}

}  // namespace bw::minigame
