#pragma once

#include <concepts>

namespace bw {

// An outcome that carries its own probability.
class IProbable {
public:
    virtual ~IProbable() = default;
    virtual float Probability() const = 0;
};

// Outcomes are objects held through pointers (matched by identity) or value records (matched field by
// field with ==).
template <class TOutcome>
concept ObjectOutcome = requires(const TOutcome& outcome) {
    outcome.operator->();
}
|| std::is_pointer_v<TOutcome>;

}  // namespace bw
