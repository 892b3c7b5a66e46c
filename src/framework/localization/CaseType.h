#pragma once

namespace bw {

// The letter case a localized text is shown in.
enum class CaseType { Normal = 0, UpperCase = 1, Capitalize = 2, LowerCase = 3, TitleCase = 4 };

}  // namespace bw
