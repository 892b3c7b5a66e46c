#pragma once

#include <string>

namespace bw::engine {

// Appends "[index]" to a field path. (Written with append: GCC 12 warns falsely on "[" + text at -O3.)
inline std::string& AppendIndex(std::string& path, size_t index) {
    return path.append(1, '[').append(std::to_string(index)).append(1, ']');
}

}  // namespace bw::engine
