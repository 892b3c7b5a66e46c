#include "data/Param.h"

#include "data/ParamExtensions.h"

namespace bw {

std::string Param::ToString() const {
    return ParamExtensions::NameOf(*this) + "=" + ParamExtensions::GetValueFormatted(*this);
}

}  // namespace bw
