/*
 * Looks up members of a JSON object without regard to letter case and converts them to plain
 * values. The typed readers share one path: the lookup treats a null member as absent, absence
 * yields the fallback or an empty result, and a value of another kind throws with the member's
 * name. Nothing is converted between kinds, so the text "5" is no number.
 */
#include "framework/infos/JsonMember.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

namespace bw {
namespace {

using Json = nlohmann::json;

[[noreturn]] void WrongKind(std::string_view name, std::string_view kind) {
    throw std::invalid_argument("\"" + std::string(name) + "\" is not " + std::string(kind));
}

// The member, or none when it is absent or null.
const Json* Present(const Json& object, std::string_view name) {
    const Json* member = JsonMember::Find(object, name);
    return member && !member->is_null() ? member : nullptr;
}

}  // namespace

const Json* JsonMember::Find(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    // The first match wins. The library's default object keeps its keys sorted, so of "Price" and
    // "price" the former is taken, capitals sorting first.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                // The cast matters because tolower is undefined for negative values, which a plain
                // char may hold for bytes beyond ASCII.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            // Points into the caller's document, so the result lasts only as long as that value
            // stays alive and unchanged.
            return &*it;
        }
    }
    return nullptr;
}

// Empty text counts as blank too, since the search then finds nothing.
bool JsonMember::IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

double JsonMember::Double(const Json& object, std::string_view name, double fallback) {
    const Json* member = Present(object, name);
    if (!member) return fallback;
    if (!member->is_number()) WrongKind(name, "a number");
    return member->get<double>();
}

float JsonMember::Float(const Json& object, std::string_view name, float fallback) {
    const Json* member = Present(object, name);
    if (!member) return fallback;
    if (!member->is_number()) WrongKind(name, "a number");
    return member->get<float>();
}

int32_t JsonMember::Int32(const Json& object, std::string_view name, int32_t fallback) {
    const Json* member = Present(object, name);
    if (!member) return fallback;
    // Unsigned values are checked before any signed conversion: 18446744073709551615 read as
    // int64_t would become -1 and pass the range check below.
    if (member->is_number_unsigned()) {
        if (member->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            WrongKind(name, "a 32-bit integer");
        }
        return static_cast<int32_t>(member->get<uint64_t>());
    }
    // A number stored as floating point is refused even when whole, so 5.0 throws where 5 is read.
    if (!member->is_number_integer()) WrongKind(name, "a 32-bit integer");
    const int64_t value = member->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        WrongKind(name, "a 32-bit integer");
    }
    return static_cast<int32_t>(value);
}

bool JsonMember::Bool(const Json& object, std::string_view name, bool fallback) {
    const Json* member = Present(object, name);
    if (!member) return fallback;
    if (!member->is_boolean()) WrongKind(name, "a bool");
    return member->get<bool>();
}

std::string JsonMember::Text(const Json& object, std::string_view name) {
    const Json* member = Present(object, name);
    // Absent, null and stored empty text all read as empty, so a caller can't tell them apart
    // here.
    if (!member) return {};
    if (!member->is_string()) WrongKind(name, "a text");
    return member->get<std::string>();
}

const Json* JsonMember::Array(const Json& object, std::string_view name) {
    const Json* member = Present(object, name);
    if (member && !member->is_array()) WrongKind(name, "a list");
    return member;
}

const Json* JsonMember::Object(const Json& object, std::string_view name) {
    const Json* member = Present(object, name);
    if (member && !member->is_object()) WrongKind(name, "an object");
    return member;
}

}  // namespace bw
