#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bw {

// Equality of identifier names that ignores letter case and every character other than the ASCII letters
// and digits: Fire_Alarm, fire alarm and FIREALARM are one name. Usable as the hash and the equality of
// an unordered map.
class IdsComparer {
public:
    static const IdsComparer Instance;

    static bool Equals(std::string_view left, std::string_view right);
    // 5381, then hash * 33 + each meaningful character lower-cased, in wrapping 32-bit arithmetic.
    static int32_t GetHashCode(std::string_view id);

    bool operator()(std::string_view left, std::string_view right) const { return Equals(left, right); }
    size_t operator()(std::string_view id) const { return static_cast<uint32_t>(GetHashCode(id)); }
};

}  // namespace bw
