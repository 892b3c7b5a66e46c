#pragma once

#include <string>
#include <vector>

namespace bw::bench {

// Which time of a benchmark a bound compares: the CPU time of the benchmark's thread, or its wall time
// (for a benchmark with manual time, the wall time of the part it measures itself, waits included).
enum class TimeBasis { Cpu, Wall };

// A speed target: the benchmark `measured` may take at most `maxRatio` times the time of `baseline`, both
// measured in the same run.
struct RatioBound {
    std::string measured;
    std::string baseline;
    double maxRatio;
    TimeBasis basis = TimeBasis::Cpu;
};

// Runs the registered benchmarks, prints every ratio and returns non-zero when one misses its bound.
int RunWithRatioChecks(int argc, char** argv, const std::vector<RatioBound>& bounds);

}  // namespace bw::bench
