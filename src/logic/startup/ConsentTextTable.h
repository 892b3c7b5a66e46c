#pragma once

#include <optional>
#include <string>

#include "framework/localization/SystemLanguage.h"
#include "sdk/consent/MessageCode.h"

namespace bw {

class LocalizationTable;

// The SDK consent dialog's texts from the localization table "consent" (one row per message code,
// named as the code), in the device's language rather than the game's: the dialog speaks the device's
// language before the player has chosen one.
class ConsentTextTable final : public IConsentTexts {
public:
    static constexpr const char* TableName = "consent";

    ConsentTextTable(const LocalizationTable* table, SystemLanguage device) : table(table), device(device) {}

    std::optional<std::string> Find(MessageCode code) const override;

private:
    const LocalizationTable* table;
    SystemLanguage device;
};

}  // namespace bw
