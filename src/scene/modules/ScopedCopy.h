#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"

namespace bw {

namespace engine {
class Component;
class ContainerBuilder;
}  // namespace engine

// A copy of a template made at run time as a child of a component's object, in a child scope whose only
// registrations are what the copy needs (the module view for a module's sign); the scope lives as long as
// the copy. A template that cannot be loaded gives no copy and one error line naming the owner's object.
class ScopedCopy {
public:
    // Makes the copy unless one exists; `container` may be none (the copy is then not injected).
    bool Make(engine::Component& owner, engine::Container* container, const std::string& templatePath,
              const std::function<void(engine::ContainerBuilder&)>& registrations);
    // Destroys the copy's object when there is one.
    void Destroy(engine::Component& owner);
    engine::SceneObject* Object() const { return object.Get(); }
    template <class T>
    T* Get() const {
        engine::SceneObject* made = object.Get();
        return made ? made->GetComponent<T>() : nullptr;
    }

private:
    engine::Handle<engine::SceneObject> object;
    std::unique_ptr<engine::Container> scope;
    bool reported = false;
};

}  // namespace bw
