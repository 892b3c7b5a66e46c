/*
 * Keeps an object's members in a vector for their order, with a map from each key to its position
 * for lookup. Both must change together; positions stay valid because members are only appended or
 * overwritten in place.
 */
#include "sdk/JsonValue.h"

namespace bw {

JsonObject::JsonObject(std::initializer_list<Member> list) {
    for (const auto& [key, value] : list) Set(key, value);
}

void JsonObject::Set(std::string key, JsonValue value) {
    if (auto found = index.find(key); found != index.end()) {
        members[found->second].second = std::move(value);
        return;
    }
    // Must come before the append: size() is still the new member's position, and the key is
    // copied here before the next line moves it away.
    index.emplace(key, members.size());
    members.emplace_back(std::move(key), std::move(value));
}

bool JsonObject::Add(std::string key, JsonValue value) {
    if (index.contains(key)) return false;
    Set(std::move(key), std::move(value));
    return true;
}

// The pointer leads into the vector, so a later Set or Add of a new key can invalidate it.
const JsonValue* JsonObject::Find(std::string_view key) const {
    auto found = index.find(std::string(key));
    return found == index.end() ? nullptr : &members[found->second].second;
}

bool operator==(const JsonObject& a, const JsonObject& b) {
    // Order counts: the same members set in another order compare unequal.
    return a.members == b.members;
}

}  // namespace bw
