/*
 * Evaluates a curve by finding the first key at or after the time and joining it to the key before
 * it. That search needs the keys in time order, so both the constructor and loading sort them.
 */
#include "engine/world/Curve.h"

#include <algorithm>

namespace bw::engine {

void Curve::Key::Fields(FieldVisitor& v) {
    v("Time", time);
    v("Value", value);
    v("InTangent", inTangent);
    v("OutTangent", outTangent);
}

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    SortKeys();
}

Curve Curve::Linear(float from, float to) {
    return Curve({{0, from, to - from, to - from}, {1, to, to - from, to - from}});
}

// A stable sort keeps the order of keys at the same time. Two such keys make a step: Evaluate
// gives the first one's value at that time and starts from the second just after it.
void Curve::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (time > b.time) continue;
        const Key& a = keys[i - 1];
        const float span = b.time - a.time;
        if (span <= 0) return b.value;
        const float t = (time - a.time) / span;
        const float t2 = t * t;
        const float t3 = t2 * t;
        // The tangents are slopes per unit of time while t runs from 0 to 1, hence the factor
        // span. Linear(0, 10) at 0.5 gives 0 + 1.25 + 5 - 1.25 = 5.
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
               (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
    }
    return keys.back().value;
}

void Curve::Fields(FieldVisitor& v) {
    v("Keys", keys);
    if (v.IsLoading()) SortKeys();
}

}  // namespace bw::engine
