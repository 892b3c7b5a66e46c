/*
 * Joins the location's name and the research's localization id with an underscore and lower-cases
 * the result; a null id adds no text, but the underscore stays.
 */
#include "data/research/ModuleResearchInfo.h"

#include <algorithm>
#include <cctype>

namespace bw {

std::string ModuleResearchInfo::LocalizationId() const {
    std::string id = (locationId ? locationId->Name() : std::string()) + "_" +
                     (researchId ? researchId->ToLocalizationId() : std::string());
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

}  // namespace bw
