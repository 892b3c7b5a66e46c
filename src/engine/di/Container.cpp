/*
 * Resolves services for a tree of scopes and runs those scopes from build to disposal. Build moves
 * the builder's registrations into a Container, which indexes them by service, makes its entry
 * points, hooks them to the frame loop and starts them. A resolution finds the nearest scope that
 * registers the service, obtains the object through it and casts it to the type asked for. Made
 * objects are recorded in creation order, and Dispose walks that record backwards once the child
 * scopes have ended.
 */
#include "engine/di/Container.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"

namespace bw::engine {

std::unique_ptr<Container> ContainerBuilder::Build(std::string name, Container* parent, FrameLoop* loop) {
    if (parent && parent->IsDisposed()) {
        throw ResolutionError("Cannot build scope '" + name + "' under the disposed scope '" +
                              parent->Name() + "'");
    }
    // The given loop wins, then the parent's, then none; CreateChild gives none, so a child ticks
    // on its parent's loop.
    FrameLoop* ticker = loop ? loop : parent ? parent->loop : nullptr;
    std::unique_ptr<Container> container(
        new Container(std::move(name), parent, ticker, std::move(registrations)));
    registrations.clear();
    // Making an entry point may throw; the unique_ptr then destroys the half-started container,
    // whose destructor disposes whatever was already made.
    container->StartEntryPoints(callbacks);
    callbacks.clear();
    return container;
}

Container::Container(std::string name, Container* parent, FrameLoop* loop,
                     std::vector<std::unique_ptr<Registration>> registrations)
    : name(std::move(name)), parent(parent), loop(loop), registrations(std::move(registrations)) {
    for (const auto& registration : this->registrations) {
        // A registration that named no service is found under its own implementation type, where
        // the pointer needs no cast.
        if (registration->services.empty()) {
            registration->services.emplace_back(registration->implementation, [](void* p) { return p; });
        }
        for (const auto& service : registration->services)
            services[service.first].push_back(registration.get());
    }
    if (parent) parent->children.push_back(this);
}

Container::~Container() {
    Dispose();
}

// Kept on the root so that a cycle running through several scopes still meets itself on one stack.
std::vector<const Registration*>& Container::ResolutionStack() {
    Container* root = this;
    while (root->parent) root = root->parent;
    return root->resolutionStack;
}

std::string Container::ScopeChain() const {
    std::string chain = "'" + name + "'";
    if (!parent) return chain;
    chain += " or its parents";
    for (const Container* scope = parent; scope; scope = scope->parent) chain += " '" + scope->name + "'";
    return chain;
}

bool Container::IsRegistered(std::type_index service) const {
    for (const Container* scope = this; scope; scope = scope->parent) {
        if (scope->services.count(service)) return true;
    }
    return false;
}

const std::pair<Container*, Registration*> Container::Find(std::type_index service) {
    for (Container* scope = this; scope; scope = scope->parent) {
        auto found = scope->services.find(service);
        if (found != scope->services.end() && !found->second.empty()) return {scope, found->second.back()};
    }
    return {nullptr, nullptr};
}

// A void pointer carries no type, so the stored cast must turn the implementation's address into
// the service's; with several bases the two can differ.
void* Container::Expose(const Registration& registration, void* implementation, std::type_index service) {
    for (const auto& [type, cast] : registration.services) {
        if (type == service) return cast(implementation);
    }
    return nullptr;
}

void* Container::ResolveErased(std::type_index service, const std::string& serviceName, bool required) {
    if (disposed)
        throw ResolutionError("Cannot resolve '" + serviceName + "': scope '" + name + "' is disposed");
    auto [owner, registration] = Find(service);
    if (!registration) {
        if (!required) return nullptr;
        throw ResolutionError("No registration of '" + serviceName + "' in scope " + ScopeChain());
    }
    return Expose(*registration, owner->Obtain(*registration, *this), service);
}

std::vector<void*> Container::ResolveAllErased(std::type_index service) {
    if (disposed) throw ResolutionError("Cannot resolve a list: scope '" + name + "' is disposed");
    std::vector<Container*> chain;
    for (Container* scope = this; scope; scope = scope->parent) chain.push_back(scope);
    std::vector<void*> result;
    // The chain was collected from this scope outwards, so walking it backwards puts the root's
    // objects first: a chain of Level, Game yields Game's, then Level's.
    for (auto scope = chain.rbegin(); scope != chain.rend(); ++scope) {
        auto found = (*scope)->services.find(service);
        if (found == (*scope)->services.end()) continue;
        for (Registration* registration : found->second) {
            result.push_back(Expose(*registration, (*scope)->Obtain(*registration, *this), service));
        }
    }
    return result;
}

void* Container::Obtain(Registration& registration, Container& resolver) {
    switch (registration.lifetime) {
        case ServiceLifetime::Instance:
            if (registration.hasLife && !registration.life.IsAlive()) {
                throw ResolutionError("The " + registration.implementationName + " registered in scope '" +
                                      name + "' is destroyed");
            }
            return registration.instance.get();
        case ServiceLifetime::Singleton:
            if (registration.instance) return registration.instance.get();
            break;
        case ServiceLifetime::Transient:
            break;
    }
    // Reached only for a transient or a singleton not made yet. A registration still on the stack
    // is being made further up the call chain: if the factory of Audio resolves Music and that of
    // Music resolves Audio, the error reads Audio -> Music -> Audio.
    auto& stack = ResolutionStack();
    if (std::find(stack.begin(), stack.end(), &registration) != stack.end()) {
        std::string cycle;
        for (const Registration* step : stack) cycle += step->implementationName + " -> ";
        throw ResolutionError("Circular dependency " + cycle + registration.implementationName +
                              " in scope '" + resolver.name + "'");
    }
    // Singletons are made by the scope that registered them, transients by the scope asked for them.
    Container& maker = registration.lifetime == ServiceLifetime::Singleton ? *this : resolver;
    stack.push_back(&registration);
    std::shared_ptr<void> object;
    // The entry must leave the stack on failure too, or the next attempt at this registration
    // would be reported as a cycle.
    try {
        object = registration.factory(maker);
    } catch (...) {
        stack.pop_back();
        throw;
    }
    stack.pop_back();
    if (!object) {
        throw ResolutionError("The factory of " + registration.implementationName + " in scope '" + name +
                              "' made nothing");
    }
    // Recorded after the factory returns, so dependencies it made in the same scope stand earlier
    // in the list and are disposed later than the object using them.
    maker.made.push_back({object, &registration});
    // Cached before injection, and already off the stack, so two singletons that resolve each
    // other while being injected find the existing object instead of a cycle.
    if (registration.lifetime == ServiceLifetime::Singleton) registration.instance = object;
    if (registration.inject) registration.inject(object.get(), maker);
    return object.get();
}

// One failing tick, start, callback or disposal is logged under the scope's name, and the rest
// still run.
void Container::Guard(const char* what, const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception(), name + " " + what);
    }
}

void Container::StartEntryPoints(const std::vector<std::function<void(Container&)>>& callbacks) {
    // All entry points are made before any is hooked up or started, so a Start can count on the
    // others existing. Unlike Start, a failure to make one is not guarded and ends the build.
    std::vector<std::pair<Registration*, void*>> entryPoints;
    for (const auto& registration : registrations) {
        if (!registration->entryPoint || !registration->HasEntryInterface()) continue;
        entryPoints.emplace_back(registration.get(), Obtain(*registration, *this));
    }
    for (auto [registration, object] : entryPoints) {
        if (registration->asTickable) tickables.push_back(registration->asTickable(object));
        if (registration->asFixedTickable) fixedTickables.push_back(registration->asFixedTickable(object));
        if (registration->asLateTickable) lateTickables.push_back(registration->asLateTickable(object));
    }
    if (loop) {
        // A tick may dispose the scope, which empties the list, so both the flag and the size are
        // checked again before each entry.
        auto run = [this](auto& list, auto call, const char* what) {
            // The guarded call holds no more than fits in a std::function's own room: ticking every frame
            // allocates nothing.
            for (size_t i = 0; !disposed && i < list.size(); ++i) {
                auto* entry = list[i];
                Guard(what, [call, entry] { call(*entry); });
            }
        };
        if (!tickables.empty()) {
            subscriptions.push_back(loop->Add(
                Phase::Update,
                [this, run] {
                    run(
                        tickables, [](ITickable& t) { t.Tick(); }, "Tick");
                },
                PhaseOrder::Scopes));
        }
        if (!fixedTickables.empty()) {
            subscriptions.push_back(loop->Add(
                Phase::FixedUpdate,
                [this, run] {
                    run(
                        fixedTickables, [](IFixedTickable& t) { t.FixedTick(); }, "FixedTick");
                },
                PhaseOrder::Scopes));
        }
        if (!lateTickables.empty()) {
            subscriptions.push_back(loop->Add(
                Phase::LateUpdate,
                [this, run] {
                    run(
                        lateTickables, [](ILateTickable& t) { t.LateTick(); }, "LateTick");
                },
                PhaseOrder::Scopes));
        }
    } else if (!tickables.empty() || !fixedTickables.empty() || !lateTickables.empty()) {
        Log::Error("Scope '" + name + "' has entry points to tick but no frame loop");
    }
    for (auto [registration, object] : entryPoints) {
        if (registration->asStartable) Guard("Start", [&] { registration->asStartable(object)->Start(); });
    }
    for (auto [registration, object] : entryPoints) {
        if (registration->asAsyncStartable) {
            Guard("StartAsync", [&] {
                registration->asAsyncStartable(object)
                    ->StartAsync(CancellationSource::LinkedTo(lifetime.Ref()).Token())
                    .Forget();
            });
        }
    }
    for (const auto& callback : callbacks) Guard("build callback", [&] { callback(*this); });
}

void Container::Inject(IInjectable& target) {
    if (disposed) throw ResolutionError("Cannot inject from the disposed scope '" + name + "'");
    target.Inject(*this);
}

void Container::InjectObject(SceneObject& object) {
    for (Component* component : object.GetComponentsInChildren<Component>(true)) {
        if (auto* injectable = dynamic_cast<IInjectable*>(component)) Inject(*injectable);
    }
}

std::unique_ptr<Container> Container::CreateChild(std::string childName,
                                                  const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    if (configure) configure(builder);
    return builder.Build(std::move(childName), this);
}

void Container::Dispose() {
    if (disposed) return;
    // Set before the teardown so that a repeated call returns at once and resolving or ticking
    // during it is refused.
    disposed = true;
    subscriptions.clear();
    tickables.clear();
    fixedTickables.clear();
    lateTickables.clear();
    // Children first: they may use what this scope made until their own end.
    std::vector<Container*> kids;
    // Each child erases itself from its parent's list as it ends; swapping the list out keeps that
    // from disturbing this walk.
    kids.swap(children);
    for (auto child = kids.rbegin(); child != kids.rend(); ++child) {
        (*child)->Dispose();
        (*child)->parent = nullptr;
    }
    while (!made.empty()) {
        // Taken off the list before its disposal runs, newest first: a player made after the mixer
        // it uses is disposed and released before that mixer.
        Made last = std::move(made.back());
        made.pop_back();
        if (last.registration->dispose) {
            Guard("Dispose", [&] { last.registration->dispose(last.object.get()); });
        }
        // The registration shares ownership of a singleton, so its copy must go too, or the object
        // would live on past its turn.
        if (last.registration->lifetime == ServiceLifetime::Singleton) {
            const_cast<Registration*>(last.registration)->instance.reset();
        }
        last.object.reset();
    }
    // Given instances are only let go here; they are never in the made list, so no dispose is
    // called on them.
    for (const auto& registration : registrations) registration->instance.reset();
    lifetime.End();
    if (parent) {
        // A scope ended before its parent leaves the parent's list, which holds bare pointers and
        // would otherwise keep a dangling one.
        std::erase(parent->children, this);
        parent = nullptr;
    }
}

}  // namespace bw::engine
