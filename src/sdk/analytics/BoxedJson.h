#pragma once

#include <nlohmann/json.hpp>

#include "sdk/JsonValue.h"

namespace bw::analytics {

// Boxed analytics values as the device services take them.
// Every value with its own JSON kind.
nlohmann::ordered_json ToJson(const JsonValue& value);
nlohmann::ordered_json ToJson(const JsonObject& object);
// A boolean, an integer or a floating number keeps its type; anything else becomes its text.
nlohmann::ordered_json TypedOrText(const JsonValue& value);
// An integer stays an integer, a floating number a floating one; anything else becomes its text.
nlohmann::ordered_json NumberOrText(const JsonValue& value);

}  // namespace bw::analytics
