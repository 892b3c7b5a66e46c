/*
 * Fetches a skin's title and description from the localizer by the keys its id builds, empty
 * without an id.
 */
#include "data/economy/SkinInfo.h"

#include "framework/localization/Localizator.h"

namespace bw {

std::string SkinInfo::GetTitle() const {
    return id ? Localizator::Get(id->ToLocalizationId()) : std::string();
}

std::string SkinInfo::GetDescription() const {
    return id ? Localizator::Get(id->ToLocalizationDescriptionId()) : std::string();
}

}  // namespace bw
