/*
 * Turns type names into slot kinds, and joins or splits kind and name around a separator. All of
 * it is stateless text work.
 */
#include "foundation/persistence/NameUtility.h"

#include <algorithm>
#include <cctype>

namespace bw {

std::string NameUtility::UnifyType(std::string_view slotTypeName) {
    std::string kind(slotTypeName);
    constexpr std::string_view slot = "Slot";
    for (size_t at = kind.find(slot); at != std::string::npos; at = kind.find(slot, at))
        kind.erase(at, slot.size());
    return kind;
}

bool NameUtility::IsBlank(std::string_view text) {
    // Empty text counts as blank. The unsigned char parameter matters because isspace is undefined
    // for negative values, which UTF-8 bytes are where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string NameUtility::UnifySlot(std::string_view slotTypeName, std::string_view name) {
    return IsBlank(name) ? UnifyType(slotTypeName) : std::string(name);
}

std::string NameUtility::GetFullName(std::string_view slotTypeName, std::string_view slotName,
                                     std::string_view separator) {
    const std::string kind = UnifyType(slotTypeName);
    // A unique slot is keyed by its kind, so "Trade" stays "Trade" instead of becoming
    // "Trade_Trade".
    if (slotName == kind) return kind;
    std::string full = kind;
    full += separator;
    full += slotName;
    return full;
}

bool NameUtility::SeparateFullName(std::string_view fullSlotName, std::string_view separator,
                                   std::string& slotTypeName, std::string& slotName) {
    // An empty separator would match at 0, so it counts as not found. With "_", "Location_a_b"
    // splits into "Location" and "a_b".
    const size_t at = separator.empty() ? std::string_view::npos : fullSlotName.find(separator);
    if (at == std::string_view::npos) {
        slotTypeName = slotName = std::string(fullSlotName);
        return false;
    }
    slotTypeName = std::string(fullSlotName.substr(0, at));
    slotName = std::string(fullSlotName.substr(at + separator.size()));
    return true;
}

}  // namespace bw
