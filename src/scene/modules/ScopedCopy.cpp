/*
 * Creates and removes a single template copy together with the child container that injects it.
 * Make loads the template, builds the scope, instantiates the copy under the owner and injects it
 * last; Destroy undoes this and leaves the holder ready for another Make.
 */
#include "scene/modules/ScopedCopy.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/World.h"

namespace bw {

bool ScopedCopy::Make(engine::Component& owner, engine::Container* container, const std::string& templatePath,
                      const std::function<void(engine::ContainerBuilder&)>& registrations) {
    // A live copy counts as success, and `registrations` is not used again.
    if (object.Get()) return true;
    engine::World& world = owner.GetWorld();
    auto* assets = world.Services().Find<engine::AssetDatabase>();
    const std::shared_ptr<const engine::Template> source =
        !templatePath.empty() && assets ? assets->LoadTemplate(templatePath) : nullptr;
    if (!source) {
        // Once per owner: the owner asks again at every change of its module.
        if (!reported)
            engine::Log::Error(
                "Template '" + templatePath + "' of '" + owner.Object().Name() + "' is not found",
                owner.Object().Name());
        reported = true;
        return false;
    }
    std::unique_ptr<engine::Container> made =
        container ? container->CreateChild(owner.Object().Name(), registrations) : nullptr;
    engine::SceneObject* copy = source->Instantiate(world, &owner.Object());
    // Nothing has been stored yet, so a failed instantiation leaves the members as they were and
    // `made` releases the new scope.
    if (!copy) return false;
    object = engine::Handle<engine::SceneObject>(copy);
    // Copy and scope are stored before injection, so if that throws, the error is logged, the copy
    // stays and Destroy can still remove it.
    scope = std::move(made);
    if (scope) {
        try {
            scope->InjectObject(*copy);
        } catch (...) {
            engine::Log::Exception(std::current_exception(), owner.Object().Name());
        }
    }
    return true;
}

void ScopedCopy::Destroy(engine::Component& owner) {
    if (engine::SceneObject* made = object.Get()) owner.GetWorld().Destroy(*made);
    object = {};
    scope.reset();
}

}  // namespace bw
