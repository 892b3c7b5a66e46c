#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/IReflected.h"
#include "engine/reflect/MethodInfo.h"

namespace bw::engine {

class TypeRegistry;

// What the registry knows of one class: its names, what it is (bases and interfaces) and how to make one.
class TypeInfo {
public:
    using Factory = std::function<std::unique_ptr<IReflected>()>;

    TypeInfo(const TypeRegistry& registry, std::type_index id, std::string fullName);

    std::type_index Id() const { return id; }
    // "TradeSlot" for "Game.Core.Trade.TradeSlot".
    const std::string& Name() const { return name; }
    const std::string& FullName() const { return fullName; }
    // The module that defines the class: as registered, else the first two segments of a full name of
    // three or more ("Game.UI" for "Game.UI.Units.Profiles.ProfileModal"), else its first segment.
    const std::string& Module() const { return module; }
    bool IsAbstract() const { return isAbstract; }
    const std::vector<std::type_index>& Bases() const { return bases; }
    const std::vector<std::type_index>& Interfaces() const { return interfaces; }
    bool CanCreate() const { return static_cast<bool>(factory); }

    // The class itself, one of its bases or interfaces, or theirs: a base's own bases count only when that
    // base is registered too, so register the whole chain of classes that are looked up by their bases.
    bool IsA(std::type_index other) const;
    template <class T>
    bool IsA() const {
        return IsA(std::type_index(typeid(T)));
    }
    // The methods named `name`, of the class and its registered bases (the class's own first).
    std::vector<const MethodInfo*> FindMethods(std::string_view name) const;
    // The property `name` of the class or, failing that, of a registered base; nullptr when none has it.
    const PropertyInfo* FindProperty(std::string_view name) const;
    const std::vector<MethodInfo>& Methods() const { return methods; }
    const std::vector<PropertyInfo>& Properties() const { return properties; }

    // An empty instance; nullptr for abstract classes and classes without a default constructor.
    std::unique_ptr<IReflected> Create() const { return factory ? factory() : nullptr; }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    const TypeRegistry& registry;
    std::type_index id;
    std::string fullName;
    std::string name;
    std::string module;
    bool isAbstract = false;
    std::vector<std::type_index> bases;
    std::vector<std::type_index> interfaces;
    Factory factory;
    std::vector<MethodInfo> methods;
    std::vector<PropertyInfo> properties;
};

}  // namespace bw::engine
