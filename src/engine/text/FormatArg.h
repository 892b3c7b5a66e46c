#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace bw::engine {

// One argument of a composite format: nothing (prints as an empty text), a boolean ("True",
// "False"), an integer, a floating-point number, a text, a date-time or a time span.
class FormatArg {
public:
    using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, double, float,
                               std::string, DateTime, TimeSpan>;

    FormatArg() = default;
    FormatArg(bool value) : value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : value(Widen(value)) {}
    FormatArg(double value) : value(value) {}
    FormatArg(float value) : value(value) {}
    FormatArg(const char* value) : value(std::string(value)) {}
    FormatArg(std::string value) : value(std::move(value)) {}
    FormatArg(std::string_view value) : value(std::string(value)) {}
    FormatArg(DateTime value) : value(value) {}
    FormatArg(TimeSpan value) : value(value) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value); }
    const Value& Get() const { return value; }

    // The argument as text by a format specifier (ignored by texts, booleans and empty arguments).
    // Throws FormatError for a specifier that does not fit the value.
    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    template <std::integral T>
    static Value Widen(T value) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
            return static_cast<std::int32_t>(value);
        else if constexpr (std::is_signed_v<T> || sizeof(T) <= 4)
            return static_cast<std::int64_t>(value);
        else
            return static_cast<std::uint64_t>(value);
    }

    Value value;
};

}  // namespace bw::engine
