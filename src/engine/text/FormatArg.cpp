/*
 * Turns a stored argument into text by visiting the variant and picking a branch at compile time
 * from the held type; numbers go on to NumberFormatter, date-times and time spans to their own
 * ToString.
 */
#include "engine/text/FormatArg.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"

namespace bw::engine {

std::string FormatArg::ToString(std::string_view format, const Culture& culture) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
                // An empty specifier leaves the culture out of the call.
                return format.empty() ? v.ToString() : v.ToString(format, culture);
            } else {
                return NumberFormatter::Format(v, format, culture);
            }
        },
        value);
}

}  // namespace bw::engine
