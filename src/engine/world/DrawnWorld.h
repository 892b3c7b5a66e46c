#pragma once

#include <vector>

#include "engine/core/Subscription.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldCamera.h"
#include "engine/world/EnabledList.h"
#include "engine/world/WorldLighting.h"

namespace bw::engine {

class Animator;
class Component;
class Constraint;
class ParticleSystem;
class Renderer;
class TypeRegistry;
class World;

// The drawn world of one World: its camera and light, and the stages its components join while they are
// enabled. Animators advance after the components' Update, constraints then emitters after their
// LateUpdate (before the tasks waiting on that phase), all on scaled time unless a component asks for
// unscaled time, so nothing moves at time scale 0; Draw shows the renderers in the camera's view, back
// to front. It provides itself among the world's services for its lifetime. Main thread only.
class DrawnWorld {
public:
    // Within Update and LateUpdate: after the scene's components, before the waiting tasks.
    static constexpr int StageOrder = 500;

    struct DrawStats {
        int drawn = 0;
        int culled = 0;
    };

    // `types` finds the methods that animation events call (TypeRegistry::Shared() when none).
    DrawnWorld(World& world, const SpriteLibrary* sprites = nullptr, const TypeRegistry* types = nullptr);
    ~DrawnWorld();
    DrawnWorld(const DrawnWorld&) = delete;
    DrawnWorld& operator=(const DrawnWorld&) = delete;

    // The drawn world of the component's world, or nullptr when it has none.
    static DrawnWorld* Of(const Component& component);

    WorldCamera& Camera() { return camera; }
    WorldLighting& Lighting() { return lighting; }
    const SpriteLibrary* Sprites() const { return sprites; }
    void SetSprites(const SpriteLibrary* library) { sprites = library; }
    const TypeRegistry& Types() const { return *types; }

    EnabledList<Renderer>& Renderers() { return renderers; }
    EnabledList<Animator>& Animators() { return animators; }
    EnabledList<ParticleSystem>& Emitters() { return emitters; }
    EnabledList<Constraint>& Constraints() { return constraints; }

    DrawStats Draw(IRenderer& renderer);

private:
    struct Entry {
        Renderer* renderer;
        int layer;
        int order;
        float depth;
        float height;
        size_t index;
    };
    void Animate();
    void Settle();

    World& world;
    const SpriteLibrary* sprites;
    const TypeRegistry* types;
    WorldCamera camera;
    WorldLighting lighting;
    EnabledList<Renderer> renderers;
    EnabledList<Animator> animators;
    EnabledList<ParticleSystem> emitters;
    EnabledList<Constraint> constraints;
    std::vector<Entry> drawOrder;
    std::vector<Subscription> subscriptions;
};

}  // namespace bw::engine
