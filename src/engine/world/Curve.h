#pragma once

#include <vector>

#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// A value over time: keys with their slopes on either side, joined by cubic Hermite segments and held
// beyond the first and the last key. No keys: 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        void Fields(FieldVisitor& v);
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    // A straight line from (0, from) to (1, to).
    static Curve Linear(float from, float to);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

    void Fields(FieldVisitor& v);

private:
    void SortKeys();

    std::vector<Key> keys;
};

}  // namespace bw::engine
