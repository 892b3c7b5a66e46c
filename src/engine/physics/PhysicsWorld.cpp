/*
 * Keeps colliders, each a Box2D body with a single fixture, in a plane without gravity, and
 * reports when they enter or leave triggers. Box2D makes no contacts between two bodies when
 * neither is dynamic, so Step works out the trigger pairs itself: it advances the simulation,
 * gathers the current pairs, compares them with the pairs of the step before and delivers the
 * differences. Disabling or destroying a collider reports its exits at once, from the same pair
 * list. Listeners may change the world while being told, so events carry ids that are looked up
 * again at delivery.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"

namespace bw::engine {

namespace {

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType ToB2(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static:
            return b2_staticBody;
        case BodyKind::Dynamic:
            return b2_dynamicBody;
        case BodyKind::Kinematic:
            break;
    }
    return b2_kinematicBody;
}

// Raycasts longer than this are cut: Box2D's tree works in plain floats.
constexpr float MaxRayLength = 1.0e6f;

// Calls `visit` with every fixture whose bounding box touches the box: the broad phase of every overlap
// query. Collects nothing: the visits only read.
template <typename Visit>
void ForEachTouching(const b2World& world, const b2AABB& box, Visit&& visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(fixture);
            // True asks Box2D to go on; false would end the query at this fixture.
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, box);
}

// Shapes whose boxes (each holding its shape) lie farther apart than this cannot overlap: the exact test
// (which counts a gap of up to ten float epsilons as touching) need not run for them.
constexpr float ApartMargin = 1.0e-3f;

// A gap on one axis is enough. Boxes spanning 0 to 1 and 1.0005 to 2 in x are not apart by it, as
// 0.0005 is within the margin, and go on to the exact test.
bool BoxesApart(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x - b.upperBound.x > ApartMargin || b.lowerBound.x - a.upperBound.x > ApartMargin ||
           a.lowerBound.y - b.upperBound.y > ApartMargin || b.lowerBound.y - a.upperBound.y > ApartMargin;
}

}  // namespace

// A fixture's user data holds its collider, which outlives it: the body goes before the collider.
struct PhysicsWorld::Collider {
    ColliderId id = 0;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    int layer = 0;
    PhysicsLayerMask mask = PhysicsLayers::All;
    bool isTrigger = false;
    // Follows SetEnabled alone. Destruction switches off the body but not this flag, which is why
    // the pair and query checks test `destroying` as well.
    bool enabled = true;
    // Set while the exits of a collider being destroyed are delivered, so that a listener
    // destroying it again does nothing.
    bool destroying = false;
    uint64_t userData = 0;
    // The number of its listeners decides whether CurrentPairs starts a search from this collider.
    Signal<const TriggerEvent&> onTrigger;
};

// Solid colliders collide only where their layers and masks meet.
class PhysicsWorld::LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const PhysicsWorld& world) : world(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider* ca = Of(a);
        const Collider* cb = Of(b);
        return ca && cb && world.Meets(*ca, *cb);
    }

private:
    const PhysicsWorld& world;
};

// Undoes the cast made in CreateCollider; it relies on each fixture of this world carrying its
// Collider pointer there.
PhysicsWorld::Collider* PhysicsWorld::Of(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

PhysicsWorld::PhysicsWorld()
    : world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), filter(std::make_unique<LayerFilter>(*this)) {
    world->SetContactFilter(filter.get());
}

// Defined here because Collider and LayerFilter are complete types only in this file, and the
// owning pointers need that to delete them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld::Collider* PhysicsWorld::Find(ColliderId id) const {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : it->second.get();
}

// Both sides must agree: for layers 3 and 5, the first mask needs bit 5 (32) and the second bit 3
// (8). One consenting side is not enough.
bool PhysicsWorld::Meets(const Collider& a, const Collider& b) const {
    return (a.mask & PhysicsLayers::Mask(b.layer)) != 0 && (b.mask & PhysicsLayers::Mask(a.layer)) != 0;
}

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    auto collider = std::make_unique<Collider>();
    collider->id = nextId++;
    // Clamped because Mask shifts by the layer, and a shift by a negative number or by 32 and more
    // is undefined.
    collider->layer = std::clamp(desc.layer, 0, PhysicsLayers::Count - 1);
    collider->mask = desc.mask;
    collider->isTrigger = desc.isTrigger;
    collider->userData = desc.userData;

    b2BodyDef bodyDef;
    bodyDef.type = ToB2(desc.body);
    bodyDef.position = ToB2(desc.position);
    bodyDef.angle = desc.angle;
    bodyDef.fixedRotation = true;
    collider->body = world->CreateBody(&bodyDef);

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixtureDef;
    if (desc.shape.kind == ColliderShape::Kind::Circle) {
        // Sizes are raised to Box2D's small length tolerance, so that a zero or negative radius or
        // extent still makes a valid shape.
        circle.m_radius = std::max(desc.shape.radius, b2_linearSlop);
        circle.m_p = ToB2(desc.shape.offset);
        fixtureDef.shape = &circle;
    } else {
        box.SetAsBox(std::max(desc.shape.halfExtents.x, b2_linearSlop),
                     std::max(desc.shape.halfExtents.y, b2_linearSlop), ToB2(desc.shape.offset), 0.0f);
        fixtureDef.shape = &box;
    }
    fixtureDef.isSensor = desc.isTrigger;
    fixtureDef.density = desc.density;
    fixtureDef.friction = 0.0f;
    // The pointer stays good when the unique_ptr moves into the map below: the Collider itself
    // does not move.
    fixtureDef.userData.pointer = reinterpret_cast<uintptr_t>(collider.get());
    collider->fixture = collider->body->CreateFixture(&fixtureDef);

    const ColliderId id = collider->id;
    colliders.emplace(id, std::move(collider));
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    Collider* collider = Find(id);
    if (!collider || collider->destroying) return;
    collider->destroying = true;
    // Out of every query and volume first, so that listeners of its exits no longer meet it.
    collider->body->SetEnabled(false);
    Leave(id);
    // Looked up anew, as listeners run by Leave may have added or removed other colliders. This
    // one is still there, because `destroying` stops a nested call from erasing it.
    auto it = colliders.find(id);
    world->DestroyBody(it->second->body);
    colliders.erase(it);
}

bool PhysicsWorld::IsEnabled(ColliderId id) const {
    const Collider* collider = Find(id);
    return collider && collider->enabled;
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    Collider* collider = Find(id);
    if (!collider || collider->destroying || collider->enabled == enabled) return;
    collider->enabled = enabled;
    collider->body->SetEnabled(enabled);
    // Entries are found by the next step; leaving is reported now.
    if (!enabled) Leave(id);
}

void PhysicsWorld::SetTransform(ColliderId id, glm::vec2 position, float angle) {
    Collider* collider = Find(id);
    if (!collider) return;
    // A collider that stands still is not moved again: moving tells the broad phase to look anew.
    const b2Vec2 at = ToB2(position);
    if (collider->body->GetPosition() == at && collider->body->GetAngle() == angle) return;
    collider->body->SetTransform(at, angle);
}

// An unknown id gives the origin, which a real collider may have too; the same goes for the zero
// of Angle, Velocity and Layer.
glm::vec2 PhysicsWorld::Position(ColliderId id) const {
    const Collider* collider = Find(id);
    return collider ? ToGlm(collider->body->GetPosition()) : glm::vec2(0.0f);
}

float PhysicsWorld::Angle(ColliderId id) const {
    const Collider* collider = Find(id);
    return collider ? collider->body->GetAngle() : 0.0f;
}

glm::vec2 PhysicsWorld::Velocity(ColliderId id) const {
    const Collider* collider = Find(id);
    return collider ? ToGlm(collider->body->GetLinearVelocity()) : glm::vec2(0.0f);
}

void PhysicsWorld::SetVelocity(ColliderId id, glm::vec2 velocity) {
    if (Collider* collider = Find(id)) collider->body->SetLinearVelocity(ToB2(velocity));
}

void PhysicsWorld::ApplyImpulse(ColliderId id, glm::vec2 impulse) {
    // The flag wakes a sleeping body, which would otherwise not respond. Box2D ignores impulses on
    // bodies that are not dynamic.
    if (Collider* collider = Find(id)) collider->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
    const Collider* collider = Find(id);
    return collider && collider->isTrigger;
}

int PhysicsWorld::Layer(ColliderId id) const {
    const Collider* collider = Find(id);
    return collider ? collider->layer : 0;
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    if (Collider* collider = Find(id)) {
        collider->layer = std::clamp(layer, 0, PhysicsLayers::Count - 1);
        // Box2D keeps its filter decision for existing contacts, so it has to be told to ask
        // LayerFilter again. Trigger pairs need no such call: the next Step tests the layers
        // afresh.
        collider->fixture->Refilter();
    }
}

void PhysicsWorld::SetMask(ColliderId id, PhysicsLayerMask mask) {
    if (Collider* collider = Find(id)) {
        collider->mask = mask;
        collider->fixture->Refilter();
    }
}

uint64_t PhysicsWorld::UserData(ColliderId id) const {
    const Collider* collider = Find(id);
    return collider ? collider->userData : 0;
}

// The one test of what a query may see, shared by overlaps and raycasts. Only the query's mask
// counts here; the collider's own mask has no say.
const PhysicsWorld::Collider* PhysicsWorld::Queried(b2Fixture* fixture, PhysicsLayerMask mask,
                                                    QueryTriggers triggers) const {
    const Collider* collider = Of(fixture);
    if (!collider || !collider->enabled || collider->destroying) return nullptr;
    if ((mask & PhysicsLayers::Mask(collider->layer)) == 0) return nullptr;
    if (collider->isTrigger && triggers == QueryTriggers::Ignore) return nullptr;
    return collider;
}

size_t PhysicsWorld::Overlap(const b2Shape& shape, glm::vec2 center, float angle, PhysicsLayerMask mask,
                             std::span<ColliderId> results, QueryTriggers triggers) const {
    const b2Transform transform(ToB2(center), b2Rot(angle));
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);

    std::vector<std::pair<float, ColliderId>> hits;
    ForEachTouching(*world, box, [&](b2Fixture* fixture) {
        const Collider* collider = Queried(fixture, mask, triggers);
        if (!collider) return;
        if (!b2TestOverlap(&shape, 0, fixture->GetShape(), 0, transform, collider->body->GetTransform()))
            return;
        // Measured to the body's position, not to the shape's offset centre or its nearest edge.
        // The id beside it settles equal distances, so the order is repeatable.
        hits.emplace_back(glm::distance(center, ToGlm(collider->body->GetPosition())), collider->id);
    });
    std::sort(hits.begin(), hits.end());
    // When the span is too small the nearest ones win: five hits and room for three give the three
    // nearest and return 3, with no sign that others were left out.
    const size_t count = std::min(hits.size(), results.size());
    for (size_t i = 0; i < count; ++i) results[i] = hits[i].second;
    return count;
}

size_t PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, PhysicsLayerMask mask,
                                   std::span<ColliderId> results, QueryTriggers triggers) const {
    b2CircleShape circle;
    // A negative radius is taken as zero, which tests a single point.
    circle.m_radius = std::max(radius, 0.0f);
    return Overlap(circle, center, 0.0f, mask, results, triggers);
}

size_t PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 halfExtents, float angle, PhysicsLayerMask mask,
                                std::span<ColliderId> results, QueryTriggers triggers) const {
    b2PolygonShape box;
    // Centred on zero and unturned, because Overlap applies the centre and angle through its
    // transform.
    box.SetAsBox(std::max(halfExtents.x, b2_linearSlop), std::max(halfExtents.y, b2_linearSlop));
    return Overlap(box, center, angle, mask, results, triggers);
}

std::optional<PhysicsRaycastHit> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction,
                                                       float maxDistance, PhysicsLayerMask mask,
                                                       QueryTriggers triggers) const {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away together with zero and negative
    // values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    const float distance = std::min(maxDistance, MaxRayLength);
    // The direction's length does not matter: (0, 2) with a distance of 10 ends at (0, 10) from
    // the origin.
    const glm::vec2 end = origin + direction / length * distance;

    struct Ray final : b2RayCastCallback {
        const PhysicsWorld* world = nullptr;
        PhysicsLayerMask mask = 0;
        QueryTriggers triggers = QueryTriggers::Collide;
        std::optional<PhysicsRaycastHit> hit;
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float at) override {
            const Collider* collider = world->Queried(fixture, mask, triggers);
            // Minus one makes Box2D pass over this fixture as if it were not there, so a filtered
            // collider does not block the ray.
            if (!collider) return -1.0f;
            hit = PhysicsRaycastHit{collider->id, ToGlm(point), ToGlm(normal), 0.0f};
            fraction = at;
            // Returning the fraction cuts the ray off at this hit. Fixtures are reported in no set
            // order, but after the cut only nearer ones can follow, so the last hit stored is the
            // nearest.
            return at;
        }
    } ray;
    ray.world = this;
    ray.mask = mask;
    ray.triggers = triggers;
    world->RayCast(&ray, ToB2(origin), ToB2(end));
    // The fraction is of the cut length, not of `maxDistance`: 0.25 of a ray of 20 gives 5.
    if (ray.hit) ray.hit->distance = ray.fraction * distance;
    return ray.hit;
}

// Nothing is raised on connecting. An overlap that already exists is reported as an entry by the
// next Step, unless a listener on the other collider had made the pair before. An unknown id gives
// an empty subscription.
Subscription PhysicsWorld::OnTrigger(ColliderId id, std::function<void(const TriggerEvent&)> listener) {
    Collider* collider = Find(id);
    if (!collider) return {};
    return collider->onTrigger.Connect(std::move(listener));
}

void PhysicsWorld::CurrentPairs(std::vector<Pair>& out) {
    // Only a collider someone listens to can make a pair: each of those asks the broad phase what touches
    // its box. A pair of two listened colliders is taken from the one with the lower id alone. The others
    // cost nothing here, however many of them crowd together; their overlap queries see them all the same.
    out.clear();
    for (const auto& [id, collider] : colliders) {
        if (!Listened(*collider)) continue;
        const Collider& self = *collider;
        // Valid only because Listened has ruled out disabled colliders: Box2D removes the
        // broad-phase boxes of a disabled body.
        const b2AABB box = self.fixture->GetAABB(0);
        ForEachTouching(*world, box, [&](b2Fixture* fixture) {
            const Collider* near = Of(fixture);
            if (!near || near == &self || !near->enabled || near->destroying) return;
            if (!self.isTrigger && !near->isTrigger) return;
            // With 4 and 7 both listened to, the search from 4 makes the pair and the one from 7
            // skips it, so the list holds no duplicates.
            if (Listened(*near) && near->id < self.id) return;
            // Box2D's tree pads its boxes, so the query also returns near misses; this cheap test
            // drops them before the exact one.
            if (BoxesApart(box, fixture->GetAABB(0))) return;
            // Two triggers overlapping make one pair, not two: the one with the lower id is its trigger.
            const bool selfIsTrigger = self.isTrigger && (!near->isTrigger || self.id < near->id);
            const Collider& trigger = selfIsTrigger ? self : *near;
            const Collider& other = selfIsTrigger ? *near : self;
            if (!Meets(trigger, other)) return;
            if (!b2TestOverlap(trigger.fixture->GetShape(), 0, other.fixture->GetShape(), 0,
                               trigger.body->GetTransform(), other.body->GetTransform())) {
                return;
            }
            // The trigger comes first whatever the ids: trigger 7 with solid 4 gives (7, 4), while
            // triggers 4 and 7 give (4, 7).
            out.emplace_back(trigger.id, other.id);
        });
    }
    // Step's walk and the binary search in Deliver both depend on this order.
    std::sort(out.begin(), out.end());
}

bool PhysicsWorld::Listened(const Collider& collider) {
    return collider.enabled && !collider.destroying && collider.onTrigger.Count() > 0;
}

void PhysicsWorld::Leave(ColliderId id) {
    std::vector<TriggerEvent> exits;
    // Erasing keeps the remaining pairs in order. The exits are gathered first and delivered
    // afterwards, because a listener may come back here and change `pairs`.
    std::erase_if(pairs, [&](const Pair& pair) {
        if (pair.first != id && pair.second != id) return false;
        exits.push_back({TriggerEvent::Kind::Exit, pair.first, pair.second});
        return true;
    });
    Deliver(std::move(exits));
}

// Takes its own list of events, so nested calls from listeners cannot disturb the loop.
void PhysicsWorld::Deliver(std::vector<TriggerEvent> events) {
    for (const TriggerEvent& event : events) {
        // An entry that a listener before it has already undone (by destroying or disabling one of the
        // two) is not reported any more; exits always are.
        if (event.kind == TriggerEvent::Kind::Enter &&
            !std::binary_search(pairs.begin(), pairs.end(), Pair{event.trigger, event.other})) {
            continue;
        }
        if (Collider* trigger = Find(event.trigger)) trigger->onTrigger.Raise(event);
        // Searched for only after the trigger's listeners have run, since one of them may have
        // destroyed this collider.
        if (Collider* other = Find(event.other)) other->onTrigger.Raise(event);
    }
}

void PhysicsWorld::Step(float deltaTime) {
    // The flag also covers delivery, so a listener cannot start a second step while this one's
    // events are still going out.
    if (stepping) {
        Log::Error("PhysicsWorld.Step called from a trigger listener", "PhysicsWorld");
        return;
    }
    stepping = true;
    // A listener that throws must not leave the world stepping for ever.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{stepping};
    // With no time passed the simulation rests, but the pairs are still compared, so colliders
    // moved by their owners are noticed. Listeners run after this call, when Box2D again allows
    // bodies to be created and destroyed.
    if (deltaTime > 0.0f) world->Step(deltaTime, 8, 3);
    CurrentPairs(found);
    // Both lists are sorted: one walk through them finds the leaves and the entries, each in id order.
    std::vector<TriggerEvent> events;
    std::vector<TriggerEvent> entries;
    auto was = pairs.begin();
    auto now = found.begin();
    // With (1, 2) and (3, 4) before and (3, 4) and (3, 5) now, the walk gives an exit for (1, 2),
    // nothing for (3, 4) and an entry for (3, 5).
    while (was != pairs.end() || now != found.end()) {
        if (now == found.end() || (was != pairs.end() && *was < *now)) {
            events.push_back({TriggerEvent::Kind::Exit, was->first, was->second});
            ++was;
        } else if (was == pairs.end() || *now < *was) {
            entries.push_back({TriggerEvent::Kind::Enter, now->first, now->second});
            ++now;
        } else {
            ++was;
            ++now;
        }
    }
    // All exits go out before the first entry, so a collider passing from one trigger to another
    // leaves the old one first.
    events.insert(events.end(), entries.begin(), entries.end());
    // Must come before Deliver, which checks entries against `pairs`; with the old list there,
    // each entry would be taken as undone and skipped.
    pairs.swap(found);
    Deliver(std::move(events));
}

}  // namespace bw::engine
