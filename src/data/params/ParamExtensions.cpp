/*
 * Gives the value text and the name of a live param through its record, with a fallback for a
 * param that has none or whose record has no id.
 */
#include "data/params/ParamExtensions.h"

namespace bw {

std::string ParamExtensions::GetValueFormatted(const IParam& param) {
    const ParamInfo* info = param.Info();
    if (info == nullptr) return ParamInfo::UniversalFormat(param.Value());
    return info->FormatValue(param.Value(), false);
}

std::string ParamExtensions::NameOf(const IParam& param) {
    const ParamInfo* info = param.Info();
    return info && info->Id() ? info->Id()->ToLocalizationId() : "NoId";
}

}  // namespace bw
