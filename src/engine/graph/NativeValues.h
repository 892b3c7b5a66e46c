#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graph/GraphError.h"
#include "engine/graph/GraphTypes.h"
#include "engine/graph/GraphValue.h"
#include "engine/graph/ValueType.h"
#include "engine/objects/SceneObject.h"

namespace bw::engine {

// How the C++ types of registered methods and properties become graph values and back, for calls by name.
// Knows bool, the integer and floating types, std::string, GraphValue itself and graph lists; the game adds
// its enums, identifiers and component classes.
class NativeValues {
public:
    struct Converter {
        ValueSpec valueType;
        std::function<GraphValue(const std::any&)> toValue;
        // Throws GraphError when the value does not fit.
        std::function<std::any(const GraphValue&)> fromValue;
        // A value for an out-parameter to be written into.
        std::function<std::any()> makeDefault;
    };

    NativeValues();
    NativeValues(const NativeValues&) = delete;
    NativeValues& operator=(const NativeValues&) = delete;

    template <class T>
    void Register(ValueSpec valueType, std::function<GraphValue(const T&)> to,
                  std::function<T(const GraphValue&)> from) {
        Converter converter{
            std::move(valueType),
            [to = std::move(to)](const std::any& value) { return to(std::any_cast<const T&>(value)); },
            [from = std::move(from)](const GraphValue& value) { return std::any(from(value)); },
            {}};
        if constexpr (std::is_default_constructible_v<T>)
            converter.makeDefault = [] { return std::any(T{}); };
        converters[std::type_index(typeid(T))] = std::move(converter);
    }

    // A component class (as T*): a graph passes the component itself or its scene object.
    template <class T>
    void RegisterComponent(std::string className) {
        Register<T*>(
            {ValueType::Object, std::move(className)},
            [](T* const& component) {
                return component ? GraphValue(ObjectRef::Of(*component)) : GraphValue();
            },
            [](const GraphValue& value) -> T* {
                const ObjectRef ref = value.AsObject();
                if (auto* typed = dynamic_cast<T*>(ref.Instance())) return typed;
                SceneObject* object = ref.Object();
                return object ? object->GetComponent<T>() : nullptr;
            });
    }

    // An enum type: entries by name, both ways; also declared to `types` for the graph assets.
    template <class E>
    void RegisterEnum(GraphTypes& types, const std::string& type,
                      std::vector<std::pair<std::string, E>> entries) {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.first);
        types.RegisterEnum(type, std::move(names));
        Register<E>(
            {ValueType::Enum, type},
            [type, entries](const E& value) {
                for (const auto& [name, entry] : entries) {
                    if (entry == value) return GraphValue(EnumEntry{type, name});
                }
                throw GraphError("enum " + type + " has no entry for the value " +
                                 std::to_string(static_cast<int64_t>(value)));
            },
            [type, entries](const GraphValue& value) {
                const EnumEntry& wanted = value.AsEnum();
                for (const auto& [name, entry] : entries) {
                    if (wanted.type == type && name == wanted.name) return entry;
                }
                throw GraphError("expected an entry of enum " + type + ", found " + value.Describe());
            });
    }

    // An identifier kind of the game, as its text form both ways; also declared to `types`.
    template <class T>
    void RegisterId(GraphTypes& types, const std::string& kind, std::function<std::string(const T&)> toText,
                    std::function<T(const std::string&)> fromText) {
        types.RegisterIdKind(kind);
        Register<T>(
            {ValueType::Id, kind},
            [kind, toText](const T& value) {
                return GraphValue(IdEntry{kind, toText(value)});
            },
            [kind, fromText](const GraphValue& value) {
                const IdEntry& id = value.AsId();
                if (id.kind != kind) throw GraphError("expected a " + kind + ", found " + value.Describe());
                return fromText(id.id);
            });
    }

    // nullptr when the type has no graph value.
    const Converter* Find(std::type_index type) const;

private:
    std::unordered_map<std::type_index, Converter> converters;
};

}  // namespace bw::engine
