/*
 * Looks the title up by its localization id at each call.
 */
#include "data/profiles/RecoveryMessage.h"

#include "framework/localization/Localizator.h"

namespace bw {

std::string RecoveryMessage::TitleText() const {
    return Localizator::Get(localizationId);
}

}  // namespace bw
