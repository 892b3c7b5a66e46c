#pragma once

namespace bw {

// What a linked param does for the param that links it: bounds its value, or produces it per game hour.
enum class LinkedParamPurpose { Capacity = 0, Generator = 1 };

}  // namespace bw
