#include "engine/world/Gradient.h"

#include <algorithm>
#include <tuple>

#include "engine/render/ColorField.h"

namespace bw::engine {
namespace {

// The two keys around `time` and how far between them it lies; keys sorted, at least one.
template <class Key>
std::tuple<const Key*, const Key*, float> Around(const std::vector<Key>& keys, float time) {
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

}  // namespace

void Gradient::ColorKey::Fields(FieldVisitor& v) {
    v("Time", time);
    v("Color", color);
}

void Gradient::AlphaKey::Fields(FieldVisitor& v) {
    v("Time", time);
    v("Alpha", alpha);
}

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {
    SortKeys();
}

void Gradient::SortKeys() {
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color result = Color::White();
    if (!colorKeys.empty()) {
        auto [a, b, t] = Around(colorKeys, time);
        result = Color::Lerp(a->color, b->color, t);
    }
    result.a = 1;
    if (!alphaKeys.empty()) {
        auto [a, b, t] = Around(alphaKeys, time);
        result.a = a->alpha + (b->alpha - a->alpha) * t;
    }
    return result;
}

void Gradient::Fields(FieldVisitor& v) {
    v("ColorKeys", colorKeys);
    v("AlphaKeys", alphaKeys);
    if (v.IsLoading()) SortKeys();
}

}  // namespace bw::engine
