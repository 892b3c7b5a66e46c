#pragma once

#include <string>
#include <vector>

namespace bw {

// One row of a localization grid: the key and its texts in column order.
struct LocalizationRow {
    std::string Key;
    std::vector<std::string> Values;
};

}  // namespace bw
