#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "data/modules/ModuleId.h"
#include "data/modules/StyleInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/world/ITapHandler.h"
#include "engine/world/Material.h"
#include "scene/IBounded.h"
#include "scene/modules/IModuleView.h"

namespace bw {

namespace engine {
class Renderer;
}

class LocationView;
class ModuleController;

// The scene side of one module of the location: it names its object after the module, shows the child
// objects of the module's level, draws the highlight of the screens over its renderers, tells its floor as
// a local box, finds free floor points on the navigation mesh, turns a tap on it into a module interaction
// of the location view, links to the nearest module view above it and lists the ones below, and pops the
// view of a newly reached level. The location view registers it and hands it its controller (Init).
class ModuleView final : public engine::Component,
                         public IBounded,
                         public engine::ITapHandler,
                         public IModuleView {
public:
    enum class Space { World, Self };

    // The floor in the object's horizontal plane: x along x, y along z; sizes never below 0.
    struct FloorRect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;

        void Fields(engine::FieldVisitor& v);
    };

    // Free floor points lie within this share of the floor's half sizes around its centre.
    static constexpr float FloorPointSpread = 0.618034f;
    // A path to the centre longer than this many times the straight line goes round a wall.
    static constexpr float DetourFactor = 3.1415927f;

    const ModuleId* id = nullptr;
    FloorRect rect;
    std::vector<engine::Handle<ModuleView>> forceEffectModules;
    engine::AssetRef<StyleInfo> styleInfo;

    const ModuleId* Id() const { return id; }
    // None before Init.
    ModuleController* Module() const override { return module; }
    LocationView* GetLocationView() const { return locationView.Get(); }
    // The module views whose nearest module view above is this one, in the order they were made.
    std::vector<ModuleView*> Submodules() const;
    ModuleView* Parent() const { return parent.Get(); }
    void SetParent(ModuleView* value) { parent = value; }
    std::vector<ModuleView*> ForceEffectModuleViews() const;
    // The direct children of the object when the view was made, in child order.
    const std::vector<engine::Handle<engine::SceneObject>>& Views() const { return views; }

    // The module's owned flag; false before Init.
    bool IsOwned() const override;
    bool IsHighlighted() const { return isHighlighted; }
    // Stores the flag and redraws at once.
    void SetHighlighted(bool value);

    // Centre (x + width / 2, 0.5, y + height / 2), size (width, 1, height), in the object's coordinates.
    engine::Bounds LocalBounds() const override;

    // Once, from the location view right after the module's registration: keeps both, renames the object
    // after the module's descriptor and redraws now and on every level change.
    void Init(LocationView& view, ModuleController& controller);

    // A random point of the floor that the navigation mesh reaches from the floor's centre without a long
    // way round; in world coordinates or in the object's own.
    glm::vec3 GetFreeFloorPoint(Space space = Space::World) const;

    // Pops the view of a newly reached level (the level's child, 1 for the first); `onEndEffect` is
    // called when the pop ends. Nothing for a level below 1 or past the children.
    void ShowEffect(int level, std::function<void()> onEndEffect);
    // Shrinks the level's child to nothing, so that ShowEffect can pop it in later.
    void HideLevelView(int level);

    engine::Bounds TapBounds() const override;
    void OnTap() override;
    // Whether the view joins the world's taps while enabled (it does unless a part of the module that
    // decides what can be bought says otherwise).
    bool TakesTaps() const { return takesTaps; }
    void SetTakesTaps(bool value);

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct SavedMaterials {
        engine::Handle<engine::Renderer> renderer;
        std::vector<engine::MaterialRef> materials;
    };

    void Redraw();
    void ApplyHighlight();
    void RestoreMaterials();
    engine::MaterialRef HighlightMaterial(bool owned) const;

    engine::Handle<LocationView> locationView;
    ModuleController* module = nullptr;
    engine::Handle<ModuleView> parent;
    std::vector<engine::Handle<ModuleView>> submodules;
    std::vector<engine::Handle<engine::SceneObject>> views;
    bool isHighlighted = false;
    bool takesTaps = true;
    std::vector<SavedMaterials> saved;
    engine::Subscription levelBinding;
    engine::Subscription tapping;
    // The end of the level effect being shown, to its caller's callback.
    engine::Subscription effectEnd;
};

}  // namespace bw
