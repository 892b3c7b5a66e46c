/*
 * Compares and hashes identifier names by their ASCII letters and digits alone, folded to lower
 * case. Both operations filter and fold through the same two helpers, so names that compare equal
 * also hash equal, as an unordered map needs.
 */
#include "framework/infos/IdsComparer.h"

namespace bw {
namespace {

bool IsMeaningful(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

const IdsComparer IdsComparer::Instance{};

bool IdsComparer::Equals(std::string_view left, std::string_view right) {
    size_t i = 0;
    size_t j = 0;
    while (true) {
        while (i < left.size() && !IsMeaningful(left[i])) ++i;
        while (j < right.size() && !IsMeaningful(right[j])) ++j;
        // Trailing separators are skipped by now, so "ab_" equals "AB", while "ab" and "abc"
        // differ.
        if (i == left.size() || j == right.size()) return i == left.size() && j == right.size();
        if (Lower(left[i]) != Lower(right[j])) return false;
        ++i;
        ++j;
    }
}

int32_t IdsComparer::GetHashCode(std::string_view id) {
    uint32_t hash = 5381;
    for (const char c : id) {
        if (IsMeaningful(c)) hash = hash * 33u + static_cast<uint32_t>(static_cast<unsigned char>(Lower(c)));
    }
    return static_cast<int32_t>(hash);
}

}  // namespace bw
