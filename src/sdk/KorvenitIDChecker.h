#pragma once

#include <string>
#include <string_view>

#include "sdk/TokenType.h"

namespace bw {

// The tokens of the SDK id settings by type, as TokenInformation finds them by name.
class KorvenitIDChecker {
public:
    // The type's name as declared (e.g. "Admob_Interstitial_Main").
    static std::string_view NameOf(TokenType type);
    // The token named after the type: its value trimmed, "" when the settings lack it.
    static std::string GetTokenByType(TokenType type);
};

}  // namespace bw
