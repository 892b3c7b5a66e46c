/*
 * Turns the amount and localization keys of an income message into its title and message texts.
 */
#include "data/units/UnitIncomeMessage.h"

#include <algorithm>
#include <cctype>

#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"

namespace bw {
namespace {

std::string LocalizedUnlessBlank(const std::string& key) {
    // all_of is true for an empty range, so an empty key counts as blank and skips the lookup.
    const bool blank = std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c); });
    return blank ? std::string() : Localizator::Get(key);
}

}  // namespace

std::string UnitIncomeMessage::TitleText() const {
    // Formatting a negative amount writes its own sign; only the other branch adds one, so 0
    // becomes "+0".
    return amount < 0 ? engine::CompositeFormat::Format("{0:F0}", amount)
                      : engine::CompositeFormat::Format("+{0:F0}", amount);
}

std::string UnitIncomeMessage::MessageText() const {
    return Localizator::Get(MessageId());
}

std::string UnitBonusIncomeMessage::MessageText() const {
    return "[" + Prefix() + "] " + Message();
}

std::string UnitBonusIncomeMessage::Prefix() const {
    return LocalizedUnlessBlank(prefixMessageId);
}

std::string UnitBonusIncomeMessage::Message() const {
    return LocalizedUnlessBlank(MessageId());
}

}  // namespace bw
