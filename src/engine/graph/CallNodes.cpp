/*
 * Lets a graph call methods and read or write properties of reflected components and services by
 * name. Names are looked up once, when a node is declared: the type, the method or property and
 * the converters go into a shape shared by the nodes of that prototype, and unknown names or types
 * are reported there. At run time a node resolves its target, converts graph values to native
 * ones, does the access and converts any result back. Shapes hold bare pointers into the type
 * registry and the converters, which must therefore outlive the nodes.
 */
#include <memory>
#include <vector>

#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/FlowContext.h"
#include "engine/graph/GraphError.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/NativeValues.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/objects/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

namespace {

// Ports are numbered in the order of declaration, flow and value ports counted together: "in" is
// 0, "out" 1 and "target" 2. Call and SetProperty must keep declaring them in this order, or these
// constants point at other ports.
constexpr int OutPort = 1, TargetPort = 2;

const TypeInfo& FindType(const NodeSetup& setup) {
    const std::string name = setup.Text("type");
    const TypeInfo* type = setup.reflection.Find(name);
    if (!type) throw GraphError("unknown type '" + name + "'");
    return *type;
}

const NativeValues::Converter& ConverterFor(const NodeSetup& setup, std::type_index type,
                                            const std::string& what) {
    const NativeValues::Converter* converter = setup.natives.Find(type);
    if (!converter) throw GraphError(what + " has a type that graphs cannot hold");
    return *converter;
}

// The component or service a call goes to: the "target" input (a component, a service or a scene object
// that carries one), or the graph's own object.
IReflected& ResolveTarget(const FlowContext& context, int port, const TypeRegistry& reflection,
                          const TypeInfo& type) {
    const GraphValue value = context.In(port);
    const ObjectRef ref = value.IsNone() ? context.Runtime().OwnerRef() : value.AsObject();
    if (!ref.IsAlive()) throw GraphError("the target of the call is destroyed");
    // The referenced instance is tried before the components of its object, so a reference to one
    // of two components of the same type reaches exactly that one. An instance of another type is
    // no error yet; the search goes on with the object.
    if (IReflected* instance = ref.Instance()) {
        const TypeInfo* found = reflection.TypeOf(*instance);
        if (found && found->IsA(type.Id())) return *instance;
    }
    if (SceneObject* object = ref.Object()) {
        // The first component in index order that passes IsA is taken, even when several would
        // fit.
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& component = object->ComponentAt(i);
            const TypeInfo* found = reflection.TypeOf(component);
            if (found && found->IsA(type.Id())) return component;
        }
        throw GraphError("object " + object->ScenePath() + " has no " + type.Name());
    }
    throw GraphError("the target is no " + type.Name());
}

// The overload a node names: by its "arguments" (graph type names of the inputs, in order) when given,
// otherwise the only method of the name, or the only one with "argumentCount" inputs.
const MethodInfo& ChooseMethod(const NodeSetup& setup, const TypeInfo& type, const std::string& name) {
    std::vector<const MethodInfo*> candidates = type.FindMethods(name);
    if (candidates.empty()) throw GraphError(type.Name() + " has no method '" + name + "'");
    // The predicate returns true for an overload to drop. When "arguments" is given it decides
    // alone, and "argumentCount" is not looked at.
    std::erase_if(candidates, [&](const MethodInfo* method) {
        if (auto arguments = setup.settings.find("arguments"); arguments != setup.settings.end()) {
            if (!arguments->is_array() || arguments->size() != method->InputCount()) return true;
            size_t next = 0;
            // Out-parameters use up no entry of "arguments". For a method with an input, an
            // out-parameter and a second input, entry 0 is matched with the first parameter and
            // entry 1 with the third.
            for (const ParamInfo& param : method->params) {
                if (param.out) continue;
                const ValueSpec wanted = setup.types.ParseSpec((*arguments)[next++].get<std::string>());
                const NativeValues::Converter* converter = setup.natives.Find(param.type);
                if (!converter || converter->valueType.type != wanted.type) return true;
            }
            return false;
        }
        // Without the setting the count is -1 and nothing is dropped. Given overloads with one and
        // two inputs and a count of 2, the first is dropped and the second stays.
        const double count = setup.Number("argumentCount", -1);
        return count >= 0 && static_cast<size_t>(count) != method->InputCount();
    });
    if (candidates.empty()) throw GraphError("no overload of " + type.Name() + "." + name + " fits the node");
    if (candidates.size() > 1)
        throw GraphError(type.Name() + "." + name + " is overloaded: give its 'arguments'");
    return *candidates.front();
}

// Calls a registered method by name. Inputs follow "target" in the method's order; the result ("result")
// and the out-parameters are outputs kept by the node. A method returning a task is awaited before the
// flow goes on.
class CallNode final : public GraphNode {
public:
    // What the nodes of one declaration share. The lists params and ports run parallel to
    // method->params, out-parameters included, so one index serves all three. For a method that
    // returns nothing, result is null and resultPort is -1, so result must be tested before the
    // port is used.
    struct Shape {
        const TypeRegistry* reflection;
        const TypeInfo* type;
        const MethodInfo* method;
        std::vector<const NativeValues::Converter*> params;
        const NativeValues::Converter* result;
        std::vector<int> ports;  // per parameter, its input or output port
        int resultPort;
    };
    explicit CallNode(std::shared_ptr<const Shape> shape) : shape(std::move(shape)) {}

    Step Run(FlowContext& context, int) override {
        const Shape& s = *shape;
        IReflected& target = ResolveTarget(context, TargetPort, *s.reflection, *s.type);
        std::vector<std::any> arguments;
        arguments.reserve(s.params.size());
        // Each parameter gets a slot in the method's order. An out-parameter has no input to read,
        // so its slot starts with a default value; after a direct call the slot is read back from
        // the same vector.
        for (size_t i = 0; i < s.params.size(); ++i) {
            arguments.push_back(s.method->params[i].out ? s.params[i]->makeDefault()
                                                        : s.params[i]->fromValue(context.In(s.ports[i])));
        }
        if (s.method->awaitable) {
            WaitRequest request;
            request.kind = WaitRequest::Kind::Await;
            // Finish gets the runtime and the node index instead of the context, because it may
            // still be waiting after Run has returned and the reference to the context need not be
            // valid by then.
            request.awaited = Finish(s.method->invokeAsync(target, arguments), &context.Runtime(),
                                     context.Node(), s.result, s.resultPort);
            return Step::Wait(std::move(request), OutPort);
        }
        std::any result = s.method->invoke(target, arguments);
        if (s.result) context.Out(s.resultPort, s.result->toValue(result));
        for (size_t i = 0; i < s.params.size(); ++i) {
            if (s.method->params[i].out) context.Out(s.ports[i], s.params[i]->toValue(arguments[i]));
        }
        return Step::Next(OutPort);
    }

private:
    // The flow that waits for the call holds the runtime, so the runtime outlives this routine.
    static Task<void> Finish(Task<std::any> call, GraphRuntime* runtime, int node,
                             const NativeValues::Converter* converter, int port) {
        std::any result = co_await call;
        // A result that arrives after the runtime has stopped is dropped. With no converter the
        // call returns nothing, and awaiting it serves only to hold the flow until it is done.
        if (converter && runtime->IsRunning()) runtime->Stored(node, port) = converter->toValue(result);
    }

    std::shared_ptr<const Shape> shape;
};

// Resolves the names and lays out the ports, in an order that fixes their numbers. For a method
// with one input, one out-parameter and a result, the input gets port 3, the out-parameter port 4
// and "result" port 5, after "in", "out" and "target".
NodePrototype DeclareCall(const NodeSetup& setup) {
    auto shape = std::make_shared<CallNode::Shape>();
    shape->reflection = &setup.reflection;
    shape->type = &FindType(setup);
    const std::string name = setup.Text("method");
    shape->method = &ChooseMethod(setup, *shape->type, name);
    NodePrototype prototype;
    prototype.decl.FlowIn("in");
    prototype.decl.FlowOut("out");
    prototype.decl.ValueIn("target", {ValueType::Object, ""});
    const std::string where = shape->type->Name() + "." + name;
    for (const ParamInfo& param : shape->method->params) {
        const auto& converter = ConverterFor(setup, param.type, "parameter '" + param.name + "' of " + where);
        // Run calls makeDefault for out-parameters without testing it, so a converter that lacks
        // it has to be refused here.
        if (param.out && !converter.makeDefault)
            throw GraphError("out-parameter '" + param.name + "' of " + where + " cannot be made empty");
        shape->params.push_back(&converter);
        shape->ports.push_back(param.out ? prototype.decl.ValueOut(param.name, converter.valueType)
                                         : prototype.decl.ValueIn(param.name, converter.valueType));
    }
    shape->result = nullptr;
    shape->resultPort = -1;
    if (shape->method->result != std::type_index(typeid(void))) {
        shape->result = &ConverterFor(setup, shape->method->result, "the result of " + where);
        shape->resultPort = prototype.decl.ValueOut("result", shape->result->valueType);
    }
    prototype.make = [shape] { return std::unique_ptr<GraphNode>(std::make_unique<CallNode>(shape)); };
    return prototype;
}

struct PropertyShape {
    const TypeRegistry* reflection;
    const TypeInfo* type;
    const PropertyInfo* property;
    const NativeValues::Converter* converter;
};

// Shared by the two property nodes. The property and converter of a returned shape are never null,
// as a failed lookup throws, but the property may have no setter.
std::shared_ptr<const PropertyShape> FindPropertyShape(const NodeSetup& setup) {
    auto shape = std::make_shared<PropertyShape>();
    shape->reflection = &setup.reflection;
    shape->type = &FindType(setup);
    const std::string name = setup.Text("property");
    shape->property = shape->type->FindProperty(name);
    if (!shape->property) throw GraphError(shape->type->Name() + " has no property '" + name + "'");
    shape->converter =
        &ConverterFor(setup, shape->property->type, "property " + shape->type->Name() + "." + name);
    return shape;
}

// Reads a property when its "value" is read: "target" (port 0), "value" (port 1).
class GetPropertyNode final : public GraphNode {
public:
    explicit GetPropertyNode(std::shared_ptr<const PropertyShape> shape) : shape(std::move(shape)) {}
    // The target is resolved anew on each computation, so a changed "target" input or a destroyed
    // object is noticed at that moment.
    GraphValue Compute(FlowContext& context, int) override {
        IReflected& target = ResolveTarget(context, 0, *shape->reflection, *shape->type);
        return shape->converter->toValue(shape->property->get(target));
    }

private:
    std::shared_ptr<const PropertyShape> shape;
};

// Writes its "value" input, port 3, to the property and goes on through "out". It calls the setter
// unchecked and so depends on the test made when the node is registered for a graph.
class SetPropertyNode final : public GraphNode {
public:
    explicit SetPropertyNode(std::shared_ptr<const PropertyShape> shape) : shape(std::move(shape)) {}
    Step Run(FlowContext& context, int) override {
        IReflected& target = ResolveTarget(context, TargetPort, *shape->reflection, *shape->type);
        shape->property->set(target, shape->converter->fromValue(context.In(3)));
        return Step::Next(OutPort);
    }

private:
    std::shared_ptr<const PropertyShape> shape;
};

}  // namespace

void RegisterCallNodes(NodeRegistry& registry) {
    registry.Register("Call", DeclareCall);
    registry.Register("GetProperty", [](const NodeSetup& setup) {
        auto shape = FindPropertyShape(setup);
        NodePrototype prototype;
        prototype.decl.ValueIn("target", {ValueType::Object, ""});
        prototype.decl.ValueOut("value", shape->converter->valueType, OutputMode::Computed);
        prototype.make = [shape] {
            return std::unique_ptr<GraphNode>(std::make_unique<GetPropertyNode>(shape));
        };
        return prototype;
    });
    registry.Register("SetProperty", [](const NodeSetup& setup) {
        auto shape = FindPropertyShape(setup);
        // An empty setter marks a read-only property. Refusing it at declaration keeps
        // SetPropertyNode::Run from calling an empty function.
        if (!shape->property->set) throw GraphError("property '" + shape->property->name + "' is read-only");
        NodePrototype prototype;
        prototype.decl.FlowIn("in");
        prototype.decl.FlowOut("out");
        prototype.decl.ValueIn("target", {ValueType::Object, ""});
        prototype.decl.ValueIn("value", shape->converter->valueType);
        prototype.make = [shape] {
            return std::unique_ptr<GraphNode>(std::make_unique<SetPropertyNode>(shape));
        };
        return prototype;
    });
}

}  // namespace bw::engine
