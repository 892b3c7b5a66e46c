/*
 * Registers the graph nodes that read, write and test a variable by name. FindVariable settles the
 * name, scope and type when a node is set up, so an unknown or conflicting scope fails there and
 * not while a flow runs. The nodes keep that reference and ask the runtime for the scope's table
 * on each use.
 */
#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/FlowContext.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/NodeRegistry.h"

namespace bw::engine {

namespace {

struct VariableRef {
    std::string name;
    VariableScope scope;
    ValueSpec valueType;
};

// The variable a node names: its scope from the setting, or from the graph's declaration.
VariableRef FindVariable(const NodeSetup& setup) {
    // The type starts as Any, and a variable without a declaration keeps it, so its value port is
    // declared as Any.
    VariableRef ref{setup.Text("name"), VariableScope::Graph, {}};
    const auto* declared = setup.graph.FindVariable(ref.name);
    if (declared) {
        ref.scope = declared->scope;
        ref.valueType = declared->valueType;
    }
    // An empty setting means the scope was left out, which is accepted only for a declared
    // variable.
    const std::string scope = setup.Text("scope", "");
    if (scope == "graph") {
        ref.scope = VariableScope::Graph;
    } else if (scope == "object") {
        ref.scope = VariableScope::Object;
    } else if (scope == "scene") {
        ref.scope = VariableScope::Scene;
    } else if (!scope.empty()) {
        throw GraphError("unknown scope '" + scope + "'");
    } else if (!declared) {
        throw GraphError("variable '" + ref.name + "' is not declared and the node gives no scope");
    }
    // The setting may repeat the declared scope but not change it: a variable declared with object
    // scope throws when the setting is "graph", and stays object when there is no setting.
    if (declared && declared->scope != ref.scope)
        throw GraphError("variable '" + ref.name + "' is declared in another scope");
    return ref;
}

class GetVariableNode final : public GraphNode {
public:
    explicit GetVariableNode(VariableRef ref) : ref(std::move(ref)) {}
    GraphValue Compute(FlowContext& context, int) override {
        GraphRuntime& runtime = context.Runtime();
        const VariableTable& variables = runtime.Variables(ref.scope);
        // Ordinary reads end here with a copy of the value; the Get below is reached only for an
        // undefined name, and throws.
        if (const GraphValue* value = variables.TryGet(ref.name)) return *value;
        // Where the graph runs is only spelled out for the error: it builds the owner's scene path.
        return variables.Get(ref.name, runtime.Where());
    }

private:
    VariableRef ref;
};

class SetVariableNode final : public GraphNode {
public:
    explicit SetVariableNode(VariableRef ref) : ref(std::move(ref)) {}
    Step Run(FlowContext& context, int) override {
        // Ports are numbered in the order RegisterVariableNodes declares them: in is 0, out is 1,
        // value is 2.
        GraphValue value = context.In(2);
        // Set raises OnChanged before it returns, so the signal goes out before the flow moves on.
        context.Runtime().Variables(ref.scope).Set(ref.name, std::move(value));
        return Step::Next(1);
    }

private:
    VariableRef ref;
};

}  // namespace

void RegisterVariableNodes(NodeRegistry& registry) {
    registry.Register("GetVariable", [](const NodeSetup& setup) {
        VariableRef ref = FindVariable(setup);
        NodePrototype prototype;
        prototype.decl.ValueOut("value", ref.valueType, OutputMode::Computed);
        prototype.make = [ref] { return std::unique_ptr<GraphNode>(std::make_unique<GetVariableNode>(ref)); };
        return prototype;
    });
    registry.Register("SetVariable", [](const NodeSetup& setup) {
        VariableRef ref = FindVariable(setup);
        NodePrototype prototype;
        prototype.decl.FlowIn("in");
        prototype.decl.FlowOut("out");
        prototype.decl.ValueIn("value", ref.valueType);
        prototype.make = [ref] { return std::unique_ptr<GraphNode>(std::make_unique<SetVariableNode>(ref)); };
        return prototype;
    });
    registry.Register("IsVariableDefined", [](const NodeSetup& setup) {
        VariableRef ref = FindVariable(setup);
        NodePrototype prototype;
        prototype.decl.ValueOut("result", {ValueType::Bool, ""}, OutputMode::Computed);
        struct Node final : GraphNode {
            explicit Node(VariableRef ref) : ref(std::move(ref)) {}
            GraphValue Compute(FlowContext& context, int) override {
                // Answers false for an undefined name where GetVariable would throw.
                return context.Runtime().Variables(ref.scope).IsDefined(ref.name);
            }
            VariableRef ref;
        };
        prototype.make = [ref] { return std::unique_ptr<GraphNode>(std::make_unique<Node>(ref)); };
        return prototype;
    });
}

}  // namespace bw::engine
