/*
 * Keeps a gradient's colour keys and alpha keys sorted by time, both when built from lists and
 * after loading, because Evaluate scans each list from the front and blends the first pair that
 * encloses the position.
 */
#include "engine/world/Gradient.h"

#include <algorithm>

#include "engine/render/ColorField.h"

namespace bw::engine {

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
    // A stable sort keeps keys of equal time in their given order, so two colours at 0.5 make a
    // hard step in the intended direction.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void Gradient::Fields(FieldVisitor& v) {
    v("ColorKeys", colorKeys);
    v("AlphaKeys", alphaKeys);
    if (v.IsLoading()) SortKeys();
}

}  // namespace bw::engine
