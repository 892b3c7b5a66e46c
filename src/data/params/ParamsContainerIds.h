#pragma once

#include "data/params/ParamsContainerId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every ParamsContainerId.
class ParamsContainerIds : public ScriptableEnum<ParamsContainerIds, ParamsContainerId> {};

}  // namespace bw
