#pragma once

#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"

namespace bw {

// Kept only so that data written with it still reads: the running sum of a statistic now lives in
// StatSumController.
class StatSum {
public:
    struct Data : engine::IReflected {
        double Value = 0.0;
        void Fields(engine::FieldVisitor& v) override { v("Value", Value); }
    };
};

}  // namespace bw
