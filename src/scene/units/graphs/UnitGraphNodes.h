#pragma once

#include <cstdint>

#include "engine/graph/GraphNode.h"

namespace bw {

class UnitView;
class UsableModule;

namespace engine {
class NodeRegistry;
}

// The custom nodes of the units' graphs. Each keeps the results of its last run in itself (not per flow);
// their port keys are what graph assets connect to.
namespace UnitGraphNodes {
// Registers "Shuffler", "ShufflerModuleIds", "FindCompanions", "GetUseModule", "TryGetUsableModule",
// "UnitViewGetSceneObject", "ChangeRendererProperty" and "ListContainsItem".
void Register(engine::NodeRegistry& registry);
// The body a graph value names: the body itself, or the body on a named object; none when it is gone.
UnitView* BodyOf(const engine::GraphValue& value);
}  // namespace UnitGraphNodes

// "input" -> "output": "result" tells whether "inputList" holds "actor".
class FindCompanions final : public engine::GraphNode {
public:
    engine::Step Run(engine::FlowContext& context, int port) override;
};

// "inputTrigger" -> "outputTrigger": has "actor" use a module of one of the ids of "inputList", trying
// each id at most once, from where the previous run stopped (the id that worked, or the last one tried);
// "result" tells whether a use started. A list that has become shorter than the cursor tries nothing.
class GetUseModule final : public engine::GraphNode {
public:
    engine::Step Run(engine::FlowContext& context, int port) override;

private:
    bool TryUseNext(engine::FlowContext& context);

    int64_t id = 0;
    int64_t tries = 0;
};

// "input" -> "output": "result" tells whether "actor" is using a usable module, and "module" is it; a run
// that finds none keeps the module of the last run that found one.
class TryGetUsableModule final : public engine::GraphNode {
public:
    engine::Step Run(engine::FlowContext& context, int port) override;

private:
    engine::GraphValue module;
};

// "inputTrigger" -> "outputTrigger": "sceneObject" is the scene object of "actor", and "result" tells
// whether there was one to take.
class UnitViewGetSceneObject final : public engine::GraphNode {
public:
    engine::Step Run(engine::FlowContext& context, int port) override;
};

// "inputTrigger" -> "outputTrigger": sets the shader value "propertyKey" to "propertyValue" on the
// day-cycle renderers of "actor" (on its object or below); a unit without them is logged, and the flow goes
// on either way.
class ChangeRendererProperty final : public engine::GraphNode {
public:
    engine::Step Run(engine::FlowContext& context, int port) override;
};

}  // namespace bw
