/*
 * Finds JSON object members by a linear scan that ignores letter case, and tests strings for being
 * blank.
 */
#include "framework/JsonMember.h"

#include <algorithm>
#include <cctype>

namespace bw {

const nlohmann::json* JsonMember::Find(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            // The pointer leads into the caller's object and is good only while that member
            // exists. If two keys differ only in case, the first in iteration order wins.
            return &*it;
        }
    }
    return nullptr;
}

bool JsonMember::IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace bw
