/*
 * Registers the node kinds for comparison, arithmetic, logic and random numbers, all as pure nodes
 * that hold no state of their own. Arithmetic keeps integers apart from doubles, while the order
 * comparisons turn both sides into doubles. The random kinds draw from a generator shared with the
 * rest of the engine, so each draw affects the ones after it.
 */
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/Random.h"
#include "engine/graph/BuiltinNodes.h"
#include "engine/graph/FunctionNodes.h"
#include "engine/graph/GraphError.h"

namespace bw::engine {

namespace {

// Both operands have the same type, so the integer form truncates: 7 / 2 gives 3 and -7 % 3 gives
// -1. Any operator not listed in the switch is taken as modulo.
template <class T>
T Apply(T x, T y, char op) {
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
            // Must be decided at compile time, since % does not compile for doubles; there
            // fmod(7.5, 2.0) gives 1.5.
            if constexpr (std::is_integral_v<T>) {
                return x % y;
            } else {
                return std::fmod(x, y);
            }
    }
}

// Integers stay integers; a double on either side gives a double.
GraphValue Arithmetic(const GraphValue& a, const GraphValue& b, char op) {
    // One double is enough to leave integer arithmetic: 7 / 2.0 gives 3.5, where 7 / 2 gives 3.
    // AsNumber throws GraphError for a text or any other kind that is no number.
    if (!a.Is<int64_t>() || !b.Is<int64_t>()) return Apply(a.AsNumber(), b.AsNumber(), op);
    // Integer division by zero is undefined in C++, so it has to be caught before Apply. Doubles
    // have already returned above and do not get this error.
    if ((op == '/' || op == '%') && b.AsInt() == 0) throw GraphError("integer division by zero");
    return Apply(a.AsInt(), b.AsInt(), op);
}

// The ports are Any and not Double, so that Arithmetic still sees which operands are integers.
void RegisterArithmetic(NodeRegistry& registry, const char* kind, char op) {
    PureNode::Register(registry, kind, {{"a", PortTypes::Any}, {"b", PortTypes::Any}}, PortTypes::Any,
                       [op](const FlowContext& c) { return Arithmetic(c.In(0), c.In(1), op); });
}

// No tolerance applies here, unlike in Equal. With 1.0 and 1.0000001, Less is true, and Equal with
// its default tolerance is true as well.
void RegisterOrder(NodeRegistry& registry, const char* kind, std::function<bool(double, double)> compare) {
    PureNode::Register(registry, kind, {{"a", PortTypes::Double}, {"b", PortTypes::Double}}, PortTypes::Bool,
                       [compare = std::move(compare)](const FlowContext& c) {
                           return GraphValue(compare(c.In(0).AsNumber(), c.In(1).AsNumber()));
                       });
}

}  // namespace

void RegisterMathNodes(NodeRegistry& registry) {
    // Entries, objects and lists compare by identity; doubles within the tolerance.
    PortList equalInputs{{"a", PortTypes::Any}, {"b", PortTypes::Any}, {"tolerance", PortTypes::Double}};
    // An unset tolerance means 1e-6; an explicit 0 asks for exact equality.
    PureNode::Register(registry, "Equal", equalInputs, PortTypes::Bool, [](const FlowContext& c) {
        return GraphValue(GraphValue::Same(c.In(0), c.In(1), c.In(2).IsNone() ? 1e-6 : c.In(2).AsNumber()));
    });
    // Uses the same default tolerance as Equal, so the two nodes give opposite answers for the
    // same inputs.
    PureNode::Register(registry, "NotEqual", equalInputs, PortTypes::Bool, [](const FlowContext& c) {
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

    // Input b is read only when a is true, so a wrong kind in b goes unnoticed while a is false.
    PureNode::Register(registry, "And", {{"a", PortTypes::Bool}, {"b", PortTypes::Bool}}, PortTypes::Bool,
                       [](const FlowContext& c) { return GraphValue(c.In(0).AsBool() && c.In(1).AsBool()); });
    // Input b is read only when a is false.
    PureNode::Register(registry, "Or", {{"a", PortTypes::Bool}, {"b", PortTypes::Bool}}, PortTypes::Bool,
                       [](const FlowContext& c) { return GraphValue(c.In(0).AsBool() || c.In(1).AsBool()); });
    PureNode::Register(registry, "Not", {{"value", PortTypes::Bool}}, PortTypes::Bool,
                       [](const FlowContext& c) { return GraphValue(!c.In(0).AsBool()); });

    // From the engine's shared generator, so a seed fixes what the graphs draw.
    PureNode::Register(
        registry, "RandomInt", {{"min", PortTypes::Int}, {"max", PortTypes::Int}}, PortTypes::Int,
        [](const FlowContext& c) {
            const int64_t min = c.In(0).AsInt();
            const int64_t max = c.In(1).AsInt();
            // The maximum is exclusive: 1 and 4 draw 1, 2 or 3. An empty or reversed range gives
            // the minimum without drawing, because the distribution needs ordered bounds; this
            // also keeps max - 1 from overflowing.
            if (max <= min) return GraphValue(min);
            return GraphValue(std::uniform_int_distribution<int64_t>(min, max - 1)(Random::Engine()));
        });
    PureNode::Register(registry, "RandomDouble", {{"min", PortTypes::Double}, {"max", PortTypes::Double}},
                       PortTypes::Double, [](const FlowContext& c) {
                           const double min = c.In(0).AsNumber();
                           const double max = c.In(1).AsNumber();
                           // Scales the drawn value into the range: bounds 2 and 6 with a draw of
                           // 0.25 give 3. The bounds need no order, as 6 and 2 with the same draw
                           // give 5.
                           return GraphValue(min + (max - min) * static_cast<double>(Random::Value()));
                       });
}

}  // namespace bw::engine
