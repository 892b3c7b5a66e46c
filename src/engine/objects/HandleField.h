/*
 * Stores a weak handle as a path and turns that path back into a handle. Saving asks
 * ObjectReferences for the path at once, while loading returns a closure that looks the target up
 * later, when the objects it may name exist. FieldTraits makes a HandleField for the length of one
 * visit.
 */
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectReferences.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// A weak handle as a stored reference to an object or component of the same file.
template <class T>
class HandleField final : public IReferenceField {
public:
    explicit HandleField(Handle<T>& handle) : handle(handle) {}

    std::optional<std::string> SavePath(IReferenceResolver* resolver) const override {
        T* target = handle.Get();
        // A handle whose target is gone is saved like an empty one, without a path.
        if (!target) return std::nullopt;
        auto* references = dynamic_cast<ObjectReferences*>(resolver);
        if (!references) throw FieldError("", "an object reference outside of a template or scene");
        auto path = references->StoredPathOf(*target);
        if (!path) throw FieldError("", "the referenced object lies outside of the file");
        return path;
    }

    void Reset() override { handle.Reset(); }

    std::function<bool()> Bind(IReferenceResolver& resolver, std::string path) override {
        auto* references = dynamic_cast<ObjectReferences*>(&resolver);
        if (!references) throw FieldError("", "an object reference outside of a template or scene");
        // The closure can outlive this field object, so it captures the address of the handle
        // itself. The handle must not move, and the resolver must live, until the closure has run.
        Handle<T>* target = &handle;
        return [references, target, path = std::move(path)] {
            T* found = nullptr;
            if constexpr (std::is_same_v<T, SceneObject>) {
                found = references->FindObject(path);
            } else {
                found = dynamic_cast<T*>(references->FindComponent(path, [](const Component& c) {
                    if constexpr (std::is_same_v<T, Component>) {
                        (void)c;
                        return true;
                    } else {
                        return dynamic_cast<const T*>(&c) != nullptr;
                    }
                }));
            }
            *target = Handle<T>(found);
            // By now a failed lookup has emptied the handle; false makes BindAll report it.
            return found != nullptr;
        };
    }

private:
    Handle<T>& handle;
};

template <class T>
struct FieldTraits<Handle<T>> {
    static bool Visit(FieldVisitor& v, std::string_view name, Handle<T>& value) {
        HandleField<T> field(value);
        return v.Reference(name, field);
    }
};

}  // namespace bw::engine
