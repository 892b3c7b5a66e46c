#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/objects/Lifetime.h"
#include "engine/reflect/IReflected.h"

namespace bw::engine {

class SceneObject;
class World;

// A behaviour attached to a scene object. The world calls its life cycle: Awake once, the first time its
// object is active in the hierarchy; OnEnable and OnDisable as it becomes active and enabled or stops being
// so; Start once, before its first update; Update, LateUpdate and FixedUpdate while active and enabled;
// OnDestroy (after OnDisable) when it is destroyed at the end of the frame, if it ever awoke. The base's
// Update, LateUpdate and FixedUpdate tell the world that the kind has none of its own, and the world stops
// calling that hook of the component: a kind that overrides one must not call the base's.
class Component : public IReflected {
public:
    Component() = default;
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    // On an object already (a component is made first, then added to its object).
    bool HasObject() const { return owner != nullptr; }
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsStarted() const { return started; }
    // Destroy was asked for; the component still exists until the end of the frame.
    bool IsDestroying() const { return destroying; }

    LifetimeRef Life() const { return lifetime.Ref(); }

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { inheritedHooks |= UpdateHook; }
    virtual void LateUpdate() { inheritedHooks |= LateUpdateHook; }
    virtual void FixedUpdate() { inheritedHooks |= FixedUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    // The per-frame hooks as bits; bit 1 << i belongs to the world's list i of the components to call.
    enum TickHook : uint8_t { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };
    static constexpr size_t TickHookCount = 3;

    SceneObject* owner = nullptr;
    Lifetime lifetime;
    // The places in the world's lists, one per per-frame hook.
    std::array<size_t, TickHookCount> tickIndex{};
    // The per-frame hooks found to be the base's when called.
    uint8_t inheritedHooks = 0;
    bool enabled = true;
    bool awoken = false;
    bool enabledState = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool destroying = false;
};

}  // namespace bw::engine

#include "engine/objects/SceneObject.h"

namespace bw::engine {

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace bw::engine
