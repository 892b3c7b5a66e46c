#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInjectable.h"
#include "engine/di/Registration.h"
#include "engine/di/ResolutionError.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/DemangledName.h"

namespace bw::engine {

class FrameLoop;
class SceneObject;

// A built scope of the container: it resolves its own registrations and, failing those, its parents'.
// It owns what it made (singletons and the transients resolved through it) and disposes them, children
// scopes first and then its objects in reverse order of creation, when it is disposed or destroyed.
// Main thread only.
class Container {
public:
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return name; }
    Container* Parent() const { return parent; }
    bool IsDisposed() const { return disposed; }
    LifetimeRef Life() const { return lifetime.Ref(); }

    // The service registered last as T in the nearest scope; throws ResolutionError naming T and the scope.
    template <class T>
    T& Resolve() {
        if constexpr (std::is_same_v<T, Container>) {
            return *this;
        } else {
            return *static_cast<T*>(ResolveErased(std::type_index(typeid(T)), DemangledName<T>(), true));
        }
    }
    // nullptr when no scope registers T (other failures still throw).
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(ResolveErased(std::type_index(typeid(T)), DemangledName<T>(), false));
    }
    // Every registration of T, the outermost scope first, each scope in registration order.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> result;
        for (void* service : ResolveAllErased(std::type_index(typeid(T))))
            result.push_back(static_cast<T*>(service));
        return result;
    }
    template <class T>
    bool IsRegistered() const {
        return IsRegistered(std::type_index(typeid(T)));
    }
    bool IsRegistered(std::type_index service) const;

    // Injects an object made outside the container.
    void Inject(IInjectable& target);
    // Injects every injectable component of the object and its descendants, inactive ones included.
    void InjectObject(SceneObject& object);

    // A child scope that sees this one's registrations plus those `configure` adds (for example one instance
    // per argument); it lives until its owner destroys it or this scope is disposed.
    std::unique_ptr<Container> CreateChild(std::string childName,
                                           const std::function<void(ContainerBuilder&)>& configure = {});

    // Ends the scope now; resolving from it afterwards throws.
    void Dispose();

private:
    friend class ContainerBuilder;
    struct Made {
        std::shared_ptr<void> object;
        const Registration* registration;
    };

    Container(std::string name, Container* parent, FrameLoop* loop,
              std::vector<std::unique_ptr<Registration>> registrations);

    void* ResolveErased(std::type_index service, const std::string& serviceName, bool required);
    std::vector<void*> ResolveAllErased(std::type_index service);
    // The implementation of a registration of this scope, made as its lifetime says, through `resolver`.
    void* Obtain(Registration& registration, Container& resolver);
    const std::pair<Container*, Registration*> Find(std::type_index service);
    static void* Expose(const Registration& registration, void* implementation, std::type_index service);
    void StartEntryPoints(const std::vector<std::function<void(Container&)>>& callbacks);
    void Guard(const char* what, const std::function<void()>& action);
    std::string ScopeChain() const;
    std::vector<const Registration*>& ResolutionStack();

    std::string name;
    Container* parent;
    FrameLoop* loop;
    std::vector<std::unique_ptr<Registration>> registrations;
    std::unordered_map<std::type_index, std::vector<Registration*>> services;
    std::vector<Made> made;
    std::vector<Container*> children;
    std::vector<const Registration*> resolutionStack;  // of the root scope: what is being made right now
    std::vector<ITickable*> tickables;
    std::vector<IFixedTickable*> fixedTickables;
    std::vector<ILateTickable*> lateTickables;
    std::vector<Subscription> subscriptions;
    Lifetime lifetime;
    bool disposed = false;
};

}  // namespace bw::engine
