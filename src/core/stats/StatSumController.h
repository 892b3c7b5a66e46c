#pragma once

#include "core/stats/StatControllerBase.h"

namespace bw {

// Adds up what it is given.
class StatSumController : public StatControllerBase {
public:
    void Add(double addition);
};

}  // namespace bw
