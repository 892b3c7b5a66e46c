#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class RelationOperator : int32_t {
    Equal = 0,
    NotEqual = 1,
    LessOrEqual = 2,
    Less = 3,
    GreaterOrEqual = 4,
    Greater = 5,
};

class RelationOperatorExtensions {
public:
    // The operator's mathematical sign as UTF-8 text ("=", "≠", "≤", "<", "≥", ">"); "?" for a value
    // outside the enumeration.
    static std::string_view ToChar(RelationOperator op);
};

}  // namespace bw
