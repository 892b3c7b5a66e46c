#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace bw {

class JsonValue;

// A JSON object that keeps its members in the order they were first set; setting a key again replaces
// its value in place.
class JsonObject {
public:
    using Member = std::pair<std::string, JsonValue>;

    JsonObject() = default;
    JsonObject(std::initializer_list<Member> members);

    void Set(std::string key, JsonValue value);
    // Adds a key that must be new; false (and nothing changed) when the key is there already.
    bool Add(std::string key, JsonValue value);
    const JsonValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t Size() const { return members.size(); }
    bool Empty() const { return members.empty(); }

    std::vector<Member>::const_iterator begin() const { return members.begin(); }
    std::vector<Member>::const_iterator end() const { return members.end(); }

    friend bool operator==(const JsonObject& a, const JsonObject& b);

private:
    std::vector<Member> members;
    std::unordered_map<std::string, size_t> index;
};

using JsonList = std::vector<JsonValue>;

// One value read from or written as JSON text, and the boxed value of analytics properties: none, a
// boolean, a signed or unsigned integer, a single or double precision number, a text, a list or an object.
class JsonValue {
public:
    using Storage = std::variant<std::nullptr_t, bool, int64_t, uint64_t, float, double, std::string,
                                 JsonList, JsonObject>;

    JsonValue() : value(nullptr) {}
    JsonValue(std::nullptr_t) : value(nullptr) {}  // NOLINT: implicit, as every boxed value
    JsonValue(bool v) : value(v) {}                // NOLINT
    // A single character is a one-character text.
    JsonValue(char v) : value(std::string(1, v)) {}  // NOLINT
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        JsonValue(T v) {  // NOLINT
        if constexpr (std::is_signed_v<T>) {
            value = static_cast<int64_t>(v);
        } else {
            value = static_cast<uint64_t>(v);
        }
    }
    JsonValue(float v) : value(v) {}                          // NOLINT
    JsonValue(double v) : value(v) {}                         // NOLINT
    JsonValue(const char* v) : value(std::string(v)) {}       // NOLINT
    JsonValue(std::string v) : value(std::move(v)) {}         // NOLINT
    JsonValue(std::string_view v) : value(std::string(v)) {}  // NOLINT
    JsonValue(JsonList v) : value(std::move(v)) {}            // NOLINT
    JsonValue(JsonObject v) : value(std::move(v)) {}          // NOLINT

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    // The held value of type T, or nullptr when it holds another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    const Storage& Get() const { return value; }

    friend bool operator==(const JsonValue& a, const JsonValue& b) { return a.value == b.value; }

private:
    Storage value;
};

}  // namespace bw
