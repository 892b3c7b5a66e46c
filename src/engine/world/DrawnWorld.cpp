/*
 * Runs the drawn side of a world: animators step in the update phase, constraints and then
 * particles in late update, and Draw culls, sorts and draws the renderers. Components reach it
 * through Of, which finds it among the world's services, and list themselves with it, as a
 * constraint does on enabling. The frame phases come from the world's loop, but Draw runs only
 * when called.
 */
#include "engine/world/DrawnWorld.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/world/Constraint.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldProjection.h"

namespace bw::engine {
namespace {

// A sort key must order every value: a position that is not a number sorts as 0.
float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

bool InView(const RectF& view, const RectF& covered) {
    // A box with no width or height, such as a line or a point, is tested by its edges, and
    // touching the view counts as being in it.
    if (covered.w <= 0 || covered.h <= 0) {
        return covered.XMax() >= view.XMin() && covered.XMin() <= view.XMax() &&
               covered.YMax() >= view.YMin() && covered.YMin() <= view.YMax();
    }
    return view.Overlaps(covered);
}

}  // namespace

DrawnWorld::DrawnWorld(World& world, const SpriteLibrary* sprites, const TypeRegistry* types)
    : world(world), sprites(sprites), types(types ? types : &TypeRegistry::Shared()) {
    // The callbacks hold this object, so their subscriptions are kept as its members.
    subscriptions.push_back(world.Services().Provide(*this));
    subscriptions.push_back(world.Loop().Add(
        Phase::Update, [this] { Animate(); }, StageOrder));
    subscriptions.push_back(world.Loop().Add(
        Phase::LateUpdate, [this] { Settle(); }, StageOrder));
}

DrawnWorld::~DrawnWorld() = default;

// Gives nullptr for a component without an object or in a world with no drawn world, so callers
// check the result.
DrawnWorld* DrawnWorld::Of(const Component& component) {
    return component.HasObject() ? component.GetWorld().Services().Find<DrawnWorld>() : nullptr;
}

void DrawnWorld::Animate() {
    const Time& time = world.Loop().GetTime();
    animators.ForEach([&](Animator& animator) {
        animator.Step(animator.unscaledTime ? time.UnscaledDelta() : time.Delta());
    });
}

void DrawnWorld::Settle() {
    const Time& time = world.Loop().GetTime();
    // Constraints go first, so an emitter on a constrained object simulates after the object was
    // moved.
    constraints.ForEach([](Constraint& constraint) { constraint.Apply(); });
    emitters.ForEach([&](ParticleSystem& emitter) {
        emitter.Simulate(emitter.main.unscaledTime ? time.UnscaledDelta() : time.Delta());
    });
}

DrawnWorld::DrawStats DrawnWorld::Draw(IRenderer& renderer) {
    WorldDrawContext context{renderer, camera, lighting, sprites};
    const RectF view = camera.VisibleWorld();
    DrawStats stats;
    drawOrder.clear();
    const auto& listed = renderers.Items();
    for (size_t i = 0; i < listed.size(); ++i) {
        Renderer& candidate = *listed[i];
        // Each renderer is prepared before its bounds are read, so even those culled next have
        // been prepared.
        candidate.Prepare(context);
        if (!InView(view, WorldProjection::PlaneRect(candidate.WorldBounds()))) {
            ++stats.culled;
            continue;
        }
        const glm::vec3 at = candidate.SortPoint();
        // Within a layer and order, the negated z puts greater z first: z 5 is drawn before z 2,
        // which then covers it. At equal z, the lower y is drawn first.
        drawOrder.push_back(
            {&candidate, candidate.sortingLayer, candidate.sortingOrder, -Finite(at.z), Finite(at.y), i});
    }
    // std::sort may swap equal entries, so the place in the list is the last key and keeps ties in
    // the same order from frame to frame while the list is unchanged.
    std::sort(drawOrder.begin(), drawOrder.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.order, a.depth, a.height, a.index) <
               std::tie(b.layer, b.order, b.depth, b.height, b.index);
    });
    for (const Entry& entry : drawOrder) {
        // A renderer that throws is logged with its object's path and the others are still drawn;
        // it counts as drawn too.
        try {
            entry.renderer->Draw(context);
        } catch (...) {
            Log::Exception(std::current_exception(), entry.renderer->Object().ScenePath() + " Draw");
        }
        ++stats.drawn;
    }
    // The fog is laid over the whole camera rectangle, so it has to come after every renderer.
    if (lighting.fog.a > 0) renderer.FillRect(camera.PixelRect(), lighting.fog);
    return stats;
}

}  // namespace bw::engine
