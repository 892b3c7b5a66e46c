#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/log/Log.h"
#include "engine/objects/Lifetime.h"
#include "foundation/ClassName.h"
#include "foundation/ConcreteEvent.h"
#include "foundation/SingletonUtility.h"

namespace bw {

// A configuration asset that exists once, loaded from the content folder at AssetPath() on first use.
// T derives from SingletonAsset<T>.
template <class T>
class SingletonAsset : public engine::Asset {
public:
    static std::string AssetPath() { return SingletonUtility::AssetPathOf(typeid(T)); }

    // The asset, loaded on the first read (without raising OnInstanceChanged); none, logged on every read,
    // while the resource is missing.
    static T* Instance() {
        if (!IsInstanced() && !SingletonUtility::IsApplicationQuit()) {
            Stored() = {Load(), SingletonUtility::RunLife()};
            if (!Stored().asset) engine::Log::Error(ShortClassName<T>() + " cannot be instanced.");
        }
        return IsInstanced() ? Stored().asset.get() : nullptr;
    }

    static void SetInstance(std::shared_ptr<T> value) {
        T* current = IsInstanced() ? Stored().asset.get() : nullptr;
        if (current == value.get()) return;
        Stored() = {std::move(value), SingletonUtility::RunLife()};
        OnInstanceChanged().Raise(Stored().asset.get());
    }

    static bool IsInstanced() { return Stored().asset && Stored().run.IsAlive(); }

    static ConcreteEvent<T*>& OnInstanceChanged() {
        static ConcreteEvent<T*> event;
        return event;
    }

private:
    struct Held {
        std::shared_ptr<T> asset;
        // The run the asset was loaded in: its content ends with it.
        engine::LifetimeRef run;
    };

    static Held& Stored() {
        static Held held;
        return held;
    }

    static std::shared_ptr<T> Load() {
        const std::string path = AssetPath();
        std::shared_ptr<engine::Asset> asset = SingletonUtility::LoadAsset(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) SingletonUtility::LogNotOfClass(path, typeid(T));
        return typed;
    }
};

}  // namespace bw
