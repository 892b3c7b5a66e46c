/*
 * Strips a cost suffix from the column name, if there is one, and looks up the rest among the
 * params.
 */
#include "data/modules/ModuleByNameResolver.h"

#include <algorithm>
#include <cctype>

namespace bw {

namespace {

bool IsCostSuffix(std::string_view suffix) {
    constexpr std::string_view cost = "cost";
    return std::ranges::equal(
        suffix, cost, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

bool ModuleByNameResolver::TryGet(std::string& paramName, const LocationId*, const ModuleId*, int32_t,
                                  const ParamId*& param, double& multiplier) const {
    // "Gold_Extra_COST" is cut at its last underscore to "Gold_Extra", while "_cost" is looked up
    // whole.
    const size_t separator = paramName.rfind('_');
    if (separator != std::string::npos && separator > 0 &&
        IsCostSuffix(std::string_view(paramName).substr(separator + 1))) {
        // Other columns leave the caller's multiplier as it was.
        multiplier = -1;
        paramName.resize(separator);
    }
    return ParamIds::TryGet(paramName, param);
}

}  // namespace bw
