#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/IReflected.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"

namespace bw::engine {

// The registry that stands in for reflection: the classes that saving, configuration assets, templates and
// scenes may name, each with its short and full name ("Game.Data.Params.ParamIds"), its bases and
// interfaces and a factory. Filled at start-up, read-only afterwards; main thread.
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The table the game fills once before its first scene.
    static TypeRegistry& Shared();

    // Registering a class again replaces its entry (names, bases and interfaces start over).
    template <class T>
    TypeBuilder<T> Register(std::string fullName) {
        static_assert(std::is_base_of_v<IReflected, T>, "registered classes derive from IReflected");
        TypeInfo& info = Add(std::type_index(typeid(T)), std::move(fullName));
        info.isAbstract = std::is_abstract_v<T>;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.factory = [] { return std::unique_ptr<IReflected>(std::make_unique<T>()); };
        }
        return TypeBuilder<T>(info);
    }

    // By full name, or by short name when only one registered class has it.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index id) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered class of an object's dynamic type.
    const TypeInfo* TypeOf(const IReflected& object) const { return Find(std::type_index(typeid(object))); }

    // A new instance of the class named `name`, when that class is a T (the C++ class decides, so a base
    // that was not registered still counts); nullptr otherwise.
    std::unique_ptr<IReflected> Create(std::string_view name) const;
    template <class T>
    std::unique_ptr<T> Create(std::string_view name) const {
        const TypeInfo* info = Find(name);
        if (!info) return nullptr;
        auto created = info->Create();
        if (auto* typed = dynamic_cast<T*>(created.get())) {
            created.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }

    // Every registered class that is a T, in registration order.
    std::vector<const TypeInfo*> All(std::type_index base) const;
    // Every registered class, in registration order.
    std::vector<const TypeInfo*> All() const;

private:
    TypeInfo& Add(std::type_index id, std::string fullName);

    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, TypeInfo*> byId;
    std::unordered_map<std::string, TypeInfo*> byFullName;
    // nullptr marks a short name that two classes share: it must then be spelled in full.
    std::unordered_map<std::string, TypeInfo*> byShortName;
};

}  // namespace bw::engine
