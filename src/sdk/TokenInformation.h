#pragma once

#include <string>
#include <string_view>

#include "sdk/JsonValue.h"

namespace bw {

// The tokens of the SDK id settings by name: looked up lower-cased in the params of the first entry for
// "google_play" (the ids of this build, whatever platform it runs on), then in the shared params.
class TokenInformation {
public:
    // Parses the settings' JSON text; an empty or unreadable text is logged and yields no tokens.
    explicit TokenInformation(std::string_view jsonText);

    // The token's value as text, trimmed; "" when it is missing.
    std::string Find(std::string_view name) const;

    // The token from the id settings of the current run (loaded once per run).
    static std::string GetTokenByName(std::string_view name);

private:
    JsonObject platformParams;
    JsonObject sharedParams;
};

}  // namespace bw
