#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/params/ParamsFixture.h"
#include "engine/objects/World.h"
#include "scene/interaction/Action.h"
#include "scene/interaction/ActionInfo.h"
#include "scene/interaction/IActorView.h"
#include "scene/interaction/Interactable.h"
#include "support/LoopFixture.h"

namespace bw::test {

// An actor of the tests: a component, so that destroying its object ends its life.
class TestActor final : public engine::Component, public IActorView {
public:
    engine::SceneObject& Node() const override { return Object(); }
    IParamsContainer& Params() override { return params; }
    engine::LifetimeRef ActorLife() const override { return Life(); }

private:
    static const ParamsInfo& NoParams() {
        static const ParamsInfo none;
        return none;
    }
    TestParamsContainer params{NoParams()};
};

// The entity of the tests' interactable.
class Spot final : public engine::Component {};

class TestAction;

// An interactable of plain activities whose starts can be refused.
class TestInteractable final : public Interactable<Spot, ActionInfo, TestAction> {
public:
    bool allowStart = true;

    Spot* Entity() const override { return GetComponent<Spot>(); }

protected:
    bool AllowStartAction() const override { return allowStart; }
    std::unique_ptr<TestAction> CreateAction(ActionInfo& activity, IActorView& actor) override;
};

class TestAction final : public Action<ActionInfo, TestInteractable> {
public:
    using Action::Action;
};

inline std::unique_ptr<TestAction> TestInteractable::CreateAction(ActionInfo& activity, IActorView& actor) {
    return std::make_unique<TestAction>(activity, *this, actor);
}

// A world with one interactable whose activities stand at given places, and actors made on demand.
struct InteractionFixture : LoopFixture {
    engine::World world{loop};
    engine::SceneObject& object = world.CreateObject("Bench");
    TestInteractable& interactable = Add();

    TestInteractable& Add() {
        object.AddComponent<Spot>();
        return object.AddComponent<TestInteractable>();
    }

    // One activity per position; a position of nullopt has no place of its own.
    void SetActivities(const std::vector<std::optional<glm::vec3>>& places) {
        interactable.activities.clear();
        interactable.activities.resize(places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            if (!places[i]) continue;
            auto& place = world.CreateObject("Place" + std::to_string(i), &object);
            place.GetTransform().SetPosition(*places[i]);
            interactable.activities[i].place = engine::Handle<engine::SceneObject>(place);
        }
    }

    TestActor& Actor(glm::vec3 at = {}) {
        auto& body = world.CreateObject("Actor" + std::to_string(++actors));
        body.GetTransform().SetPosition(at);
        return body.AddComponent<TestActor>();
    }

    // The index of the activity of `action`, -1 for none.
    int IndexOf(const std::shared_ptr<TestAction>& action) const {
        int index = -1;
        if (action) interactable.TryGet(*action, index);
        return index;
    }

    int actors = 0;
};

}  // namespace bw::test
