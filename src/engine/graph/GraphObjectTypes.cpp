/*
 * Registers the two graph components under fixed names with Component as their base, so the type
 * registry can find them.
 */
#include "engine/graph/GraphObjectTypes.h"

#include "engine/graph/GraphBehaviour.h"
#include "engine/graph/GraphVariables.h"

namespace bw::engine::GraphObjectTypes {

void Register(TypeRegistry& types) {
    types.Register<GraphBehaviour>("Engine.Graph.GraphBehaviour").Base<Component>();
    types.Register<GraphVariables>("Engine.Graph.GraphVariables").Base<Component>();
}

}  // namespace bw::engine::GraphObjectTypes
