#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bw {

// Reading remote JSON values whose member names may come in any letter case. The typed readers give the
// fallback for a member that is absent or null, and throw std::invalid_argument naming the member for one
// of another kind, so that a caller can drop the whole record and keep what it had.
class JsonMember {
public:
    // The member of `object` whose name equals `name` ignoring letter case; none when absent or when
    // `object` is no object.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view name);
    // Whether `text` holds nothing but white space.
    static bool IsBlank(const std::string& text);

    static double Double(const nlohmann::json& object, std::string_view name, double fallback);
    // A number kept at single precision, as the records that hold it do.
    static float Float(const nlohmann::json& object, std::string_view name, float fallback);
    // A whole number within the 32-bit range.
    static int32_t Int32(const nlohmann::json& object, std::string_view name, int32_t fallback);
    static bool Bool(const nlohmann::json& object, std::string_view name, bool fallback);
    static std::string Text(const nlohmann::json& object, std::string_view name);
    // The member when it is an array; none when absent or null.
    static const nlohmann::json* Array(const nlohmann::json& object, std::string_view name);
    // The member when it is an object; none when absent or null.
    static const nlohmann::json* Object(const nlohmann::json& object, std::string_view name);
};

}  // namespace bw
