#pragma once

namespace bw::engine {

class NodeRegistry;

// The node kinds every graph may use, by family.
void RegisterBuiltinNodes(NodeRegistry& registry);
void RegisterEventNodes(NodeRegistry& registry);
void RegisterControlNodes(NodeRegistry& registry);
void RegisterMathNodes(NodeRegistry& registry);
void RegisterListNodes(NodeRegistry& registry);
void RegisterVariableNodes(NodeRegistry& registry);
void RegisterCallNodes(NodeRegistry& registry);

}  // namespace bw::engine
