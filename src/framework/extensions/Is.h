#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bw {

// The twins of To that report success: true with the value, or false (the value is then left as it
// was). Numbers follow To's rule.
class Is {
public:
    static bool Double(std::string_view text, double& value);
    static bool Float(std::string_view text, float& value);
    static bool Int(std::string_view text, std::int32_t& value);

    // True when the text names a value of T ignoring letter case, or is the decimal number of one, with
    // white space around allowed. T's names come from `EnumNames(T{})`, found next to T: the names of the
    // values 0, 1, 2, … in order. On failure the value becomes T{}.
    template <class T>
    static bool Enum(std::string_view text, T& value) {
        const std::optional<int> index = EnumIndex(text, EnumNames(T{}));
        value = index ? static_cast<T>(*index) : T{};
        return index.has_value();
    }

    // The position of the name among `names` (ignoring letter case), or of a decimal number below their
    // count; nothing otherwise.
    static std::optional<int> EnumIndex(std::string_view text, std::span<const std::string_view> names);
};

}  // namespace bw
