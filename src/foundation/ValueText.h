#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <sstream>
#include <string>
#include <type_traits>

#include "foundation/ReactiveEquality.h"
#include "foundation/TypeName.h"

namespace bw {

// The text form of a value: numbers in their shortest exact form, "True"/"False", texts as they are, and
// "null" for an absent value, and objects without a text form by their type name.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (canBeAbsent<T>) {
        if (!value) return "null";
        return ValueText(*value);
    } else if constexpr (requires(std::ostream & out) { out << value; }) {
        std::ostringstream text;
        text << value;
        return text.str();
    } else {
        // As objects without a text form of their own show themselves: by their type.
        return TypeName<T>();
    }
}

}  // namespace bw
