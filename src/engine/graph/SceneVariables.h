#pragma once

#include "engine/graph/VariableTable.h"
#include "engine/objects/ISceneSystem.h"

namespace bw::engine {

class Scene;

// The scene-scope variables of one scene: a system of the scene, made when first asked for.
class SceneVariables final : public ISceneSystem {
public:
    static VariableTable& Of(Scene& scene);
    VariableTable& Variables() { return variables; }

private:
    VariableTable variables;
};

}  // namespace bw::engine
