#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace bw::test {

// How many mutated inputs a mutation test feeds: `suiteRuns` in the suite, or BW_MUTATION_RUNS when it is
// set, for a longer run ("BW_MUTATION_RUNS=200000 bw_tests --gtest_filter='*Mutation*'"). BW_MUTATION_SEED
// starts the sequence elsewhere.
inline int MutationRuns(int suiteRuns) {
    const char* runs = std::getenv("BW_MUTATION_RUNS");
    return runs && *runs ? std::atoi(runs) : suiteRuns;
}
inline uint64_t MutationSeed() {
    const char* seed = std::getenv("BW_MUTATION_SEED");
    return seed && *seed ? std::strtoull(seed, nullptr, 10) : 20261230;
}

// Seeded mutations of a valid input, as a damaged disk, a hostile user or a broken server makes them: bits
// flipped, bytes replaced, inserted, removed or repeated, the input cut short, and numbers where they fit
// least. The same seed gives the same inputs, so a failure names the input that shows it.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    std::string Mutate(std::string_view input) {
        std::string out(input);
        const int count = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < count; ++i) MutateOnce(out);
        return out;
    }

    // A number text that readers of numbers find hardest.
    std::string_view HostileNumber() {
        static constexpr std::string_view numbers[] = {"NaN",
                                                       "-NaN",
                                                       "Infinity",
                                                       "-Infinity",
                                                       "1e308",
                                                       "-1e308",
                                                       "1e-320",
                                                       "-1",
                                                       "0",
                                                       "-0",
                                                       "123456789012345678901234567890",
                                                       "9223372036854775808",
                                                       "2147483648",
                                                       "-2147483649",
                                                       "4e38",
                                                       "1.7976931348623157e308",
                                                       "0x10",
                                                       "1,5",
                                                       "",
                                                       "-",
                                                       "."};
        return numbers[Below(std::size(numbers))];
    }

    size_t Below(size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random);
    }

private:
    void MutateOnce(std::string& out) {
        const size_t at = Below(out.size() + 1);
        switch (Below(8)) {
            case 0:
                if (!out.empty()) out[at % out.size()] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:
                if (!out.empty()) out[at % out.size()] = static_cast<char>(Below(256));
                break;
            case 2:
                out.insert(at, 1, static_cast<char>(Below(256)));
                break;
            case 3:
                if (!out.empty()) out.erase(at % out.size(), 1 + Below(8));
                break;
            case 4: {
                if (out.empty()) break;
                const size_t from = at % out.size();
                out.insert(Below(out.size() + 1), out.substr(from, 1 + Below(16)));
                break;
            }
            case 5:
                out.resize(at);
                break;
            default: {
                // A number in place of the digits at the position, or at the position.
                size_t begin = at;
                while (begin > 0 && IsNumberChar(out[begin - 1])) --begin;
                size_t end = at;
                while (end < out.size() && IsNumberChar(out[end])) ++end;
                out.replace(begin, end - begin, HostileNumber());
                break;
            }
        }
    }
    static bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e'; }

    std::mt19937_64 random;
};

}  // namespace bw::test
