#pragma once

#include <string>

#include "data/params/IParam.h"

namespace bw {

class ParamExtensions {
public:
    // The value as its record formats it; without record its general number text.
    static std::string GetValueFormatted(const IParam& param);
    // The param's localization id, or "NoId" without record (the start of the params' text forms).
    static std::string NameOf(const IParam& param);
};

}  // namespace bw
