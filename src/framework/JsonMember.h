#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace bw {

// Reading remote JSON values whose member names may come in any letter case.
class JsonMember {
public:
    // The member of `object` whose name equals `name` ignoring letter case; none when absent or when
    // `object` is no object.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view name);
    // Whether `text` holds nothing but white space.
    static bool IsBlank(const std::string& text);
};

}  // namespace bw
