/*
 * Registers the navigation components under fixed type names, which must stay the same as those
 * used in templates and scenes, each with Component as its base.
 */
#include "engine/nav/NavObjectTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace bw::engine::NavObjectTypes {

void Register(TypeRegistry& types) {
    types.Register<NavMeshSurface>("Engine.AI.NavMeshSurface").Base<Component>();
    types.Register<NavMeshObstacle>("Engine.AI.NavMeshObstacle").Base<Component>();
    types.Register<NavMeshAgent>("Engine.AI.NavMeshAgent").Base<Component>();
}

}  // namespace bw::engine::NavObjectTypes
