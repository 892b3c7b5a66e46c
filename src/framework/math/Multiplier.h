#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "framework/math/MathG.h"
#include "framework/math/NumberText.h"

namespace bw {

// A live product of named factors. OnChanged is raised with the new product whenever a Set or an Unset
// changes it.
template <MathGElement T>
class Multiplier final : public IReadOnlyReactive<T> {
    using M = MathG<T>;

public:
    Multiplier() = default;
    Multiplier(const Multiplier&) = delete;
    Multiplier& operator=(const Multiplier&) = delete;

    Event<const T&>& OnChanged() override { return onChanged; }
    const T& Value() const override { return value; }
    std::any UntypedValue() const override { return value; }
    operator T() const { return value; }

    // Stores the factor under id, replacing any factor of that id.
    void Set(const std::string& id, T multiplier) {
        auto found = Find(id);
        if (found != multipliers.end()) {
            found->second = multiplier;
        } else {
            multipliers.emplace_back(id, multiplier);
        }
        Recompute();
    }

    // Removes the factor of that id; an id that is not present changes nothing.
    void Unset(const std::string& id) {
        auto found = Find(id);
        if (found == multipliers.end()) return;
        multipliers.erase(found);
        Recompute();
    }

    // "a~2 * b~3 = 6"; " = 1" without factors.
    std::string ToString() const {
        std::string factors;
        for (const auto& [id, factor] : multipliers) {
            if (!factors.empty()) factors += " * ";
            factors += id + "~" + NumberText(factor);
        }
        return factors + " = " + NumberText(value);
    }

private:
    using Factors = std::vector<std::pair<std::string, T>>;

    typename Factors::iterator Find(const std::string& id) {
        return std::find_if(multipliers.begin(), multipliers.end(),
                            [&id](const auto& entry) { return entry.first == id; });
    }

    // The factors in the order they were first set, multiplied from One.
    void Recompute() {
        T product = M::One;
        for (const auto& entry : multipliers) product = M::Mul(product, entry.second);
        if (product == value) return;
        value = product;
        onChanged.Raise(value);
    }

    Event<const T&> onChanged;
    T value = M::One;
    Factors multipliers;
};

}  // namespace bw
