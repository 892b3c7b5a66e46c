#pragma once

#include <cxxabi.h>

#include <compare>
#include <exception>
#include <functional>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/text/CompositeFormat.h"
#include "foundation/StackTrace.h"
#include "foundation/TypeName.h"
#include "foundation/ValueText.h"

namespace bw {

// Iteration that survives a failing element, random picks and shuffles, binary search over any list.
class ExtensionsList {
public:
    // Calls `iteration` for every element in order. What one call throws is logged at the exception level
    // and the walk goes on with the next element; a failure of the sequence itself reaches the caller.
    template <class Sequence, class Iteration>
    static void ForEach(Sequence&& sequence, Iteration&& iteration) {
        for (auto&& element : sequence) {
            try {
                std::invoke(iteration, element);
            } catch (const std::exception& error) {
                LogIterationFailure(typeid(error), element, error.what());
            } catch (...) {
                const std::type_info* type = abi::__cxa_current_exception_type();
                LogIterationFailure(type ? *type : typeid(void), element, "unknown exception");
            }
        }
    }

    // An element at a uniformly drawn index; the element type's empty value for an empty list.
    template <class List>
    static auto GetRandom(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
        if (std::size(list) == 0) return {};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(std::size(list))))];
    }

    // In place, every order equally likely (Fisher-Yates): each position takes a partner drawn from the
    // part not yet placed.
    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        for (size_t i = std::size(list); i > 1; --i) {
            const auto j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)));
            swap(list[i - 1], list[j]);
        }
    }

    // The index of `item` in the sorted `list`, or the bitwise complement of its insertion point.
    // `compare(a, b)` returns below, equal to or above 0 (default: the element type's ordering).
    template <class List, class Item, class Compare>
    static int BinarySearch(const List& list, const Item& item, Compare compare) {
        int low = 0;
        int high = static_cast<int>(std::size(list)) - 1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int order = compare(item, list[static_cast<size_t>(middle)]);
            if (order < 0) {
                high = middle - 1;
            } else if (order > 0) {
                low = middle + 1;
            } else {
                return middle;
            }
        }
        return ~low;
    }
    template <class List, class Item>
    static int BinarySearch(const List& list, const Item& item) {
        return BinarySearch(list, item, [](const auto& a, const auto& b) {
            const auto order = std::compare_weak_order_fallback(a, b);
            return order < 0 ? -1 : order > 0 ? 1 : 0;
        });
    }

private:
    template <class Element>
    static void LogIterationFailure(const std::type_info& errorType, const Element& element,
                                    const char* message) {
        using Value = std::remove_cvref_t<Element>;
        const std::string stack = StackTrace();
        engine::Log::Write(
            {engine::LogLevel::Exception,
             engine::CompositeFormat::FormatInvariant(
                 "Exception '{0}' occurred while iterating {1} {2} {3}\n{4}", TypeName(errorType),
                 TypeName<Value>(), ValueText(element), std::string(message), stack),
             {},
             TypeName(errorType),
             stack,
             {}});
    }
};

}  // namespace bw
