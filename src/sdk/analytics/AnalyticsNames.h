#pragma once

#include "sdk/Networks.h"

namespace bw {

// The enumeration name of an analytics service, as the log lines give it.
const char* NameOf(AnalyticsNetwork network);

}  // namespace bw
