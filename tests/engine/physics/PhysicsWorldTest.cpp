/*
 * Exercises PhysicsWorld directly, without scene objects: colliders are made from descriptors and
 * addressed by id. Overlap queries and raycasts answer from the current state, without a step
 * first. Entries into trigger volumes are found by Step() and delivered to listeners registered
 * with OnTrigger(), whereas destroying or disabling a collider delivers its exits within that very
 * call. Several tests therefore check the order of events and what happens when a listener changes
 * the world while events are being delivered.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/log/ScopedCapture.h"

namespace bw::engine {
namespace {

// Every step in these tests is this long, so 100 steps cover 2 seconds.
constexpr float Step = 0.02f;

// Body kind, mask and trigger flag stay at the descriptor's defaults; tests that need others
// change the descriptor before creating the collider.
ColliderDesc Circle(glm::vec2 at, float radius, int layer = 0) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Circle(radius);
    desc.position = at;
    desc.layer = layer;
    return desc;
}

// Takes half extents, so {1, 1} is a square 2 units wide around its centre.
ColliderDesc Volume(glm::vec2 at, glm::vec2 halfExtents) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box(halfExtents);
    desc.position = at;
    desc.isTrigger = true;
    desc.body = BodyKind::Static;
    return desc;
}

// Writes every event that reaches a collider's listener as "<name>:<enter|exit> <trigger> <other>".
struct EventLog {
    std::vector<std::string> lines;
    // Kept as long as the log itself. The callbacks hold a pointer to this log, so it must not be
    // copied or moved while they can fire, and tests declare it after the world so that it is
    // destroyed first.
    std::vector<Subscription> subscriptions;
    void Watch(PhysicsWorld& world, ColliderId id, const std::string& name) {
        subscriptions.push_back(world.OnTrigger(id, [this, name](const TriggerEvent& e) {
            lines.push_back(name + (e.kind == TriggerEvent::Kind::Enter ? ":enter " : ":exit ") +
                            std::to_string(e.trigger) + " " + std::to_string(e.other));
        }));
    }
};

TEST(PhysicsWorldTest, OverlapQueriesFilterByLayerAndTriggersAndHoldTheirCap) {
    PhysicsWorld world;
    const ColliderId near = world.CreateCollider(Circle({1, 0}, 0.5f, 3));
    const ColliderId far = world.CreateCollider(Circle({3, 0}, 0.5f, 3));
    // Created after the farther collider on purpose, so that the order of creation differs from
    // the order of distance expected below.
    const ColliderId middle = world.CreateCollider(Circle({2, 0}, 0.5f, 3));
    const ColliderId otherLayer = world.CreateCollider(Circle({0.5f, 0}, 0.5f, 4));
    ColliderDesc zone = Volume({0, 0}, {1, 1});
    zone.layer = 3;
    const ColliderId trigger = world.CreateCollider(zone);
    world.CreateCollider(Circle({10, 10}, 0.5f, 3));

    std::array<ColliderId, 8> all{};
    // Distances to the centres are 0 for the volume, then 1, 2 and 3. The collider on layer 4 is
    // dropped by the mask, the one at (10, 10) by distance.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 3.0f, PhysicsLayers::Mask(3), all), 4u);
    // Nearest first.
    EXPECT_EQ(all[0], trigger);
    EXPECT_EQ(all[1], near);
    EXPECT_EQ(all[2], middle);
    EXPECT_EQ(all[3], far);

    std::array<ColliderId, 2> two{};
    // Three colliders match once triggers are ignored, but the span holds two. The result counts
    // what was written, and the nearest ones are kept rather than the first found.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 3.0f, PhysicsLayers::Mask(3), two, QueryTriggers::Ignore), 2u);
    EXPECT_EQ(two[0], near);
    EXPECT_EQ(two[1], middle);
    // An empty span is allowed and yields 0.
    EXPECT_EQ(world.OverlapCircle({0, 0}, 3.0f, PhysicsLayers::All, std::span<ColliderId>()), 0u);

    std::array<ColliderId, 5> five{};
    // A circle whose centre lies outside the sphere but which touches it counts.
    EXPECT_EQ(world.OverlapCircle({3.6f, 0}, 0.2f, PhysicsLayers::All, five), 1u);
    EXPECT_EQ(five[0], far);

    EXPECT_EQ(world.OverlapBox({0.5f, 0}, {0.1f, 0.1f}, 0.0f, PhysicsLayers::Mask(4), five), 1u);
    EXPECT_EQ(five[0], otherLayer);
    world.SetEnabled(otherLayer, false);
    // Disabling takes effect on queries at once, with no step between.
    EXPECT_EQ(world.OverlapBox({0.5f, 0}, {0.1f, 0.1f}, 0.0f, PhysicsLayers::Mask(4), five), 0u);
}

TEST(PhysicsWorldTest, RotatedBoxOverlapAndRaycast) {
    PhysicsWorld world;
    ColliderDesc wall;
    wall.shape = ColliderShape::Box({2, 0.1f});
    wall.position = {5, 0};
    // The quarter turn makes the wall cover x from 4.9 to 5.1 and y from -2 to 2. The first query
    // below would miss an unturned wall, and the second, at x = 6.5, would hit one.
    wall.angle = 3.14159265f / 2;  // stands along y
    wall.body = BodyKind::Static;
    const ColliderId id = world.CreateCollider(wall);
    std::array<ColliderId, 1> one{};
    EXPECT_EQ(world.OverlapBox({5, 1.5f}, {0.05f, 0.05f}, 0.0f, PhysicsLayers::All, one), 1u);
    EXPECT_EQ(world.OverlapBox({6.5f, 0}, {0.05f, 0.05f}, 0.0f, PhysicsLayers::All, one), 0u);

    // The direction has length 2, yet the distance comes back as 4.9 in world units, so it does
    // not depend on the length of the vector passed in.
    auto hit = world.Raycast({0, 0}, {2, 0}, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, id);
    EXPECT_NEAR(hit->point.x, 4.9f, 0.02f);
    EXPECT_NEAR(hit->distance, 4.9f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 0.01f);
    // In turn: a reach of 3 ends short of the face at 4.9, a ray along y runs beside the wall, and
    // the mask leaves out the wall's layer.
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 3).has_value());
    EXPECT_FALSE(world.Raycast({0, 0}, {0, 1}, 100).has_value());
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 100, PhysicsLayers::Mask(7)).has_value());
}

TEST(PhysicsWorldTest, TriggerEnterAndExitInOrderToBothColliders) {
    PhysicsWorld world;
    const ColliderId left = world.CreateCollider(Volume({0, 0}, {1, 1}));
    const ColliderId right = world.CreateCollider(Volume({3, 0}, {1, 1}));
    const ColliderId walker = world.CreateCollider(Circle({-3, 0}, 0.25f));
    EventLog log;
    log.Watch(world, left, "left");
    log.Watch(world, right, "right");
    log.Watch(world, walker, "walker");

    // Ids are given out by the world, so the expected lines are built from them instead of fixed
    // numbers.
    const std::string l = std::to_string(left), r = std::to_string(right), w = std::to_string(walker);
    world.Step(Step);
    EXPECT_TRUE(log.lines.empty());
    // Moving a collider reports nothing by itself; the next step compares overlaps and sends the
    // events, to the volume's listener first and then to the other collider's.
    world.SetTransform(walker, {0, 0}, 0);
    world.Step(Step);
    world.Step(Step);  // staying inside reports nothing more
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"left:enter " + l + " " + w, "walker:enter " + l + " " + w}));
    log.lines.clear();
    // One move from the left volume into the right: the exit comes before the entry.
    world.SetTransform(walker, {3, 0}, 0);
    world.Step(Step);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"left:exit " + l + " " + w, "walker:exit " + l + " " + w,
                                        "right:enter " + r + " " + w, "walker:enter " + r + " " + w}));
}

TEST(PhysicsWorldTest, DestroyedOrDisabledColliderLeavesItsVolumes) {
    PhysicsWorld world;
    const ColliderId door = world.CreateCollider(Volume({0, 0}, {2, 2}));
    const ColliderId a = world.CreateCollider(Circle({0.5f, 0}, 0.25f));
    const ColliderId b = world.CreateCollider(Circle({-0.5f, 0}, 0.25f));
    // A door counting who is inside, as doors do.
    int inside = 0;
    // A running count goes wrong for good if one exit is lost, which makes it a strict check that
    // each entry is paired with an exit.
    Subscription counter = world.OnTrigger(
        door, [&](const TriggerEvent& e) { inside += e.kind == TriggerEvent::Kind::Enter ? 1 : -1; });
    std::vector<TriggerEvent::Kind> seenByA;
    Subscription watchA = world.OnTrigger(a, [&](const TriggerEvent& e) { seenByA.push_back(e.kind); });
    world.Step(Step);
    EXPECT_EQ(inside, 2);

    // The exit arrives during this call, and the destroyed collider's own listener still hears it.
    world.DestroyCollider(a);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(seenByA, (std::vector{TriggerEvent::Kind::Enter, TriggerEvent::Kind::Exit}));
    EXPECT_FALSE(world.Exists(a));
    world.SetEnabled(b, false);
    EXPECT_EQ(inside, 0);
    world.Step(Step);
    EXPECT_EQ(inside, 0);
    // Enabling is not symmetric with disabling: the entry waits for the next step.
    world.SetEnabled(b, true);
    world.Step(Step);
    EXPECT_EQ(inside, 1);
    // Destroying the volume itself reports the exit too.
    world.DestroyCollider(door);
    EXPECT_EQ(inside, 0);
}

TEST(PhysicsWorldTest, ListenerDestroyingAColliderDuringEntriesKeepsEventsConsistent) {
    PhysicsWorld world;
    const ColliderId trap = world.CreateCollider(Volume({0, 0}, {1, 1}));
    const ColliderId first = world.CreateCollider(Circle({0, 0}, 0.2f));
    const ColliderId second = world.CreateCollider(Circle({0.3f, 0}, 0.2f));
    EventLog log;
    // Subscribed before the destroyer, so each event is written down before the destroyer acts on
    // it and causes further ones.
    log.Watch(world, trap, "trap");
    // The trap destroys whatever enters it, from inside its own listener: the second one too, before its
    // own entry was reported, so that entry is not reported at all.
    Subscription destroyer = world.OnTrigger(trap, [&](const TriggerEvent& e) {
        // Destroying a collider sends exits to this same listener while it is still running, so
        // only entries may trigger the destruction.
        if (e.kind == TriggerEvent::Kind::Enter) {
            world.DestroyCollider(e.other);
            world.DestroyCollider(second);
        }
    });
    world.Step(Step);
    const std::string t = std::to_string(trap);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"trap:enter " + t + " " + std::to_string(first),
                                                   "trap:exit " + t + " " + std::to_string(first),
                                                   "trap:exit " + t + " " + std::to_string(second)}));
    EXPECT_EQ(world.ColliderCount(), 1u);
    world.Step(Step);
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(PhysicsWorldTest, LayersAndMasksDecideWhoTriggers) {
    PhysicsWorld world;
    ColliderDesc zone = Volume({0, 0}, {1, 1});
    // Both sides have to agree. The volume accepts layer 2 only, which rules out the circle on
    // layer 1, and the last circle is on layer 2 but its own mask rules out the volume.
    zone.mask = PhysicsLayers::Mask(2);
    const ColliderId trigger = world.CreateCollider(zone);
    world.CreateCollider(Circle({0, 0}, 0.2f, 1));
    const ColliderId player = world.CreateCollider(Circle({0.2f, 0}, 0.2f, 2));
    ColliderDesc deaf = Circle({-0.2f, 0}, 0.2f, 2);
    deaf.mask = PhysicsLayers::Mask(5);
    world.CreateCollider(deaf);
    std::vector<ColliderId> entered;
    Subscription s = world.OnTrigger(trigger, [&](const TriggerEvent& e) { entered.push_back(e.other); });
    world.Step(Step);
    EXPECT_EQ(entered, std::vector<ColliderId>{player});
}

TEST(PhysicsWorldTest, DynamicBodyFliesIntoTriggerAndStopsAtSolidWall) {
    PhysicsWorld world;
    ColliderDesc shot = Circle({0, 0}, 0.1f);
    shot.body = BodyKind::Dynamic;
    const ColliderId projectile = world.CreateCollider(shot);
    const ColliderId target = world.CreateCollider(Volume({3, 0}, {0.5f, 0.5f}));
    ColliderDesc wall;
    wall.shape = ColliderShape::Box({0.2f, 2});
    wall.position = {6, 0};
    wall.body = BodyKind::Static;
    world.CreateCollider(wall);
    bool hit = false;
    Subscription s = world.OnTrigger(target, [&](const TriggerEvent& e) {
        if (e.kind == TriggerEvent::Kind::Enter && e.other == projectile) hit = true;
    });
    // Area of the circle at a density of 1. An impulse of 5 times the mass changes the speed by 5,
    // readable before any step.
    const float mass = 3.14159265f * 0.1f * 0.1f;
    world.ApplyImpulse(projectile, {5.0f * mass, 0});
    EXPECT_NEAR(world.Velocity(projectile).x, 5.0f, 0.01f);
    // At 5 units a second a step covers 0.1, so the volume's edge at 2.5 is reached after about 24
    // steps; the limit of 100 only keeps a failing test from running on.
    for (int i = 0; i < 100 && !hit; ++i) world.Step(Step);
    EXPECT_TRUE(hit);
    for (int i = 0; i < 200; ++i) world.Step(Step);
    // The wall's near face is at 6 - 0.2 = 5.8. Unhindered, 200 more steps would carry the body
    // about 20 units.
    EXPECT_LT(world.Position(projectile).x, 5.8f);
}

TEST(PhysicsWorldTest, StepFromAListenerIsRefused) {
    // Must exist before the step, as it collects the error that the step logs.
    ScopedCapture capture;
    PhysicsWorld world;
    const ColliderId zone = world.CreateCollider(Volume({0, 0}, {1, 1}));
    world.CreateCollider(Circle({0, 0}, 0.2f));
    // The nested call has to return with a logged error instead of stepping again, otherwise
    // events would be produced while others are still being delivered.
    Subscription s = world.OnTrigger(zone, [&](const TriggerEvent&) { world.Step(Step); });
    world.Step(Step);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "trigger listener"));
}

}  // namespace
}  // namespace bw::engine
