/*
 * Selects the branch by which StatInfo::Format turns a number into text.
 */
#pragma once

#include <cstdint>

namespace bw {

enum class StatFormat : int32_t {
    Precision = 0,
    PostfixNotation = 1,
    Boolean = 2,
};

}  // namespace bw
