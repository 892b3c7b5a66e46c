/*
 * Wraps a member function of any signature into a MethodInfo whose arguments and result travel as
 * std::any. BindMethod records the parameters, builds one lambda that unpacks the arguments and
 * makes the call, then wraps that lambda to fit the result: a task, nothing, or a value. BoxTask
 * gives tasks of different results the one type that invokeAsync needs.
 */
#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reflect/MethodInfo.h"
#include "engine/tasks/TaskFwd.h"

namespace bw::engine::detail {

// Results that are no task have no `type` member, so it may be named only where isTask is true.
template <class R>
struct TaskValue {
    static constexpr bool isTask = false;
};
template <class U>
struct TaskValue<Task<U>> {
    static constexpr bool isTask = true;
    using type = U;
    using Boxed = Task<std::any>;
};

// `int&` is an out-parameter; `const int&` and `int` are inputs.
template <class A>
constexpr bool IsOutParam = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

// Turns a running task of any result into one of std::any. The result's type is named through U, so that
// the task needs to be complete (engine/tasks/Task.h) only where an awaitable method is bound.
template <class U>
typename TaskValue<Task<U>>::Boxed BoxTask(Task<U> task) {
    // A void result cannot be stored in a variable, so it becomes an empty std::any.
    if constexpr (std::is_void_v<U>) {
        co_await task;
        co_return std::any();
    } else {
        U value = co_await task;
        co_return std::any(std::move(value));
    }
}

template <class T, class R, class... A, class M>
MethodInfo BindMethod(std::string name, M method, std::vector<std::string> names) {
    static_assert((!std::is_rvalue_reference_v<A> && ...),
                  "rvalue-reference parameters cannot be called by name");
    MethodInfo info;
    info.name = std::move(name);
    if constexpr (sizeof...(A) > 0) {
        size_t index = 0;
        auto addParam = [&]<class P>(std::type_identity<P>) {
            // Names may run short: for two parameters and the names {"target"} the second is
            // called "arg1". Surplus names are ignored.
            std::string paramName = index < names.size() ? names[index] : "arg" + std::to_string(index);
            info.params.push_back(
                {std::move(paramName), std::type_index(typeid(std::decay_t<P>)), IsOutParam<P>});
            ++index;
        };
        (addParam(std::type_identity<A>{}), ...);
    }
    auto call = [method](IReflected& object, std::vector<std::any>& args) -> R {
        // The index sequence below reads one argument for each parameter without a bounds check,
        // so the count must match first.
        if (args.size() != sizeof...(A)) throw std::invalid_argument("wrong number of arguments");
        // Throws std::bad_cast when the object is not a T.
        T& self = dynamic_cast<T&>(object);
        return [&]<size_t... I>(std::index_sequence<I...>)->R {
            // The cast yields a reference into the std::any, which is how an out-parameter's new
            // value reaches the caller. Types must match exactly: an int passed for an int64_t
            // parameter throws std::bad_any_cast.
            return (self.*method)(std::any_cast<std::decay_t<A>&>(args[I])...);
        }
        (std::index_sequence_for<A...>{});
    };
    if constexpr (TaskValue<R>::isTask) {
        static_assert((!IsOutParam<A> && ...), "an awaitable method has no out-parameters");
        info.awaitable = true;
        info.result = typeid(typename TaskValue<R>::type);
        // A const-reference parameter refers into `args`, so the arguments as well as the object
        // must live until the task has finished.
        info.invokeAsync = [call](IReflected& object, std::vector<std::any>& args) {
            return BoxTask(call(object, args));
        };
    } else if constexpr (std::is_void_v<R>) {
        info.invoke = [call](IReflected& object, std::vector<std::any>& args) {
            call(object, args);
            return std::any();
        };
    } else {
        info.result = typeid(std::decay_t<R>);
        info.invoke = [call](IReflected& object, std::vector<std::any>& args) {
            // The decayed copy makes a method returning a reference hand out a value of its own.
            return std::any(std::decay_t<R>(call(object, args)));
        };
    }
    return info;
}

}  // namespace bw::engine::detail
