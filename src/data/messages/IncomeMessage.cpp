/*
 * Builds the title from the amount's sign and the text from the localized message key.
 */
#include "data/messages/IncomeMessage.h"

#include "engine/text/CompositeFormat.h"
#include "framework/localization/Localizator.h"

namespace bw {

std::string IncomeMessage::TitleText() const {
    // A negative number brings its own minus sign; only the plus is written out.
    return amount < 0 ? engine::CompositeFormat::Format("{0:F0}", amount)
                      : engine::CompositeFormat::Format("+{0:F1}", amount);
}

std::string IncomeMessage::MessageText() const {
    return Localizator::Get(MessageId());
}

}  // namespace bw
