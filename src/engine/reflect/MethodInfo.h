#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/IReflected.h"
#include "engine/tasks/TaskFwd.h"

namespace bw::engine {

// A parameter of a registered method: its name (for the ports of a call), its C++ type without reference
// or const, and whether the method writes it (a non-const reference: an out-parameter).
struct ParamInfo {
    std::string name;
    std::type_index type;
    bool out;
};

// A method of a registered class that can be called by name. Arguments travel as std::any holding each
// parameter's decayed type, in order; out-parameters are written back into their std::any. A method that
// returns a Task is awaitable: it is started with InvokeAsync and gives its result when awaited.
struct MethodInfo {
    std::string name;
    std::vector<ParamInfo> params;
    std::type_index result = typeid(void);  // the result's type (a task's value type), void for none
    bool awaitable = false;
    std::function<std::any(IReflected&, std::vector<std::any>&)> invoke;
    std::function<Task<std::any>(IReflected&, std::vector<std::any>&)> invokeAsync;

    size_t InputCount() const {
        size_t count = 0;
        for (const ParamInfo& param : params) count += param.out ? 0 : 1;
        return count;
    }
};

// A property of a registered class: read (and, unless read-only, written) by name.
struct PropertyInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::any(IReflected&)> get;
    std::function<void(IReflected&, const std::any&)> set;  // empty for a read-only property
};

}  // namespace bw::engine
