/*
 * Adds to the running statistic through MathG, and ignores additions made before SetCurrent
 * supplies one.
 */
#include "core/stats/StatSumController.h"

#include "framework/math/MathG.h"

namespace bw {

void StatSumController::Add(double addition) {
    if (Writable()) Writable()->SetValue(MathG<double>::Add(Writable()->Value(), addition));
}

}  // namespace bw
