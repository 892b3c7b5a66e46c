/*
 * Fills the converter table with the built-in C++ types and looks converters up by type. Each
 * registration pairs a function that wraps a native value with one that unwraps it and throws
 * GraphError on a wrong kind.
 */
#include "engine/graph/NativeValues.h"

#include <cstdint>
#include <memory>

#include "engine/graph/GraphError.h"
#include "engine/graph/GraphList.h"

namespace bw::engine {

namespace {
// Graph integers are 64 bits wide, so every T is widened on the way in and cast back on the way
// out. AsInt does not take doubles, so 2.0 is refused for an integer parameter.
template <class T>
void RegisterInteger(NativeValues& natives) {
    natives.Register<T>(
        {ValueType::Int, ""}, [](const T& v) { return GraphValue(static_cast<int64_t>(v)); },
        [](const GraphValue& v) { return static_cast<T>(v.AsInt()); });
}
}  // namespace

NativeValues::NativeValues() {
    Register<bool>(
        {ValueType::Bool, ""}, [](const bool& v) { return GraphValue(v); },
        [](const GraphValue& v) { return v.AsBool(); });
    RegisterInteger<int>(*this);
    RegisterInteger<int64_t>(*this);
    // AsNumber also takes integers, so a graph may pass 3 where C++ expects 3.0.
    Register<double>(
        {ValueType::Double, ""}, [](const double& v) { return GraphValue(v); },
        [](const GraphValue& v) { return v.AsNumber(); });
    Register<float>(
        {ValueType::Double, ""}, [](const float& v) { return GraphValue(static_cast<double>(v)); },
        [](const GraphValue& v) { return static_cast<float>(v.AsNumber()); });
    Register<std::string>(
        {ValueType::Text, ""}, [](const std::string& v) { return GraphValue(v); },
        [](const GraphValue& v) { return v.AsText(); });
    Register<GraphValue>(
        {}, [](const GraphValue& v) { return v; }, [](const GraphValue& v) { return v; });
    // None becomes a null pointer, since AsList would throw for it; the C++ side must expect null.
    Register<std::shared_ptr<GraphList>>(
        {ValueType::List, ""}, [](const std::shared_ptr<GraphList>& v) { return GraphValue(v); },
        [](const GraphValue& v) { return v.IsNone() ? std::shared_ptr<GraphList>() : v.AsList(); });
}

// The match is on the exact type. The pointer stays valid when more types are registered, because
// an unordered_map does not move its elements.
const NativeValues::Converter* NativeValues::Find(std::type_index type) const {
    auto found = converters.find(type);
    return found == converters.end() ? nullptr : &found->second;
}

}  // namespace bw::engine
