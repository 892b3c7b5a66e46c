/*
 * Finds a consent text by message code and device language, and returns nothing when the table,
 * the code's name or the language is missing.
 */
#include "logic/startup/ConsentTextTable.h"

#include "framework/localization/LocalizationTable.h"

namespace bw {

std::optional<std::string> ConsentTextTable::Find(MessageCode code) const {
    const auto index = static_cast<size_t>(code);
    if (!table || index >= MessageCodeNames.size()) return std::nullopt;
    const auto texts = table->GetAll(MessageCodeNames[index]);
    const auto found = texts.find(device);
    if (found == texts.end()) return std::nullopt;
    return found->second;
}

}  // namespace bw
