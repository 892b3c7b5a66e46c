/*
 * Ties a container's life to a scene object. Awake settles the parent scope and, unless told not
 * to, builds the container; Build configures it and injects the listed objects, and OnDestroy
 * drops it. Instantiate queues this scope as parent while copying, then injects the copy.
 */
#include "engine/di/LifetimeScope.h"

#include "engine/assets/Template.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"

namespace bw::engine {
namespace {

std::vector<Handle<LifetimeScope>>& QueuedParents() {
    static std::vector<Handle<LifetimeScope>> queue;
    return queue;
}

}  // namespace

LifetimeScope::ParentGuard::ParentGuard(LifetimeScope& parent) {
    QueuedParents().emplace_back(&parent);
}

// Removes the last entry, whichever it is, so guards must end in the reverse order of their
// creation.
LifetimeScope::ParentGuard::~ParentGuard() {
    QueuedParents().pop_back();
}

void LifetimeScope::Awake() {
    if (!parentScope && !QueuedParents().empty()) parentScope = QueuedParents().back();
    if (autoRun) Build();
}

void LifetimeScope::OnDestroy() {
    container.reset();
}

std::string LifetimeScope::ScopeName() const {
    return Object().Name();
}

LifetimeScope* LifetimeScope::FindParent() const {
    if (LifetimeScope* explicitParent = parentScope.Get()) return explicitParent;
    for (SceneObject* ancestor = Object().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (auto* scope = ancestor->GetComponent<LifetimeScope>()) return scope;
    }
    return nullptr;
}

SceneObject* LifetimeScope::Instantiate(const Template& source, SceneObject* parent) {
    if (!container) {
        Log::Error("Scope '" + ScopeName() + "' cannot make copies before it is built", ScopeName());
        return nullptr;
    }
    SceneObject* copy = nullptr;
    {
        // The guard ends before injection, so scopes that injected code brings to life do not take
        // this one as their queued parent.
        auto guard = EnqueueParent(*this);
        copy = source.Instantiate(GetWorld(), parent);
    }
    if (!copy) return nullptr;
    try {
        container->InjectObject(*copy);
    } catch (...) {
        Log::Exception(std::current_exception(), ScopeName());
    }
    return copy;
}

bool LifetimeScope::Build() {
    if (container) return true;
    LifetimeScope* parent = FindParent();
    // The parent is not built on demand: it has to awake or be built first.
    if (parent && !parent->IsBuilt()) {
        Log::Error(
            "Scope '" + ScopeName() + "' cannot be built before its parent '" + parent->ScopeName() + "'",
            ScopeName());
        return false;
    }
    try {
        ContainerBuilder builder;
        Configure(builder);
        container = builder.Build(ScopeName(), parent ? parent->GetContainer() : nullptr, &GetWorld().Loop());
        for (const auto& object : autoInject) {
            if (SceneObject* target = object.Get()) container->InjectObject(*target);
        }
    } catch (...) {
        // Also reached when auto-injection fails, after the entry points have started; dropping
        // the container disposes them again.
        container.reset();
        Log::Exception(std::current_exception(), ScopeName());
        return false;
    }
    return true;
}

}  // namespace bw::engine
