/*
 * Turns a loaded scene into a dependency injection scope. Awake lists the scene's roots for
 * injection before the base class runs, Configure fills the builder from the serialized lists, and
 * a build callback starts MakeSubscopesAsync, which adds the child scopes a frame later. The token
 * from life ties that delayed work to the scope's lifetime.
 */
#include "scene/LocationViewScope.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/tasks/Await.h"
#include "scene/AnimationMocks.h"
#include "scene/InjectableKinds.h"

namespace bw {

void LocationViewScope::Fields(engine::FieldVisitor& v) {
    v("injectables", injectables);
    v("subscopeTemplates", subscopeTemplates);
    v("customAnimationMocks", customAnimationMocks);
}

void LocationViewScope::Awake() {
    // Every component of the scene gets its services from here, the location's through the parent.
    for (engine::SceneObject* root : Object().GetScene().Roots()) AddAutoInject(*root);
    LifetimeScope::Awake();
}

void LocationViewScope::OnDestroy() {
    // Cancelled before the base teardown, so a pending MakeSubscopesAsync does not go on to add
    // children to a scope being taken apart.
    life.Cancel();
    LifetimeScope::OnDestroy();
}

void LocationViewScope::Configure(engine::ContainerBuilder& builder) {
    for (const auto& listed : injectables) {
        if (engine::Component* component = listed.Get()) {
            if (!InjectableKinds::Register(builder, *component))
                engine::Log::Warning("Scene component '" + component->Object().Name() +
                                         "' is registered under its own class only",
                                     ScopeName());
        }
    }
    AnimationMocks::Clips clips;
    for (const AnimationMock& mock : customAnimationMocks) clips.emplace(mock.name, mock.mock.Shared());
    builder.RegisterInstance(std::make_shared<AnimationMocks>(std::move(clips)));
    builder.RegisterBuildCallback([this](engine::Container&) { MakeSubscopesAsync(life.Token()).Forget(); });
}

engine::Task<> LocationViewScope::MakeSubscopesAsync(engine::CancellationToken token) {
    // A cancelled wait gives false, and the coroutine leaves before it touches the scope. Past
    // this line nothing waits, so the loop runs through in one go.
    if (!co_await engine::NextFrame(token).NoThrow()) co_return;
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    for (const std::string& path : subscopeTemplates) {
        std::shared_ptr<const engine::Template> source = assets ? assets->LoadTemplate(path) : nullptr;
        if (!source) {
            // A template that fails is logged and skipped; without an asset database that happens
            // to each path.
            engine::Log::Error("Scope template '" + path + "' cannot be loaded", ScopeName());
            continue;
        }
        Instantiate(*source, &Object());
    }
}

}  // namespace bw
