#pragma once

#include <vector>

#include "engine/reflect/FieldVisitor.h"
#include "engine/render/Color.h"

namespace bw::engine {

// A colour over a position from 0 to 1: colour keys and alpha keys, each blended linearly between its
// neighbours and held beyond the first and the last. No keys: white, opaque.
class Gradient {
public:
    struct ColorKey {
        float time = 0;
        Color color;
        void Fields(FieldVisitor& v);
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
        void Fields(FieldVisitor& v);
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

    Color Evaluate(float time) const;
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys; }

    // Keys are kept in time order, whatever order they were stored in.
    void Fields(FieldVisitor& v);

private:
    void SortKeys();

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace bw::engine
