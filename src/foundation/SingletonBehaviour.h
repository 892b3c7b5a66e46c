#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/core/Subscription.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/World.h"
#include "foundation/ClassName.h"
#include "foundation/ConcreteEvent.h"
#include "foundation/SingletonUtility.h"

namespace bw {

// A scene component that exists once for the whole run, reached through T::Instance(): found in the loaded
// scenes (inactive ones included), else copied from the template resource at AssetPath(), else created on
// an empty object; it survives scene loads, and a second copy destroys itself when it awakes.
// T derives from SingletonBehaviour<T>. Subclasses that override Awake or OnDestroy call the base first.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static std::string AssetPath() { return SingletonUtility::AssetPathOf(typeid(T)); }

    // The instance, found or created on demand; none once the application quits and none exists.
    static T* Instance() {
        if (T* stored = Stored().Get()) return stored;
        engine::World* world = SingletonUtility::World();
        SetInstance(world ? world->FindComponent<T>(true) : nullptr);
        if (SingletonUtility::IsApplicationQuit()) return Stored().Get();
        const std::string name = ShortClassName<T>();
        if (!Stored().Get() && world) FromResource(*world, name);
        if (!Stored().Get() && world) {
            T& created = world->CreateObject(name).template AddComponent<T>();
            SetInstance(&created);
            engine::Log::Info(name + " instanced from scratch.");
        }
        if (T* stored = Stored().Get()) {
            stored->Object().SetName(name);
        } else {
            engine::Log::Error(name + " cannot be instanced.");
        }
        return Stored().Get();
    }

    // Whether the instance exists; never finds or creates one.
    static bool IsInstanced() { return Stored().Get() != nullptr; }

    // Raised with the new instance (or none) when the stored instance changes.
    static ConcreteEvent<T*>& OnInstanceChanged() {
        static ConcreteEvent<T*> event;
        return event;
    }

protected:
    // A destroyable singleton stays in its scene and ends with it.
    virtual bool Destroyable() const { return false; }

    void Awake() override {
        T* self = static_cast<T*>(this);
        quit = GetWorld().Loop().Application().OnQuit.Connect([this] { OnApplicationQuit(); });
        T* stored = Stored().Get();
        if (!stored) {
            SetInstance(self);
            if (!Destroyable()) {
                Object().SetParent(nullptr, true);
                GetWorld().KeepAcrossLoads(Object());
            }
        } else if (stored != self) {
            engine::Log::Warning(ShortClassName<T>() + " instance duplication.");
            GetWorld().Destroy(Object());
        }
    }

    void OnDestroy() override {
        if (Stored().Get() == static_cast<T*>(this)) SetInstance(nullptr);
    }

    virtual void OnApplicationQuit() { SingletonUtility::SetApplicationQuit(); }

private:
    static engine::Handle<T>& Stored() {
        static engine::Handle<T> stored;
        return stored;
    }

    static void SetInstance(T* value) {
        if (Stored().Get() == value) return;
        Stored() = engine::Handle<T>(value);
        OnInstanceChanged().Raise(value);
    }

    // A copy of the template at AssetPath(); a missing template is no error.
    static void FromResource(engine::World& world, const std::string& name) {
        const std::string path = AssetPath();
        if (!SingletonUtility::HasResource(path)) return;
        std::shared_ptr<const engine::Template> resource = SingletonUtility::Assets()->LoadTemplate(path);
        engine::SceneObject* copy = resource ? resource->Instantiate(world) : nullptr;
        if (!copy) return;
        T* component = copy->GetComponent<T>();
        if (!component) {
            engine::Log::Error("The template " + path + " holds no " + name);
            world.Destroy(*copy);
            return;
        }
        SetInstance(component);
        engine::Log::Info(name + " instanced from resource.");
    }

    engine::Subscription quit;
};

}  // namespace bw
