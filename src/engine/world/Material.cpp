/*
 * Looks up a material's values by key and visits its fields; an absent key gives nullopt, distinct
 * from a stored 0.
 */
#include "engine/world/Material.h"

#include "engine/render/ColorField.h"

namespace bw::engine {

std::optional<float> Material::FindValue(std::string_view key) const {
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void Material::Fields(FieldVisitor& v) {
    v("Color", color);
    v("Texture", texture);
    v("Values", values);
}

}  // namespace bw::engine
