/*
 * Builds a scene whose components can be configured before they wake, then starts it in a child of
 * the game's container. Tests add inactive views and components, fill in their fields and any
 * extra registrations, and call Start() once; from then on frames drive the scene. At the end the
 * objects are destroyed before the scope that served them. The order of the members matters,
 * because several of them create world objects while they are initialised.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/modules/PremiumModulesSlot.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/world/WorldObjectTypes.h"
#include "framework/scene_tools/SceneUtilityTypes.h"
#include "logic/economy/EconomyFixture.h"
#include "scene/CameraController.h"
#include "scene/LocationView.h"
#include "scene/ModuleView.h"
#include "scene/SceneTypes.h"
#include "scene/modules/ModuleInteractionTypes.h"

namespace bw::test {

// A town scene built in code under the town's shown scope: a location view over module views made whole
// before they wake, the location's camera, the saved premium modules and the signs' templates of the
// module fixture (Game/Signs/).
class ModuleSceneFixture : public EconomyFixture {
protected:
    static constexpr const char* VacantSign = "Game/Signs/Vacant";
    static constexpr const char* LockSign = "Game/Signs/Lock";
    static constexpr const char* ResearchSign = "Game/Signs/Research";
    static constexpr const char* ParticlesRoot = "Game/Signs/Particles";

    // Both components exist before the scene's scope does, since Start() registers them there as
    // instances.
    ModuleSceneFixture() {
        engine::SceneObject& cameraObject = world.CreateObject("Camera");
        camera = &cameraObject.AddComponent<CameraController>();
        view = &root.AddComponent<LocationView>();
    }
    // The frame after Destroy carries the destruction out while the scope is still alive, so
    // components going away can still use what was injected into them. The handle is empty when a
    // test has already destroyed the location.
    ~ModuleSceneFixture() override {
        if (engine::SceneObject* scene = sceneRoot.Get()) world.Destroy(*scene);
        frames.Frame(0);
        sceneScope.reset();
    }

    // Makes the view inactive, so that its fields and further components are set before anything
    // wakes. Start() activates the views listed by then; one added later stays asleep unless the
    // test wakes it. Without a parent it hangs under the location's root.
    ModuleView& AddView(const std::string& name, const char* module, engine::SceneObject* parent = nullptr,
                        ModuleView::FloorRect floor = {0, 0, 4, 2}) {
        engine::SceneObject& object = world.CreateObject(name, parent ? parent : &root);
        object.SetActive(false);
        made.push_back(&object);
        auto& moduleView = object.AddComponent<ModuleView>();
        moduleView.id = Module(module);
        moduleView.rect = floor;
        return moduleView;
    }
    // The view is still inactive before Start(), so the returned component's fields can be set
    // before it wakes.
    template <class T>
    T& Add(ModuleView& moduleView) {
        return moduleView.Object().AddComponent<T>();
    }
    // Wakes the scene in its scope, shows the town and runs its first frame (the components' starts).
    void Start() {
        sceneScope = Built().CreateChild("scene", [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(*view);
            builder.RegisterInstance(*camera);
            builder.RegisterInstance(premium);
            // The extras run last and must be in the list before Start(). The list outlives the
            // scope, so an instance owned by a captured pointer stays valid for as long as the
            // scope may use it.
            for (auto& extra : extras) extra(builder);
        });
        // The views are made active first, then the tree is injected, and the town is shown after
        // both, so whoever reacts to the showing finds its dependencies set.
        for (engine::SceneObject* object : made) object->SetActive(true);
        sceneScope->InjectObject(root);
        town->SetActive(true);
        frames.Frame();
    }
    // Frames until the condition holds; false when it did not within `limit` frames.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 600) {
        // The condition is asked before each frame, so one that already holds runs no frame. It is
        // asked once more for the result and should therefore have no side effects.
        for (int i = 0; i < limit && !condition(); ++i) frames.Frame();
        return condition();
    }
    // The town must know the module; the index tells modules of the same id apart.
    ModuleController& ModuleOf(const char* name, int index = 0) {
        ModuleController* module = nullptr;
        EXPECT_TRUE(town->TryGet(ModuleDescriptor(Module(name), index), module)) << name;
        return *module;
    }

    // Initialised ahead of the members below, so the types are registered before the location's
    // object is created.
    bool registered = [] {
        engine::WorldObjectTypes::Register(engine::TypeRegistry::Shared());
        SceneUtilityTypes::Register(engine::TypeRegistry::Shared());
        ModuleInteractionTypes::Register(engine::TypeRegistry::Shared());
        SceneTypes::Register(engine::TypeRegistry::Shared());
        return true;
    }();
    engine::Subscription assetsProvided = world.Services().Provide(assets);
    PremiumModulesSlot premium;
    std::vector<std::function<void(engine::ContainerBuilder&)>> extras;
    engine::SceneObject& root = world.CreateObject("Location");
    // Turns empty when the location is destroyed, which the plain reference above cannot show; the
    // destructor relies on it.
    engine::Handle<engine::SceneObject> sceneRoot{root};
    CameraController* camera = nullptr;
    LocationView* view = nullptr;
    std::unique_ptr<engine::Container> sceneScope;
    // In order of creation, which is also the order in which Start() activates them.
    std::vector<engine::SceneObject*> made;
};

}  // namespace bw::test
