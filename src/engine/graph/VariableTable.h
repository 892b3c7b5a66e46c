#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/graph/GraphValue.h"

namespace bw::engine {

// Named graph variables of one scope. C++ and graphs read and write them by name; every write is told to
// OnChanged (name, new value), also when it stores the same value again.
class VariableTable {
public:
    bool IsDefined(std::string_view name) const { return values.find(name) != values.end(); }
    // nullptr when the variable is not defined.
    const GraphValue* TryGet(std::string_view name) const;
    // Throws GraphError naming `owner` when the variable is not defined.
    const GraphValue& Get(std::string_view name, std::string_view owner) const;
    void Set(std::string_view name, GraphValue value);
    // Sets the variable only when it is not defined yet (an authored initial value never overwrites one
    // that C++ set first).
    void Define(std::string_view name, GraphValue value);
    const std::map<std::string, GraphValue, std::less<>>& All() const { return values; }

    Signal<const std::string&, const GraphValue&> OnChanged;

private:
    std::map<std::string, GraphValue, std::less<>> values;
};

}  // namespace bw::engine
