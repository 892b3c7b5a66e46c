#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw::engine {

class Template;

// A scope of the container that belongs to a scene object: it registers its services in Configure when it
// is built (on Awake unless AutoRun is off), under the scope named as its parent (SetParent, the one queued
// by EnqueueParent while a template is copied, or else the nearest scope among its object's ancestors),
// injects its auto-injected objects, and disposes its container when its object is destroyed.
class LifetimeScope : public Component {
public:
    // While the returned guard lives, scopes that awake without a parent of their own take `parent`.
    class ParentGuard {
    public:
        explicit ParentGuard(LifetimeScope& parent);
        ~ParentGuard();
        ParentGuard(const ParentGuard&) = delete;
        ParentGuard& operator=(const ParentGuard&) = delete;
    };
    [[nodiscard]] static ParentGuard EnqueueParent(LifetimeScope& parent) { return ParentGuard(parent); }

    Container* GetContainer() const { return container.get(); }
    bool IsBuilt() const { return static_cast<bool>(container); }
    LifetimeScope* ParentScope() const { return parentScope.Get(); }
    // The scope it is built under: the one named as its parent, else the nearest among its ancestors.
    LifetimeScope* FindParent() const;

    void SetParent(LifetimeScope* parent) { parentScope = Handle<LifetimeScope>(parent); }
    bool AutoRun() const { return autoRun; }
    void SetAutoRun(bool value) { autoRun = value; }
    // Objects whose injectable components the scope injects once built.
    void AddAutoInject(SceneObject& object) { autoInject.emplace_back(&object); }

    // A copy of `source` under `parent` (nullptr: a root of the active scene) whose scopes without a parent
    // of their own become children of this one, with every injectable component of the copy injected from
    // this scope. nullptr when the copy fails (logged) or this scope is not built.
    SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

    // Builds the container now; a failure (a missing service of an entry point) is logged and leaves the
    // scope unbuilt. Building twice does nothing.
    bool Build();

    // The scope's name in resolution errors: its object's name.
    std::string ScopeName() const;

protected:
    // The scope's registrations, in order.
    virtual void Configure(ContainerBuilder& builder) { (void)builder; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Container> container;
    Handle<LifetimeScope> parentScope;
    std::vector<Handle<SceneObject>> autoInject;
    bool autoRun = true;
};

}  // namespace bw::engine
