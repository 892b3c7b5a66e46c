/*
 * Combines additions and multipliers from named sources into one param value. Each kind sits in
 * its own list, sorted by source with one entry per source, so adding again under the same source
 * replaces the earlier part. Add, Multiply and their undoing counterparts lead to Recompute, which
 * rebuilds the result from the lists and raises the change event. SetValue goes the other way and
 * turns a wanted value into a shift of the base.
 */
#include "data/ParamAccumulator.h"

#include <algorithm>

#include "data/ParamExtensions.h"
#include "engine/log/Log.h"
#include "foundation/ValueText.h"
#include "framework/MathG.h"

namespace bw {

namespace {

bool BySource(const ParamAccumulator::Contribution& part, std::string_view source) {
    return part.source < source;
}

}  // namespace

// Gives the first entry not ordered before the source, which may be the end or belong to another
// source, so callers compare the source before using it.
ParamAccumulator::Contributions::iterator ParamAccumulator::Find(Contributions& list,
                                                                 std::string_view source) {
    return std::lower_bound(list.begin(), list.end(), source, BySource);
}

const ParamAccumulator::Contribution* ParamAccumulator::FindConst(const Contributions& list,
                                                                  std::string_view source) {
    auto found = std::lower_bound(list.begin(), list.end(), source, BySource);
    return found != list.end() && found->source == source ? &*found : nullptr;
}

void ParamAccumulator::Set(Contributions& list, std::string_view source, double part) {
    auto found = Find(list, source);
    if (found != list.end() && found->source == source) {
        found->value = part;
    } else {
        // Inserting at the found position keeps the list sorted, which the binary search depends
        // on.
        list.insert(found, Contribution{std::string(source), part});
    }
}

bool ParamAccumulator::Remove(Contributions& list, std::string_view source) {
    auto found = Find(list, source);
    if (found == list.end() || found->source != source) return false;
    list.erase(found);
    return true;
}

void ParamAccumulator::Add(std::string_view source, double additive) {
    Set(additions, source, additive);
    Recompute();
}

void ParamAccumulator::UnAdd(std::string_view source) {
    // Removing an unknown source changes nothing and raises no event.
    if (Remove(additions, source)) Recompute();
}

void ParamAccumulator::Multiply(std::string_view source, double contribution) {
    Set(multipliers, source, contribution);
    Recompute();
}

void ParamAccumulator::UnMultiply(std::string_view source) {
    if (Remove(multipliers, source)) Recompute();
}

bool ParamAccumulator::TryGetAddition(std::string_view source, double& addition) const {
    const Contribution* found = FindConst(additions, source);
    // The caller's variable stays untouched when the source has no addition.
    if (found) addition = found->value;
    return found != nullptr;
}

// Returns 0 both for a missing source and for a stored 0; TryGetAddition tells them apart.
double ParamAccumulator::GetAddition(std::string_view source) const {
    const Contribution* found = FindConst(additions, source);
    return found ? found->value : 0;
}

bool ParamAccumulator::TryGetMultiplier(std::string_view source, double& contribution) const {
    const Contribution* found = FindConst(multipliers, source);
    if (found) contribution = found->value;
    return found != nullptr;
}

// Judges the total, not the list: contributions of 0.5 and -0.5 cancel out, and the answer is
// false.
bool ParamAccumulator::HasMultiplier() const {
    return !MathG<double>::Eq(multiplier, 1.0);
}

const ParamDescriptor& ParamAccumulator::Descriptor() const {
    // Built on first use and then reused, so the returned reference does not point to a temporary.
    if (!descriptor) descriptor = ParamDescriptor(info ? info->Id() : nullptr);
    return *descriptor;
}

void ParamAccumulator::Recompute() {
    if (multipliers.empty()) {
        multiplier = 1;
        sum = 0;
        for (const Contribution& part : additions) sum += part.value;
        value = sum;
    } else {
        double positive = 0;
        double negative = 0;
        for (const Contribution& part : additions) (part.value > 0 ? positive : negative) += part.value;
        sum = negative + positive;
        multiplier = 1;
        // Contributions add up on top of 1 and do not multiply each other: two of 0.5 give 2, not
        // 2.25.
        for (const Contribution& part : multipliers) multiplier += part.value;
        // The charge picks which sign of additions is scaled. With additions 10 and -4 and a
        // multiplier of 1.5, Positive gives -4 + 15 = 11, Negative gives 10 - 6 = 4, and Neutral
        // gives 6 * 1.5 = 9.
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
    // Raised on each recompute, even when the value comes out the same.
    onChanged.Raise(value);
}

void ParamAccumulator::SetValue(const double& wanted) {
    // Read before the base moves: a listener may write again.
    const double difference = wanted - value;
    if (MathG<double>::Eq(multiplier, 1.0)) {
        SetBase(Base() + difference);
    } else if (MathG<double>::Eq(multiplier, 0.0)) {
        // With a multiplier of 0 there is nothing to divide by, so the base stays as it is and the
        // log names the contributions involved.
        std::string parts;
        for (const Contribution& part : multipliers) {
            if (!parts.empty()) parts += "*";
            parts += "[" + part.source + ", " + ValueText(part.value) + "]";
        }
        const std::string name = info && info->Id() ? info->Id()->Name() : "NoId";
        engine::Log::Error("Trying to change '" + name + "' multiplied by 0=" + parts);
    } else {
        // The base is scaled afterwards, so it moves by less than the value when the multiplier is
        // above 1: going from 20 to 30 at a multiplier of 2 shifts it by 5.
        SetBase(Base() + difference / multiplier);
    }
}

std::string ParamAccumulator::ToString() const {
    return ParamExtensions::NameOf(*this) + "=" + ParamExtensions::GetValueFormatted(*this) + "=(" +
           ValueText(Base()) + "<=" + ValueText(sum) + ")*" + ValueText(multiplier);
}

}  // namespace bw
