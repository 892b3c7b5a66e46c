/*
 * Finds the scene's own variable table, adding the system that holds it on the first request.
 */
#include "engine/graph/SceneVariables.h"

#include <memory>

#include "engine/objects/Scene.h"

namespace bw::engine {

VariableTable& SceneVariables::Of(Scene& scene) {
    if (auto* found = scene.FindSystem<SceneVariables>()) return found->variables;
    return scene.AddSystem(std::make_unique<SceneVariables>()).variables;
}

}  // namespace bw::engine
