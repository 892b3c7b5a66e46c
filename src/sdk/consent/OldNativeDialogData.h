#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The consent answers in the format of an older native SDK: three texts. The current flow keeps its
// answers as KorvenitConsentDialogData and reads none of these.
struct OldNativeDialogData {
    std::string showPersonalized;
    std::string isEuUser;
    std::string userAge;

    // The answers of a stored text of that format; none when it is not a bounded JSON object whose fields
    // are texts. Fields it does not hold stay empty.
    static std::optional<OldNativeDialogData> Parse(std::string_view text);
};

}  // namespace bw
