#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace bw {

class UnitView;

namespace engine {
class NativeValues;
class NodeRegistry;
class TypeRegistry;
}  // namespace engine

// The bridge between the units and their behaviour graphs: its scene components by name, and what the
// graphs may name of it (the event classes, the custom nodes, the classes and identifiers that travel in
// values).
class UnitGraphTypes {
public:
    static void Register(engine::TypeRegistry& registry);
    // The node kinds of the units' graphs and the values they pass; `nodes` converts through `natives`.
    static void Register(engine::NodeRegistry& nodes, engine::NativeValues& natives);
    // The verbs and the state of a body that graphs call and read by name.
    static void AddVerbs(engine::TypeBuilder<UnitView>& body);
};

}  // namespace bw
