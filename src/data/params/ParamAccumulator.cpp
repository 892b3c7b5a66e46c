/*
 * Computes a number from two lists of contributions, additions and multipliers, each kept sorted
 * by source id so that a binary search finds a part. A change rewrites, inserts or erases one
 * entry, sums that list again, then has Recompute combine the stored sums and raise the event.
 * Writing the value directly works backwards: the wanted difference is turned into a new base
 * addition, which takes the same path.
 */
#include "data/params/ParamAccumulator.h"

#include <cstddef>

#include "data/params/ParamExtensions.h"
#include "engine/log/Log.h"
#include "foundation/ValueText.h"
#include "framework/math/MathG.h"

namespace bw {

// Needs the list sorted by id without duplicates, which Set keeps by inserting at the returned
// index. Looking for "b" among "a", "c": "c" is greater, so count drops to 1; "a" is less, so
// first becomes 1, and {1, false} puts "b" between them.
ParamAccumulator::Position ParamAccumulator::Locate(const Contributions& list, std::string_view source) {
    // A binary search that compares the ids once per step (a three-way comparison) and stops at the id
    // itself: updating a source's part, the common change, costs one comparison in a short list.
    size_t first = 0;
    size_t count = list.size();
    while (count > 0) {
        const size_t half = count / 2;
        const size_t middle = first + half;
        const int order = std::string_view(list[middle].source).compare(source);
        if (order == 0) return {middle, true};
        if (order < 0) {
            first = middle + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return {first, false};
}

// The pointer goes into the vector, so it holds only until the next insertion or removal.
const ParamAccumulator::Contribution* ParamAccumulator::FindConst(const Contributions& list,
                                                                  std::string_view source) {
    const Position position = Locate(list, source);
    return position.found ? &list[position.index] : nullptr;
}

void ParamAccumulator::Set(Contributions& list, std::string_view source, double part) {
    const Position position = Locate(list, source);
    if (position.found) {
        list[position.index].value = part;
    } else {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(position.index),
                    Contribution{std::string(source), part});
    }
}

bool ParamAccumulator::Remove(Contributions& list, std::string_view source) {
    const Position position = Locate(list, source);
    if (!position.found) return false;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(position.index));
    return true;
}

void ParamAccumulator::Add(std::string_view source, double additive) {
    Set(additions, source, additive);
    SumAdditions();
    Recompute();
}

void ParamAccumulator::UnAdd(std::string_view source) {
    // Withdrawing an unknown source ends here, without recomputation or event.
    if (!Remove(additions, source)) return;
    SumAdditions();
    Recompute();
}

void ParamAccumulator::Multiply(std::string_view source, double contribution) {
    Set(multipliers, source, contribution);
    SumMultipliers();
    Recompute();
}

void ParamAccumulator::UnMultiply(std::string_view source) {
    if (!Remove(multipliers, source)) return;
    SumMultipliers();
    Recompute();
}

bool ParamAccumulator::TryGetAddition(std::string_view source, double& addition) const {
    const Contribution* found = FindConst(additions, source);
    // The output keeps its earlier content when the source has no addition.
    if (found) addition = found->value;
    return found != nullptr;
}

double ParamAccumulator::GetAddition(std::string_view source) const {
    const Contribution* found = FindConst(additions, source);
    return found ? found->value : 0;
}

bool ParamAccumulator::TryGetMultiplier(std::string_view source, double& contribution) const {
    const Contribution* found = FindConst(multipliers, source);
    if (found) contribution = found->value;
    return found != nullptr;
}

bool ParamAccumulator::HasMultiplier() const {
    return !MathG<double>::Eq(multiplier, 1.0);
}

const ParamDescriptor& ParamAccumulator::Descriptor() const {
    if (!descriptor) descriptor = ParamDescriptor(info ? info->Id() : nullptr);
    return *descriptor;
}

void ParamAccumulator::SumAdditions() {
    // Summing from zero leaves no rounding residue of withdrawn parts, as subtracting them could.
    plainSum = 0;
    positive = 0;
    negative = 0;
    for (const Contribution& part : additions) {
        plainSum += part.value;
        (part.value > 0 ? positive : negative) += part.value;
    }
}

void ParamAccumulator::SumMultipliers() {
    multiplier = 1;
    // Parts add up rather than compound: 0.5 and 0.25 give 1.75.
    for (const Contribution& part : multipliers) multiplier += part.value;
}

void ParamAccumulator::Recompute() {
    if (multipliers.empty()) {
        sum = plainSum;
        value = sum;
    } else {
        sum = negative + positive;
        // The charge picks which side is scaled. With additions 10 and -4 and multiplier 1.5,
        // Negative gives 10 - 6 = 4, Positive gives -4 + 15 = 11, and Neutral gives 6 * 1.5 = 9.
        switch (info ? info->Charge() : ParamCharge::Neutral) {
            case ParamCharge::Negative:
                value = positive + negative * multiplier;
                break;
            case ParamCharge::Positive:
                value = negative + positive * multiplier;
                break;
            case ParamCharge::Neutral:
                value = sum * multiplier;
                break;
        }
    }
    // Comes last, so listeners find the sums and the value already updated.
    onChanged.Raise(value);
}

void ParamAccumulator::SetValue(const double& wanted) {
    // Read before the base moves: a listener may write again.
    const double difference = wanted - value;
    if (MathG<double>::Eq(multiplier, 1.0)) {
        SetBase(Base() + difference);
    } else if (MathG<double>::Eq(multiplier, 0.0)) {
        std::string parts;
        for (const Contribution& part : multipliers) {
            if (!parts.empty()) parts += "*";
            parts += "[" + part.source + ", " + ValueText(part.value) + "]";
        }
        const std::string name = info && info->Id() ? info->Id()->Name() : "NoId";
        engine::Log::Error("Trying to change '" + name + "' multiplied by 0=" + parts);
    } else {
        // A base change is scaled on its way to the value, hence the division: for a neutral param
        // with base 10 and multiplier 2, wanting 30 instead of 20 raises the base by 5.
        SetBase(Base() + difference / multiplier);
    }
}

std::string ParamAccumulator::ToString() const {
    return ParamExtensions::NameOf(*this) + "=" + ParamExtensions::GetValueFormatted(*this) + "=(" +
           ValueText(Base()) + "<=" + ValueText(sum) + ")*" + ValueText(multiplier);
}

}  // namespace bw
