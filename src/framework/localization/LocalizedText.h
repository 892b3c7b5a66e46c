#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FormatArg.h"
#include "framework/localization/CaseType.h"

namespace bw {

// What a localized text shows for a key, its format arguments and a letter case: the key's text in the
// general table (a key without one is read as a phrase whose "{key}" references are filled in), "Undefined"
// for a blank one, the letter case applied, then the arguments filled in by composite formatting ({0},
// {1:N0}, "{{" for a brace) when there are any. A format that fails is filled again with the arguments
// resized to exactly 10 (missing ones print as nothing); when that fails too, the unfilled text is shown
// and the first error logged with `context`.
class LocalizedText {
public:
    static constexpr size_t RetryArgumentCount = 10;

    // May resize `arguments` (the caller's own list keeps the new size).
    static std::string Compose(std::string_view id, std::vector<engine::FormatArg>& arguments,
                               CaseType letters, std::string_view context);
};

}  // namespace bw
