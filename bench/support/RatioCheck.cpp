#include "support/RatioCheck.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace bw::bench {
namespace {

// Keeps the CPU and the reported time per iteration of every benchmark while the console shows the usual
// table. With repetitions (interleaved at random with those of the other benchmarks, so that a change of the
// machine's load falls on both sides of a ratio), the median of the repetitions counts, so one disturbed
// repetition does not decide a bound.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) {
                errors[run.run_name.str()] = run.error_message;
                continue;
            }
            if (run.run_type == Run::RT_Iteration && !medians.count(run.run_name.str())) {
                Keep(run);
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians.insert(run.run_name.str());
                Keep(run);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Keep(const Run& run) {
        times[{run.run_name.str(), TimeBasis::Cpu}] = run.GetAdjustedCPUTime();
        times[{run.run_name.str(), TimeBasis::Wall}] = run.GetAdjustedRealTime();
    }
    std::map<std::pair<std::string, TimeBasis>, double> times;
    std::set<std::string> medians;
    // The benchmarks that could not measure, with why.
    std::map<std::string, std::string> errors;
};

}  // namespace

int RunWithRatioChecks(int argc, char** argv, const std::vector<RatioBound>& bounds) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int failures = 0;
    for (const auto& bound : bounds) {
        // A side that could not measure fails its bound: a check that silently passes would hide it.
        const std::string* error = nullptr;
        for (const auto* name : {&bound.measured, &bound.baseline}) {
            auto found = reporter.errors.find(*name);
            if (found != reporter.errors.end() && !error) error = &found->second;
        }
        if (error) {
            std::printf("ratio %s / %s: FAILED, a side did not measure: %s\n", bound.measured.c_str(),
                        bound.baseline.c_str(), error->c_str());
            ++failures;
            continue;
        }
        auto measured = reporter.times.find({bound.measured, bound.basis});
        auto baseline = reporter.times.find({bound.baseline, bound.basis});
        if (measured == reporter.times.end() || baseline == reporter.times.end()) {
            // A filtered run may leave one out; only a full run checks every bound.
            std::printf("ratio %s / %s: not measured in this run\n", bound.measured.c_str(),
                        bound.baseline.c_str());
            continue;
        }
        const double ratio = measured->second / baseline->second;
        const bool ok = ratio <= bound.maxRatio;
        std::printf("ratio %s / %s = %.2f (at most %.2f): %s\n", bound.measured.c_str(),
                    bound.baseline.c_str(), ratio, bound.maxRatio, ok ? "ok" : "TOO SLOW");
        if (!ok) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace bw::bench
