#pragma once

#include "core/stats/StatControllerBase.h"

namespace bw {

// Keeps the largest value it is shown.
class StatMaxController : public StatControllerBase {
public:
    void SetMax(double candidate) {
        if (Writable() && candidate > Writable()->Value()) Writable()->SetValue(candidate);
    }
};

}  // namespace bw
