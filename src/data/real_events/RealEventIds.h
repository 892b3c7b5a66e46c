#pragma once

#include "data/real_events/RealEventId.h"
#include "framework/infos/ScriptableEnum.h"

namespace bw {

// The enumeration of every RealEventId.
class RealEventIds : public ScriptableEnum<RealEventIds, RealEventId> {};

}  // namespace bw
