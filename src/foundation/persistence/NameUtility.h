#pragma once

#include <string>
#include <string_view>

namespace bw {

// How slot kinds and slot files are named: the kind of `TradeSlot` is "Trade"; a named slot's file is its
// kind, a separator and its name ("Location_hospital").
class NameUtility {
public:
    // The kind name: the type name with every "Slot" removed.
    static std::string UnifyType(std::string_view slotTypeName);
    // The key of a slot in the saved state: the kind name when `name` is empty or blank, else `name`.
    static std::string UnifySlot(std::string_view slotTypeName, std::string_view name);
    // `slotName` when it equals the kind name, else kind name, separator and `slotName`.
    static std::string GetFullName(std::string_view slotTypeName, std::string_view slotName,
                                   std::string_view separator);
    // Splits at the first separator; without one both parts are the whole text and the result is false.
    static bool SeparateFullName(std::string_view fullSlotName, std::string_view separator,
                                 std::string& slotTypeName, std::string& slotName);
    static bool IsBlank(std::string_view text);
};

}  // namespace bw
