#pragma once

#include <string>
#include <vector>

#include "engine/reflect/FieldVisitor.h"

namespace bw {

// One row of a localization grid: the key and its texts in column order.
struct LocalizationRow {
    std::string Key;
    std::vector<std::string> Values;

    void Fields(engine::FieldVisitor& v) {
        v("Key", Key);
        v("Values", Values);
    }
};

}  // namespace bw
