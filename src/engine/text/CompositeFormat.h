#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

namespace bw::engine {

// Composite formatting: "{0}: {1}", "{1,5}", "{0,-8:N0}", "{0:00}:{1:mm\\:ss}", with "{{" and "}}"
// for literal braces. A malformed placeholder ("{a", an unclosed "{0", a lone "}") or an index
// beyond the arguments throws FormatError.
class CompositeFormat {
public:
    static std::string FormatWith(const Culture& culture, std::string_view format,
                                  std::span<const FormatArg> args);

    // With the current culture.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return FormatWith(Culture::Current(), format, std::span<const FormatArg>(list, sizeof...(Args)));
    }

    template <typename... Args>
    static std::string FormatInvariant(std::string_view format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return FormatWith(Culture::Invariant(), format, std::span<const FormatArg>(list, sizeof...(Args)));
    }
};

}  // namespace bw::engine
