#include <cmath>
#include <functional>

#include "engine/core/Random.h"
#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/FunctionNodes.h"
#include "engine/graph/GraphError.h"

namespace bw::engine {

namespace {

const ValueSpec kAny{};
const ValueSpec kBool{ValueType::Bool, ""};
const ValueSpec kInt{ValueType::Int, ""};
const ValueSpec kDouble{ValueType::Double, ""};

// Integers stay integers; a double on either side gives a double.
GraphValue Arithmetic(const GraphValue& a, const GraphValue& b, char op) {
    if (a.Is<int64_t>() && b.Is<int64_t>()) {
        const int64_t x = a.AsInt();
        const int64_t y = b.AsInt();
        switch (op) {
            case '+':
                return x + y;
            case '-':
                return x - y;
            case '*':
                return x * y;
            default:
                if (y == 0) throw GraphError("integer division by zero");
                return op == '/' ? x / y : x % y;
        }
    }
    const double x = a.AsNumber();
    const double y = b.AsNumber();
    switch (op) {
        case '+':
            return x + y;
        case '-':
            return x - y;
        case '*':
            return x * y;
        case '/':
            return x / y;
        default:
            return std::fmod(x, y);
    }
}

void RegisterArithmetic(NodeRegistry& registry, const char* kind, char op) {
    PureNode::Register(registry, kind, {{"a", kAny}, {"b", kAny}}, kAny,
                       [op](const FlowContext& c) { return Arithmetic(c.In(0), c.In(1), op); });
}

void RegisterOrder(NodeRegistry& registry, const char* kind, std::function<bool(double, double)> compare) {
    PureNode::Register(registry, kind, {{"a", kDouble}, {"b", kDouble}}, kBool,
                       [compare = std::move(compare)](const FlowContext& c) {
                           return GraphValue(compare(c.In(0).AsNumber(), c.In(1).AsNumber()));
                       });
}

}  // namespace

void RegisterMathNodes(NodeRegistry& registry) {
    // Entries, objects and lists compare by identity; doubles within the tolerance.
    PortList equalInputs{{"a", kAny}, {"b", kAny}, {"tolerance", kDouble}};
    PureNode::Register(registry, "Equal", equalInputs, kBool, [](const FlowContext& c) {
        return GraphValue(GraphValue::Same(c.In(0), c.In(1), c.In(2).IsNone() ? 1e-6 : c.In(2).AsNumber()));
    });
    PureNode::Register(registry, "NotEqual", equalInputs, kBool, [](const FlowContext& c) {
        return GraphValue(!GraphValue::Same(c.In(0), c.In(1), c.In(2).IsNone() ? 1e-6 : c.In(2).AsNumber()));
    });
    RegisterOrder(registry, "Less", std::less<double>());
    RegisterOrder(registry, "LessOrEqual", std::less_equal<double>());
    RegisterOrder(registry, "Greater", std::greater<double>());
    RegisterOrder(registry, "GreaterOrEqual", std::greater_equal<double>());

    RegisterArithmetic(registry, "Add", '+');
    RegisterArithmetic(registry, "Subtract", '-');
    RegisterArithmetic(registry, "Multiply", '*');
    RegisterArithmetic(registry, "Divide", '/');
    RegisterArithmetic(registry, "Modulo", '%');

    PureNode::Register(registry, "And", {{"a", kBool}, {"b", kBool}}, kBool,
                       [](const FlowContext& c) { return GraphValue(c.In(0).AsBool() && c.In(1).AsBool()); });
    PureNode::Register(registry, "Or", {{"a", kBool}, {"b", kBool}}, kBool,
                       [](const FlowContext& c) { return GraphValue(c.In(0).AsBool() || c.In(1).AsBool()); });
    PureNode::Register(registry, "Not", {{"value", kBool}}, kBool,
                       [](const FlowContext& c) { return GraphValue(!c.In(0).AsBool()); });

    // From the engine's shared generator, so a seed fixes what the graphs draw.
    PureNode::Register(registry, "RandomInt", {{"min", kInt}, {"max", kInt}}, kInt, [](const FlowContext& c) {
        const int64_t min = c.In(0).AsInt();
        const int64_t max = c.In(1).AsInt();
        if (max <= min) return GraphValue(min);
        return GraphValue(std::uniform_int_distribution<int64_t>(min, max - 1)(Random::Engine()));
    });
    PureNode::Register(registry, "RandomDouble", {{"min", kDouble}, {"max", kDouble}}, kDouble,
                       [](const FlowContext& c) {
                           const double min = c.In(0).AsNumber();
                           const double max = c.In(1).AsNumber();
                           return GraphValue(min + (max - min) * static_cast<double>(Random::Value()));
                       });
}

}  // namespace bw::engine
