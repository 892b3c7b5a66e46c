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

    // Inline, as mesh effects evaluate it for every vertex.
    Color Evaluate(float time) const {
        Color result = Color::White();
        if (!colorKeys.empty()) {
            const Around<ColorKey> at = Find(colorKeys, time);
            result = Color::Lerp(at.a->color, at.b->color, at.t);
        }
        result.a = 1;
        if (!alphaKeys.empty()) {
            const Around<AlphaKey> at = Find(alphaKeys, time);
            result.a = at.a->alpha + (at.b->alpha - at.a->alpha) * at.t;
        }
        return result;
    }
    const std::vector<ColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys; }

    // Keys are kept in time order, whatever order they were stored in.
    void Fields(FieldVisitor& v);

private:
    // The two keys around a time and how far between them it lies.
    template <class Key>
    struct Around {
        const Key* a;
        const Key* b;
        float t;
    };
    // Of keys sorted, at least one.
    template <class Key>
    static Around<Key> Find(const std::vector<Key>& keys, float time) {
        if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0.0f};
        for (size_t i = 1; i < keys.size(); ++i) {
            if (time <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                const float span = b.time - a.time;
                return {&a, &b, span > 0 ? (time - a.time) / span : 1.0f};
            }
        }
        return {&keys.back(), &keys.back(), 0.0f};
    }

    void SortKeys();

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace bw::engine
