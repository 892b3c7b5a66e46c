/*
 * Builds a param's text from the helpers that accumulated params also use.
 */
#include "data/params/Param.h"

#include "data/params/ParamExtensions.h"

namespace bw {

std::string Param::ToString() const {
    return ParamExtensions::NameOf(*this) + "=" + ParamExtensions::GetValueFormatted(*this);
}

}  // namespace bw
