#pragma once

#include <string>
#include <vector>

namespace bw::bench {

// A speed target: the benchmark `measured` may take at most `maxRatio` times the CPU time of `baseline`,
// both measured in the same run.
struct RatioBound {
    std::string measured;
    std::string baseline;
    double maxRatio;
};

// Runs the registered benchmarks, prints every ratio and returns non-zero when one misses its bound.
int RunWithRatioChecks(int argc, char** argv, const std::vector<RatioBound>& bounds);

}  // namespace bw::bench
