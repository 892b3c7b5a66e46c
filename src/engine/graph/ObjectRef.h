#pragma once

#include "engine/objects/Lifetime.h"

namespace bw::engine {

class Component;
class IReflected;
class SceneObject;

// A graph's weak reference to a scene object, a component or a service: it notices when its target is
// destroyed, so a list of bodies can hold ones that are gone and a graph can test them.
class ObjectRef {
public:
    ObjectRef() = default;
    static ObjectRef Of(SceneObject& object);
    static ObjectRef Of(Component& component);
    // A service of the game, which outlives every graph.
    static ObjectRef Service(IReflected& service);
    // An object of the game that is no scene object and lives while `life` does.
    static ObjectRef Held(IReflected& instance, LifetimeRef life);

    bool IsEmpty() const { return !object && !instance; }
    bool IsAlive() const { return !IsEmpty() && life.IsAlive(); }
    // The scene object (the component's own for a component); nullptr once destroyed or for a service.
    SceneObject* Object() const { return life.IsAlive() ? object : nullptr; }
    // The component or service; nullptr for a plain scene object or once destroyed.
    IReflected* Instance() const { return life.IsAlive() ? instance : nullptr; }
    LifetimeRef Life() const { return life; }

    // Identity: the same target, both alive or both gone.
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.object == b.object && a.instance == b.instance && a.life.IsAlive() == b.life.IsAlive();
    }

private:
    SceneObject* object = nullptr;
    IReflected* instance = nullptr;
    LifetimeRef life;
};

}  // namespace bw::engine
