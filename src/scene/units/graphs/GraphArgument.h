#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "data/modules/ModuleId.h"
#include "data/profiles/IntentId.h"
#include "data/schedule/JobId.h"
#include "engine/graph/GraphValue.h"
#include "engine/graph/ValueType.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"

namespace bw {

// The class name that a value output carrying a T is labelled with in the graphs, and whether the graphs
// hold a T as an object or as an identifier. Each class that travels to the graphs names itself here.
template <class T>
struct GraphClass;

#define BW_GRAPH_CLASS(Type, Kind)                                          \
    class Type;                                                             \
    template <>                                                             \
    struct GraphClass<Type> {                                               \
        static constexpr const char* Name = #Type;                          \
        static constexpr engine::ValueType Value = engine::ValueType::Kind; \
    };
BW_GRAPH_CLASS(ConstructableModule, Object)
BW_GRAPH_CLASS(Fightable, Object)
BW_GRAPH_CLASS(GarbageItemView, Object)
BW_GRAPH_CLASS(IBattleController, Object)
BW_GRAPH_CLASS(IResearchInfo, Object)
BW_GRAPH_CLASS(InteractableCart, Object)
BW_GRAPH_CLASS(InteractablePlace, Object)
BW_GRAPH_CLASS(InteractableUnit, Object)
BW_GRAPH_CLASS(JobController, Object)
BW_GRAPH_CLASS(JobInfo, Object)
BW_GRAPH_CLASS(ModuleView, Object)
BW_GRAPH_CLASS(Moveable, Object)
BW_GRAPH_CLASS(UnitView, Object)
BW_GRAPH_CLASS(UsableModule, Object)
BW_GRAPH_CLASS(IntentId, Id)
BW_GRAPH_CLASS(JobId, Id)
BW_GRAPH_CLASS(ModuleId, Id)
BW_GRAPH_CLASS(UnitSkinId, Id)
#undef BW_GRAPH_CLASS

// A scene node (a transform) as the graphs see it.
template <>
struct GraphClass<engine::SceneObject> {
    static constexpr const char* Name = "Transform";
    static constexpr engine::ValueType Value = engine::ValueType::Object;
};

// A reference to an object of the game that is no scene object, valid while its keeper holds it (see
// GraphHandle); typed, so that the output it fills is labelled with its class.
template <class T>
struct HeldRef {
    engine::ObjectRef reference;
};
template <class T>
struct GraphClass<HeldRef<T>> : GraphClass<T> {};

namespace GraphArgument {

inline engine::GraphValue From(bool value) {
    return value;
}
inline engine::GraphValue From(float value) {
    return static_cast<double>(value);
}
inline engine::GraphValue From(engine::SceneObject* object) {
    return object ? engine::GraphValue(engine::ObjectRef::Of(*object)) : engine::GraphValue();
}
template <std::derived_from<engine::Component> T>
engine::GraphValue From(T* component) {
    return component ? engine::GraphValue(engine::ObjectRef::Of(*component)) : engine::GraphValue();
}
template <class T>
engine::GraphValue From(const HeldRef<T>& held) {
    return held.reference.IsEmpty() ? engine::GraphValue() : engine::GraphValue(held.reference);
}
template <class TId>
requires(GraphClass<TId>::Value == engine::ValueType::Id) engine::GraphValue From(const TId* id) {
    return id ? engine::GraphValue(engine::IdEntry{GraphClass<TId>::Name, id->Name()}) : engine::GraphValue();
}

// The value kind of an output that carries a T: a plain value, or the class of an object or identifier.
template <class T>
engine::ValueSpec SpecOf() {
    using Plain = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::same_as<T, bool>) {
        return engine::PortTypes::Bool;
    } else if constexpr (std::same_as<T, float>) {
        return engine::PortTypes::Double;
    } else {
        return {GraphClass<Plain>::Value, GraphClass<Plain>::Name};
    }
}

}  // namespace GraphArgument

}  // namespace bw
